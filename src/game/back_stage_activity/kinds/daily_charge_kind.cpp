/*
 * Turns a tier number and its claim state into one record that also holds the tier's target, its
 * awards and the length of the ladder, read from the configuration's "Gold" and "Rewards" lists.
 * Data and claim results pass through the same setter, so either rebuilds the record in full. The
 * remind check combines that record with a click counter kept outside this class, which it also
 * changes.
 */
#include "game/back_stage_activity/kinds/daily_charge_kind.h"

#include <algorithm>

#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/bag/item_data.h"
#include "game/common/award_rows.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"

namespace ID = BACK_STAGE_ACT_ID;

void BsDailyChargeKind::Register(BackStageActivityData& model) {
  BsDailyChargeKind& k = model.Kind<BsDailyChargeKind>();
  model.RegisterRow(ID::DAILY_RECHARGE,
                    {.set = [&k](const BsActData& a) { k.SetDailyChargeData(a.daily_recharge(), a.cmd_id()); },
                     // A claim's answer carries the new tier and state, as data does.
                     .update = [&k](const BsActResult& r) { k.SetDailyChargeData(r.daily_recharge(), r.cmd_id()); },
                     .remind = [&k](int) { return k.IsDailyChargeNeedRemind(); },
                     .clear = [&k](int) { k.ClearDailyChargeData(); },
                     .remind_name = RemindName::BackStageActDailyCharge,
                     .event = &BackStageActivityEventType::DAILY_CHARGE_DATA_CHANGE,
                     .names = "daily recharge",
                     .data_kind = BsActData::kDailyRecharge,
                     .result_kind = BsActResult::kDailyRecharge});
}

void BsDailyChargeKind::SetDailyChargeData(const BsDailyRechargeData& data, int cmd_id) {
  // The old record goes first, so a message that finds no configuration leaves nothing stored
  // instead of an outdated tier.
  daily_charge_data.reset();
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::DAILY_RECHARGE);
  if (!cfg) return;
  BsDailyChargeState s;
  s.cmd_id = cmd_id;
  s.act_id = ID::DAILY_RECHARGE;
  s.grade = data.grade();
  s.state = data.state();
  const std::optional<nlohmann::json> gold = GetList1(cfg->config, "Gold");
  const std::optional<nlohmann::json> rewards = GetList1(cfg->config, "Rewards");
  // The grade counts from 1. Outside a list it yields null, and the target or the awards keep
  // their defaults while the record is still stored: with 5 tiers, grade 5 reads index 4 and grade
  // 6 reads nothing.
  const auto at = [grade = s.grade](const std::optional<nlohmann::json>& list) -> const nlohmann::json* {
    if (!list || grade < 1 || static_cast<std::size_t>(grade) > list->size()) return nullptr;
    return &(*list)[static_cast<std::size_t>(grade - 1)];
  };
  if (const nlohmann::json* g = at(gold); g && g->is_number()) s.target_money = bs_cfg::IntOf(*g);
  if (const nlohmann::json* r = at(rewards)) {
    // An array is taken as the tier's award list; any other value is wrapped under a throwaway
    // key, so that GetList1 can try to read it as a list.
    const std::optional<nlohmann::json> list =
        r->is_array() ? std::optional<nlohmann::json>(*r) : GetList1(nlohmann::json{{"l", *r}}, "l");
    if (list) s.awards = ItemData::AwardsToItems(ReadAwardRecords(*list, "daily recharge awards"));
  }
  // Without "Rewards" this is 0, which keeps the reminder off for grades from 1 up.
  s.maxGrade = rewards ? static_cast<int>(std::min<std::size_t>(rewards->size(), 1000000)) : 0;
  daily_charge_data = std::move(s);
}

// Changes state, so the number of calls matters. The first call with data sets the counter to 1
// whatever the claim state; later ones set it to 1 while the state is CAN and lower it to 0
// otherwise. A tier in reach that is neither claimable nor fetched thus gives true once, then
// false. The first-call flag is not reset by clearing the data.
bool BsDailyChargeKind::IsDailyChargeNeedRemind() {
  if (!daily_charge_data || !model_.GetActCfgByActID(ID::DAILY_RECHARGE)) return false;
  // A reference, so that the new count is written back to the shared table.
  int& c = BackStageClickedNoRemind()[ID::DAILY_RECHARGE];
  if (!daily_charge_first) {
    daily_charge_first = true;
    c = std::min(c + 1, 1);
  } else if (daily_charge_data->state == DAILY_CHARGE_FETCH_ST::CAN) {
    c = std::min(c + 1, 1);
  } else {
    c = std::max(c - 1, 0);
  }
  return daily_charge_data->grade <= daily_charge_data->maxGrade &&
         daily_charge_data->state != DAILY_CHARGE_FETCH_ST::FETCHED && c > 0;
}
