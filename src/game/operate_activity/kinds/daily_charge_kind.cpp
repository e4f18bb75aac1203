/*
 * Combines one day's recharge tiers from the schedule with the amount and states from the server.
 * A data record rebuilds the whole state, and an update changes a single tier's state in it. The
 * reminder looks at tier 1 only and keeps a counter in the shared OperateClickedNoRemind table, so
 * asking for it also changes state.
 */
#include "game/operate_activity/kinds/daily_charge_kind.h"

#include <algorithm>

#include "game/common/award_rows.h"
#include "game/common/remind_name.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/kinds/ladder_kind_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"

namespace ID = OPERATE_ACTIVITY_ID;
namespace ST = DAILY_CHARGE_FETCH_ST;

void OpDailyChargeKind::SetDailyChargeData(const OperateActData& d) {
  // Dropped first, so a record that fails a check below leaves no data instead of an earlier day's
  // tiers.
  daily_charge_data.reset();
  if (!ladder_kind::KindIs(d, OperateActData::kDailyCharge, "the daily recharge")) return;
  const OperateActCfg* cfg = model_.GetActCfgByActID(d.act_id());
  if (!cfg || !cfg->week) return;
  const nlohmann::json* days = operact::List(cfg->config.get(), "Awards");
  const int day_index = cfg->week->DayIndex(model_.WeekDay());
  const nlohmann::json* day_row = operact::At(days, static_cast<std::size_t>(day_index));
  if (!day_row) return;
  const nlohmann::json* gold = operact::List(day_row, "Gold");
  const nlohmann::json* award = operact::List(day_row, "award");
  // The variant is chosen once, by tier 1's open-day windows.
  const int server_day = model_.OpenServerDay();
  std::size_t variant = 1;
  if (const nlohmann::json* first = operact::At(award, 1); first && first->is_array()) {
    for (std::size_t c = 1; c <= first->size(); ++c) {
      const nlohmann::json* cond = operact::List(operact::At(first, c), "cond");
      // A window runs from the first to the last number of cond, both included. With windows 1 to
      // 7 and 8 to 14, server day 10 picks variant 2; the first match wins, and without a match
      // variant 1 stays.
      if (cond && !cond->empty() && operact::IntAt(cond, 1) <= server_day &&
          server_day <= operact::IntAt(cond, cond->size())) {
        variant = c;
        break;
      }
    }
  }
  DailyChargeState s;
  s.cmd_id = d.cmd_id();
  s.act_id = d.act_id();
  // The Gold list sets the number of tiers. A tier without award items still gets an empty entry,
  // which keeps target_money, awards and addValue equally long and lined up by position.
  for (std::size_t i = 1; gold && i <= gold->size(); ++i) {
    s.target_money.push_back(operact::IntAt(gold, i));
    const nlohmann::json* v = operact::At(operact::At(award, i), variant);
    const nlohmann::json* items = operact::List(v, "items");
    s.awards.push_back(items ? ReadAwardRecords(*items, "daily recharge awards") : std::vector<AwardRecord>{});
    s.addValue.push_back(operact::Num(v, "addValue"));
  }
  s.state_t = operact::StatesByIdx(d.daily_charge().cellstate(), "cellState");
  s.count = d.daily_charge().curnum();
  s.cur_idx = day_index;
  s.maxGrade = days ? static_cast<int>(days->size()) : 0;
  daily_charge_data = std::move(s);
}

void OpDailyChargeKind::UpdateDailyChargeData(const OperateActResult& r) {
  // A result that arrives without data is dropped.
  if (daily_charge_data) operact::SetAt1(daily_charge_data->state_t, r.idx(), r.state(), "daily recharge state_t");
}

// The first call after the flag is reset raises the counter, so from 0 it becomes 1 and the dot
// shows even if tier 1 is not fetchable yet. A later call lowers it to 0 unless tier 1 is CAN,
// which raises it again. A FETCHED tier 1 hides the dot whatever the counter says.
bool OpDailyChargeKind::IsDailyChargeNeedRemind() {
  if (!daily_charge_data || !model_.GetActCfgByActID(ID::DAILY_RECHARGE)) return false;
  const int tier1 = daily_charge_data->state_t.empty() ? 0 : daily_charge_data->state_t.front();
  int& n = OperateClickedNoRemind()[ID::DAILY_RECHARGE];
  if (!daily_charge_first) {
    daily_charge_first = true;
    // The counter is capped at 1, so one lowering step is enough to clear it.
    n = std::min(n + 1, 1);
  } else if (tier1 == ST::CAN) {
    n = std::min(n + 1, 1);
  } else {
    n = std::max(n - 1, 0);
  }
  return tier1 != ST::FETCHED && n > 0;
}

void RegisterOpDailyChargeSets(OperateActivityData& data) {
  namespace E = OperateActivityEventType;
  auto& k = data.Kind<OpDailyChargeKind>();
  data.RegisterRow(ID::DAILY_RECHARGE, {.set = [&k](const OperateActData& a) { k.SetDailyChargeData(a); },
                                        .update = [&k](const OperateActResult& r) { k.UpdateDailyChargeData(r); },
                                        .remind = [&k](int) { return k.IsDailyChargeNeedRemind(); },
                                        .clear = [&k](int) { k.ClearDailyChargeData(); },
                                        .remind_name = RemindName::OpActDailyCharge,
                                        .event = &E::DAILY_CHARGE_DATA_CHANGE,
                                        .names = "daily recharge"});
}
