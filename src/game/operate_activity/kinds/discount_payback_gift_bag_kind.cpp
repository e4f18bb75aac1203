/*
 * Keeps one number, the bought count the server sends, and registers the row that passes it in.
 * The schedule plays no part here.
 */
#include "game/operate_activity/kinds/discount_payback_gift_bag_kind.h"

#include "engine/log.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"

namespace ID = OPERATE_ACTIVITY_ID;
namespace E = OperateActivityEventType;

// A purchase is answered by the kind's full data.
void OpDiscountPaybackGiftBagKind::SetDiscountPaybackGiftBag(const OperateActData& d) {
  // Reading an unset protobuf oneof field yields a default message, so without this check data of
  // another kind would set the count to 0.
  if (d.kind_case() != OperateActData::kDiscountPaybackGiftBag) {
    Log("[OperateActivityData] act ", d.act_id(), ": data of another kind than the discount payback gift bag");
    return;
  }
  discount_payback_gift_bag_data = d.discount_payback_gift_bag().bought_idx();
}

void RegisterOpDiscountPaybackGiftBagSets(OperateActivityData& data) {
  auto& k = data.Kind<OpDiscountPaybackGiftBagKind>();
  data.RegisterRow(ID::DISCOUNT_PAYBACK_GIFT_BAG,
                   {.set = [&k](const OperateActData& a) { k.SetDiscountPaybackGiftBag(a); },
                    .event = &E::DISCOUNT_PAYBACK_GIFT_BAG_DATA,
                    .names = "discount payback gift bag"});
}
