// The returning players' shop: the goods on offer, the free refresh's moment and the refresh price.
#include "game/back_stage_activity/kinds/old_user_shop_kind.h"

#include <algorithm>

#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/back_stage_activity/kinds/old_user_kinds.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/status.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
namespace RN = RemindName;

using old_user::Flag;
using old_user::kReturning;

}  // namespace

void BsOldUserShopKind::SetOldUserBackShopData(std::optional<int> is_back, const BsOldUserShopData& d) {
  // The shop stores the category before it looks for its configuration.
  if (!old_user::TakeCategory(model_, is_back, kReturning)) return;
  // The server sends a remaining time, kept as a moment on the client clock: at NowTime 1000, a
  // countdown of 60 is due at 1060, and 0 is due at once.
  if (d.refr_cd() >= 0) {
    olduserback_shop_refr_cd = Status::NowTime + d.refr_cd();
  } else {
    // A due time already past would ask for the refresh on every tick: none is dated until a
    // payload brings a real one.
    model_.LogOnce(ID::OLDUSERBACK_SHOP, "a negative refresh countdown");
    olduserback_shop_refr_cd.reset();
  }
  olduserback_shop_hand_refr_cnt = d.hand_refr_cnt();
  // The refresh moment and hand count above need no configuration and are already stored. Without
  // it, the price and goods keep their earlier values.
  const nlohmann::json* cfg = GetOldUserBackShopCfg();
  if (!cfg) return;
  const std::optional<nlohmann::json> refresh = bs_cfg::List(cfg, "refreshConsume");
  // The first "refreshConsume" entry alone sets the price; a missing or empty list means 0.
  olduserback_shop_refr_cost = refresh && !refresh->empty() ? bs_cfg::Int(&refresh->front(), "count") : 0;
  const std::optional<nlohmann::json> list = bs_cfg::List(cfg, "ItemList");
  std::vector<OldUserShopGood> goods;
  for (const BsOldUserShopItem& item : d.items_info()) {
    // The index is tested before the cast, as a negative one would become a huge position. It
    // points into the configured list, not the offer: items with indexes 5 and 2 yield rows 5 and
    // 2, in that order.
    const nlohmann::json* row =
        list && item.index() >= 1 ? bs_cfg::At(*list, static_cast<std::size_t>(item.index())) : nullptr;
    if (!row) {
      model_.LogOnce(ID::OLDUSERBACK_SHOP, "a good outside the configured list");
      continue;
    }
    // The row is copied because it points into the local list, which is gone when this method
    // returns.
    goods.push_back({item.index(), item.buy_num(), *row});
  }
  olduserback_shop_items = std::move(goods);
}

const nlohmann::json* BsOldUserShopKind::GetOldUserBackShopCfg() const {
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::OLDUSERBACK_SHOP);
  return cfg ? &cfg->config : nullptr;
}

// Falls back to the current time whenever no moment is dated, that is before data and after a
// negative countdown.
double BsOldUserShopKind::GetOldUserBackShopRefrCD() const {
  return olduserback_shop_refr_cd.value_or(Status::NowTime);
}

void RegisterBsOldUserShopSets(BackStageActivityData& data) {
  auto& k = data.Kind<BsOldUserShopKind>();
  data.RegisterRow(ID::OLDUSERBACK_SHOP,
                   {.set = [&k](const BsActData& a) { k.SetOldUserBackShopData(Flag(a), a.olduser_shop()); },
                    .remind = [&k](int) { return k.IsOldUserBackShopNeedRemind(); },
                    .clear = [&k](int) { k.ClearOldUserBackShopData(); },
                    .remind_name = RN::BackStageOldUserShop,
                    .event = &E::OLDUSERBACK_SHOP_DATA,
                    .data_kind = BsActData::kOlduserShop});
}
