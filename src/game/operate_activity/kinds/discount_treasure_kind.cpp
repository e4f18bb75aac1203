/*
 * Joins the schedule's goods with the stock the server sends, and lights the red dot when the
 * player can pay for one of them. Full data rebuilds the list, and a purchase result then changes
 * the stock in place. The registered row ties these steps to the activity's id.
 */
#include "game/operate_activity/kinds/discount_treasure_kind.h"

#include <algorithm>

#include "game/common/remind_name.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/kinds/shop_kind_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"

namespace ID = OPERATE_ACTIVITY_ID;
namespace E = OperateActivityEventType;

// The checks all come before the list is touched, so a missing schedule, an empty itemList or data
// of another kind leaves the earlier list standing.
void OpDiscountTreasureKind::InitDiscountTreasureData(const OperateActData& d) {
  const OperateActCfg* cfg = model_.GetActCfgByActID(ID::DISCOUNT_TREASURE);
  const nlohmann::json* goods = cfg ? operact::List(cfg->config.get(), "itemList") : nullptr;
  if (!goods || goods->empty()) return;
  if (!op_shop::OfKind(d.kind_case() == OperateActData::kIdxRest, d.act_id(), "discount treasure")) return;
  // A fresh vector replaces the earlier one, so repeated data does not pile up rows. The list
  // counts as present even if no good passes the test below.
  discount_treasure_data.emplace();
  for (const OperateIdxRest& e : d.idx_rest().awar_info()) {
    // Goods are numbered from 1. A negative idx becomes 0, which names no good, instead of
    // wrapping to a huge std::size_t.
    const nlohmann::json* good = operact::At(goods, static_cast<std::size_t>(std::max(e.idx(), 0)));
    if (!good || e.rest_cnt() <= 0) continue;
    DiscountTreasureRow row;
    row.idx = e.idx();
    row.limitNum = static_cast<int>(operact::Int(good, "limitNum"));
    row.need_money = operact::Int(good, "needGoldNum");
    row.rest_cnt = e.rest_cnt();
    row.desc = operact::Str(good, "describe");
    row.awards = op_shop::ItemsOf(operact::List(good, "award"), "discount treasure awards");
    discount_treasure_data->push_back(std::move(row));
  }
}

void OpDiscountTreasureKind::UpdateDiscountTreasureData(const OperateActResult& r) {
  op_shop::ApplyStock(discount_treasure_data, r);
}

// A price equal to the gold held is enough: with 100 gold a good at 100 lights the dot, one at 101
// does not.
bool OpDiscountTreasureKind::IsDiscountTreasureNeedRemind() {
  if (!discount_treasure_data) return false;
  const std::int64_t gold = op_shop::RoleGold();
  return std::any_of(discount_treasure_data->begin(), discount_treasure_data->end(),
                     [gold](const DiscountTreasureRow& r) { return r.need_money <= gold; });
}

void RegisterOpDiscountTreasureSets(OperateActivityData& data) {
  auto& k = data.Kind<OpDiscountTreasureKind>();
  data.RegisterRow(ID::DISCOUNT_TREASURE,
                   {.set = [&k](const OperateActData& a) { k.InitDiscountTreasureData(a); },
                    .update = [&k](const OperateActResult& r) { k.UpdateDiscountTreasureData(r); },
                    .remind = [&k](int) { return k.IsDiscountTreasureNeedRemind(); },
                    .clear = [&k](int) { k.ClearDiscountTreasureData(); },
                    .remind_name = RemindName::OpActDiscountTreasure,
                    .event = &E::DISCOUNT_TREASURE_DATA_CHANGE,
                    .names = "discount treasure"});
}
