/*
 * Joins the server's shop record with the activity's schedule and answers questions from the
 * result. The setter registered at the bottom rebuilds the goods rows and the refresh figures, and
 * the getters and the reminder read those members. The reminder looks up the role's money and bag
 * at the time of the call, so its answer can change without a new record.
 */
#include "game/operate_activity/kinds/boss_treasure_kind.h"

#include <algorithm>
#include <map>

#include "game/common/remind_name.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/kinds/shop_kind_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "game/shop/shop_data.h"
#include "runtime/status.h"

namespace ID = OPERATE_ACTIVITY_ID;
namespace E = OperateActivityEventType;

// A record of another kind changes nothing. Without a schedule the new cooldown end and refresh
// count still apply, while the goods rows stay as they were.
void OpBossTreasureKind::SetBossTreasureData(const OperateActData& d) {
  if (d.kind_case() != OperateActData::kBossTreasure) return;
  const OperateBossTreasureData& s = d.boss_treasure();
  // The record carries a time left; adding the current time turns it into an end time that stays
  // valid as the clock runs.
  boss_treasure_refr_cd = Status::NowTime + s.refr_cd();
  boss_treasure_hand_refr_cnt = s.hand_refr_cnt();
  boss_suipian_id = 1981;
  const OperateActCfg* cfg = model_.GetActCfgByActID(ID::BOSS_TREASURE);
  if (!cfg) return;
  const nlohmann::json* row = cfg->config.get();
  boss_treasure_item_show_num = static_cast<int>(operact::Int(row, "drawNum", 4));
  boss_treasure_refr_cost_first = operact::Int(row, "firstRefreshCost", 10);
  boss_treasure_refr_cost_add = operact::Int(row, "refreshCostAdd", 10);
  const nlohmann::json* items = operact::List(row, "ItemList");
  boss_treasure_items.clear();
  // Walked in ascending shop index.
  for (const auto& [k, n] : std::map<int, int>(s.items_info().begin(), s.items_info().end())) {
    // Schedule lists are indexed from 1. The clamp keeps a negative key from turning into a huge
    // unsigned index.
    const nlohmann::json* e = operact::At(items, static_cast<std::size_t>(std::max(k, 0)));
    if (!e) continue;
    boss_treasure_items.push_back({*e, k, n});
    const nlohmann::json* cost = operact::At(operact::List(e, "consume"), 1);
    // The last row whose first cost has a positive id decides the fragment id; with no such row
    // the default set above stays.
    if (const std::int64_t id = operact::Int(cost, "id"); id > 0) boss_suipian_id = static_cast<int>(id);
  }
}

double OpBossTreasureKind::GetBossTreasureRefrCD() const { return boss_treasure_refr_cd.value_or(Status::NowTime); }

// With a first cost of 10, a step of 10 and 3 manual refreshes done, the price is 10 + 3 * 10 =
// 40.
std::int64_t OpBossTreasureKind::GetBossTreasureRefrCost() const {
  return boss_treasure_refr_cost_first + boss_treasure_hand_refr_cnt * boss_treasure_refr_cost_add;
}

bool OpBossTreasureKind::IsBossTreasureNeedRemind() {
  for (const BossTreasureRow& row : boss_treasure_items) {
    const std::int64_t limit = operact::Int(&row.cfg_data, "buyNumLimit");
    // A limit of 0 or less means no cap; with a limit of 5, a row bought 5 times is passed over.
    if (limit > 0 && row.buy_num >= limit) continue;
    const nlohmann::json* price = operact::At(operact::List(&row.cfg_data, "consume"), 1);
    const std::int64_t count = operact::Int(price, "count");
    const int money_type = static_cast<int>(operact::Int(&row.cfg_data, "discpriceType", -1));
    // A missing discpriceType reads as -1, which means the price is paid from the bag. A money
    // type without a role attribute does not light the dot, and the bag is not tried in its place.
    if (money_type >= 0) {
      const std::optional<int> attr = ShopData::GetMoneyObjAttrIndex(money_type);
      if (attr && op_shop::RoleAttr(*attr) >= count) return true;
    } else if (op_shop::BagCount(static_cast<int>(operact::Int(price, "id"))) >= count) {
      return true;
    }
  }
  return false;
}

void RegisterOpBossTreasureSets(OperateActivityData& data) {
  auto& k = data.Kind<OpBossTreasureKind>();
  data.RegisterRow(ID::BOSS_TREASURE, {.set = [&k](const OperateActData& a) { k.SetBossTreasureData(a); },
                                       .remind = [&k](int) { return k.IsBossTreasureNeedRemind(); },
                                       .remind_name = RemindName::OpActBossTreasure,
                                       .event = &E::BOSS_TREASURE_DATA,
                                       .names = "boss treasure"});
}
