/*
 * Lists the discounted goods that still have stock and keeps that list in step with purchases. A
 * data record joins the server's remaining counts with the schedule's prices and awards, and a
 * purchase result then adjusts or removes one row and tells the page by event. The reminder
 * compares the prices in the list with the role's gold.
 */
#include "game/operate_activity/kinds/discount_limit_buy_kind.h"

#include <algorithm>

#include "game/common/remind_name.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/kinds/shop_kind_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "runtime/event_system.h"

namespace ID = OPERATE_ACTIVITY_ID;
namespace E = OperateActivityEventType;

// Both checks come before the list is replaced, so a missing schedule or a record of another kind
// leaves the earlier rows in place.
void OpDiscountLimitBuyKind::InitDiscountLimitShopData(const OperateActData& d) {
  const OperateActCfg* cfg = model_.GetActCfgByActID(ID::DISCOUNT_LIMIT_BUY);
  const nlohmann::json* goods = cfg ? operact::List(cfg->config.get(), "itemList") : nullptr;
  if (!goods || goods->empty()) return;
  if (!op_shop::OfKind(d.kind_case() == OperateActData::kIdxRest, d.act_id(), "discount limit-buy")) return;
  discount_limit_shop_data.emplace();
  for (const OperateIdxRest& e : d.idx_rest().awar_info()) {
    const nlohmann::json* good = operact::At(goods, static_cast<std::size_t>(std::max(e.idx(), 0)));
    // Goods missing from the schedule or without stock get no row. Counts of 2, 0 and 5 for idx 1,
    // 2 and 3 leave two rows.
    if (!good || e.rest_cnt() <= 0) continue;
    DiscountLimitRow row;
    // This is the place in the schedule, not in the vector: after a skipped row the two differ, so
    // a row must be found by idx.
    row.idx = e.idx();
    row.limitNum = static_cast<int>(operact::Int(good, "limitNum"));
    row.now_price = operact::Int(good, "needGoldNum");
    row.old_price = operact::Int(good, "preNeedGoldNum");
    row.rest_cnt = e.rest_cnt();
    row.icon = static_cast<int>(operact::Int(good, "icon", 1));
    row.name = operact::Str(good, "name");
    row.awards_t = op_shop::ItemsOf(operact::List(good, "award"), "discount limit-buy awards");
    discount_limit_shop_data->push_back(std::move(row));
  }
}

// ApplyStock reports whether the row was found and whether it was removed. An unknown row fires
// nothing; a removal fires without an idx, and a changed count passes the idx along.
void OpDiscountLimitBuyKind::UpdateDiscountLimitData(const OperateActResult& r) {
  const auto [found, removed] = op_shop::ApplyStock(discount_limit_shop_data, r);
  if (!found) return;
  if (removed) {
    GlobalEventSystem::Fire(E::DISCOUNT_LIMIT_DEL_ITEM);
  } else {
    GlobalEventSystem::Fire(E::DISCOUNT_LIMIT_UPDATE_ITEM, r.idx());
  }
}

// Stock needs no test here, because rows without stock are left out when the list is built. A
// price equal to the role's gold counts as affordable, and an empty list gives no dot.
bool OpDiscountLimitBuyKind::IsDiscountLimitNeedRemind() {
  if (!discount_limit_shop_data) return false;
  const std::int64_t gold = op_shop::RoleGold();
  return std::any_of(discount_limit_shop_data->begin(), discount_limit_shop_data->end(),
                     [gold](const DiscountLimitRow& r) { return r.now_price <= gold; });
}

void RegisterOpDiscountLimitBuySets(OperateActivityData& data) {
  auto& k = data.Kind<OpDiscountLimitBuyKind>();
  // There is no separate init: the set handler builds the list from nothing, so it also works
  // right after a clear.
  data.RegisterRow(ID::DISCOUNT_LIMIT_BUY, {.set = [&k](const OperateActData& a) { k.InitDiscountLimitShopData(a); },
                                            .update = [&k](const OperateActResult& r) { k.UpdateDiscountLimitData(r); },
                                            .remind = [&k](int) { return k.IsDiscountLimitNeedRemind(); },
                                            .clear = [&k](int) { k.ClearDiscountLimitData(); },
                                            .remind_name = RemindName::OpActDiscountLimitBuy,
                                            .event = &E::DISCOUNT_LIMIT_BUY_DATA_CHANGE,
                                            .names = "discount limit-buy"});
}
