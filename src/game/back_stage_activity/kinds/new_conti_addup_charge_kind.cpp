/*
 * Builds the continuous charge record in two steps: the configuration lays out the plans, each
 * with its days and awards, and server data then fills in the money, day counts and day states.
 * Init must run first, because the setter and the claim update do nothing without a record and
 * write just to plans and days that already exist. Each state change also recomputes the day's
 * client rank, so the two stay in step. The reminder reads the same states.
 */
#include "game/back_stage_activity/kinds/new_conti_addup_charge_kind.h"

#include <algorithm>

#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/kinds/reward_util.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/back_stage_activity/handlers/handler_sets.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
using bs_cfg::Int;
using bs_reward::ByPos;

}  // namespace

// Starts from a fresh record, so any states from earlier server data are lost until the next set.
// The record exists even when the configuration is missing; it then simply has no plans.
void BsNewContiAddupChargeKind::InitNewContinousAddupChargeData() {
  new_conti_addup_charge_data = BsNewContiAddupRec{};
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::CONTINUOUS_ADDUP_CHARGE_NEW);
  if (!cfg) return;
  BsNewContiAddupRec& r = *new_conti_addup_charge_data;
  r.money = 0;
  // Limits the reminder's scan to the first plan, though every configured plan is loaded below.
  r.plan_num = 1;
  const std::optional<nlohmann::json> plans = bs_cfg::List(&cfg->config, "Rewards");
  // Counts from 1 because bs_cfg::At is given one-based positions here. The test of plans inside
  // the condition makes a missing list mean zero rounds.
  for (std::size_t p = 1; plans && p <= plans->size(); ++p) {
    const nlohmann::json* e = bs_cfg::At(*plans, p);
    BsNewContiPlanRec plan;
    plan.gold = Int(e, "Gold");
    const std::optional<nlohmann::json> days = bs_cfg::List(e, "Awards");
    // Taken from the length of the award list, so a plan with 7 entries in "Awards" has 7 days and
    // one without the list has 0.
    plan.total_day = days ? static_cast<int>(days->size()) : 0;
    for (std::size_t d = 1; days && d <= days->size(); ++d)
      plan.awar_info.push_back({static_cast<int>(d), static_cast<int>(p), 0,
                                bs_cfg::Items(bs_cfg::At(*days, d), "continuous plan awards"), 1});
    r.plans.push_back(std::move(plan));
  }
}

// Data arriving before init, or after a clear, is dropped. Otherwise the existing layout is kept
// and just the changing values are overwritten.
void BsNewContiAddupChargeKind::SetNewContinousAddupChargeData(const BsNewContiAddupData& d) {
  if (!new_conti_addup_charge_data) return;
  BsNewContiAddupRec& r = *new_conti_addup_charge_data;
  r.money = d.money();
  // The configured plan count is passed as the bound, and p indexes the plans directly from 0. The
  // inner call does the same for the days of that plan.
  ByPos(d.info_list(), r.plans.size(), "continuous plan", [&](std::size_t p, const BsNewContiAddupPlan& e) {
    BsNewContiPlanRec& plan = r.plans[p];
    // A negative day from the server is stored as 0.
    plan.day = std::max(e.day(), 0);
    ByPos(e.state_t(), plan.awar_info.size(), "continuous plan day", [&](std::size_t i, const BsPosState& s) {
      plan.awar_info[i].state = s.state();
      plan.awar_info[i].client_rank = ClientRankOf(s.state());
    });
  });
}

// Applies one claim result to one day. The indexes count from 1: idx1 = 1 and idx2 = 3 change
// plans[0].awar_info[2].
void BsNewContiAddupChargeKind::UpdateNewContinousAddupCharge(const BsNewContiAddupResult& res) {
  if (!new_conti_addup_charge_data) return;
  auto& plans = new_conti_addup_charge_data->plans;
  // The lower bound is tested before the cast, since a negative index turned into size_t would
  // become a huge number. An index out of range leaves the record unchanged.
  if (res.idx1() < 1 || static_cast<std::size_t>(res.idx1()) > plans.size()) return;
  auto& days = plans[static_cast<std::size_t>(res.idx1() - 1)].awar_info;
  if (res.idx2() < 1 || static_cast<std::size_t>(res.idx2()) > days.size()) return;
  BsNewContiDayRec& day = days[static_cast<std::size_t>(res.idx2() - 1)];
  day.state = res.state();
  // Must follow each state change, or the day would keep the rank of its old state.
  day.client_rank = ClientRankOf(day.state);
}

// Takes a plan number from 1 and returns null when it is out of range or no record exists.
const BsNewContiPlanRec* BsNewContiAddupChargeKind::GetNewContinousAddupChargeAwards(int plan) const {
  if (!new_conti_addup_charge_data || plan < 1 ||
      static_cast<std::size_t>(plan) > new_conti_addup_charge_data->plans.size())
    return nullptr;
  return &new_conti_addup_charge_data->plans[static_cast<std::size_t>(plan - 1)];
}

// True when a day within the first plan_num plans has state 1. With plan_num at 1, a day of state
// 1 in plan 2 raises no reminder.
bool BsNewContiAddupChargeKind::IsNewContinousAddupCharNeedRemind() const {
  if (!new_conti_addup_charge_data) return false;
  const auto& r = *new_conti_addup_charge_data;
  // Both limits are needed: plan_num may be larger than the number of plans the configuration
  // supplied.
  for (int p = 1; p <= r.plan_num && static_cast<std::size_t>(p) <= r.plans.size(); ++p)
    for (const BsNewContiDayRec& d : r.plans[static_cast<std::size_t>(p - 1)].awar_info)
      if (d.state == 1) return true;
  return false;
}

namespace {

namespace E = BackStageActivityEventType;
namespace RN = RemindName;

}  // namespace

void RegisterBsNewContiAddupChargeSets(BackStageActivityData& data) {
  auto& new_conti = data.Kind<BsNewContiAddupChargeKind>();
  // .init lays out the record that .set and .update later write to, so the three depend on being
  // run in that order.
  data.RegisterRow(
      ID::CONTINUOUS_ADDUP_CHARGE_NEW,
      {.init = [&new_conti](int) { new_conti.InitNewContinousAddupChargeData(); },
       .set = [&new_conti](const BsActData& a) { new_conti.SetNewContinousAddupChargeData(a.new_conti_addup()); },
       .update = [&new_conti](const BsActResult& r) { new_conti.UpdateNewContinousAddupCharge(r.new_conti_addup()); },
       .remind = [&new_conti](int) { return new_conti.IsNewContinousAddupCharNeedRemind(); },
       .clear = [&new_conti](int) { new_conti.ClearNewContinousAddupChargeData(); },
       .remind_name = RN::BackStageActNewContiAddupCharge,
       .event = &E::NEW_CONTI_ADDUP_CHARGE_DATA,
       .data_kind = BsActData::kNewContiAddup,
       .result_kind = BsActResult::kNewContiAddup});
}
