/*
 * Keeps one record of the continuous charge act, joining the server's day states with the
 * thresholds and awards from the configuration. The first payload builds the record; later
 * payloads and claim answers pass through the same setter and refresh only the fields the server
 * sends. The days left and the reminder are worked out from that record on each call, so they need
 * no separate update.
 */
#include "game/back_stage_activity/kinds/conti_addup_charge_kind.h"

#include <algorithm>
#include <map>

#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/back_stage_activity/handlers/handler_sets.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
using bs_cfg::Int;

}  // namespace

void BsContiAddupChargeKind::SetContinousAddupChargeData(const BsContiAddupData& d) {
  // The map points into d and is usable only during this call. If two entries share a pos, the
  // later one wins.
  std::map<int, const BsContiAddupDay*> days;
  for (const BsContiAddupDay& e : d.awar_info()) days[e.pos()] = &e;
  if (!conti_addup_charge_data) {
    BsContiAddupRec r;
    r.extr_state = d.extr_state();
    r.day = d.day();
    // The configuration is read only while the record is being built, so total_day, the thresholds
    // and the awards stay fixed for the life of the record.
    if (const BsActCfg* cfg = model_.GetActCfgByActID(ID::CONTINUOUS_ADDUP_CHARGE)) {
      const std::optional<nlohmann::json> awards = bs_cfg::List(&cfg->config, "Awards");
      r.total_day = awards ? static_cast<int>(awards->size()) : 0;
      r.extr_awards = bs_cfg::Items(&cfg->config, "exAwards", "continuous charge extra awards");
      std::vector<BsContiAddupDayRec> list;
      for (std::size_t i = 1; awards && i <= awards->size(); ++i) {
        const nlohmann::json* e = bs_cfg::At(*awards, i);
        BsContiAddupDayRec day;
        day.idx = static_cast<int>(i);
        day.need_num = Int(e, "dailyRechargeNum");
        if (auto it = days.find(day.idx); it != days.end()) {
          // Money is copied only when it was sent, so an unknown sum remains distinct from a sum
          // of 0.
          if (it->second->has_money()) day.money = it->second->money();
          day.state = it->second->state();
        }
        day.awards = bs_cfg::Items(e, "awards", "continuous charge awards");
        // client_rank is derived from state, so it must be set after it, here and in the refresh
        // below.
        day.client_rank = ClientRankOf(day.state);
        list.push_back(std::move(day));
      }
      r.awar_info = std::move(list);
    }
    conti_addup_charge_data = std::move(r);
    return;
  }
  BsContiAddupRec& r = *conti_addup_charge_data;
  r.extr_state = d.extr_state();
  r.day = d.day();
  // A record built without a configuration has no day rows; for it only extr_state and day are
  // refreshed.
  if (!r.awar_info) return;
  for (BsContiAddupDayRec& day : *r.awar_info) {
    auto it = days.find(day.idx);
    // A day missing from the payload loses its money and falls back to state 0 instead of keeping
    // old values, so each payload must list all days that have progress.
    day.money =
        it != days.end() && it->second->has_money() ? std::optional<std::int64_t>(it->second->money()) : std::nullopt;
    day.state = it != days.end() ? it->second->state() : 0;
    day.client_rank = ClientRankOf(day.state);
  }
}

// A day counts as reached with any state other than 0. With 7 days in total and 3 of them reached,
// 4 are left. Without a record or day rows the answer is 1.
int BsContiAddupChargeKind::GetContinousAddupLessDay() const {
  if (!conti_addup_charge_data || !conti_addup_charge_data->awar_info) return 1;
  const auto& days = *conti_addup_charge_data->awar_info;
  const auto reached =
      std::count_if(days.begin(), days.end(), [](const BsContiAddupDayRec& d) { return d.state != 0; });
  return conti_addup_charge_data->total_day.value_or(0) - static_cast<int>(reached);
}

// The day rows are required even for the extra award: without them an extr_state of 1 raises no
// reminder.
bool BsContiAddupChargeKind::IsContinousAddupCharNeedRemind() const {
  if (!conti_addup_charge_data || !conti_addup_charge_data->awar_info) return false;
  if (conti_addup_charge_data->extr_state == 1) return true;
  const auto& days = *conti_addup_charge_data->awar_info;
  return std::any_of(days.begin(), days.end(), [](const BsContiAddupDayRec& d) { return d.state == 1; });
}

namespace {

namespace E = BackStageActivityEventType;
namespace RN = RemindName;

}  // namespace

void RegisterBsContiAddupChargeSets(BackStageActivityData& data) {
  auto& conti = data.Kind<BsContiAddupChargeKind>();
  // Claim answers can share the data setter only because they are complete; a partial one would
  // reset the days it leaves out.
  data.RegisterRow(ID::CONTINUOUS_ADDUP_CHARGE,
                   {.set = [&conti](const BsActData& a) { conti.SetContinousAddupChargeData(a.conti_addup()); },
                    // A claim's answer is a full record, as data.
                    .update = [&conti](const BsActResult& r) { conti.SetContinousAddupChargeData(r.conti_addup()); },
                    .remind = [&conti](int) { return conti.IsContinousAddupCharNeedRemind(); },
                    .clear = [&conti](int) { conti.ClearContinousAddupChargeData(); },
                    .remind_name = RN::BackStageActContiAddupCharge,
                    .event = &E::CONTINOUS_ADDUP_CHARGE_DATA,
                    .data_kind = BsActData::kContiAddup,
                    .result_kind = BsActResult::kContiAddup});
}
