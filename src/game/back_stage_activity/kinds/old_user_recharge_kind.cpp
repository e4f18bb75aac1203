// The returning players' add-up recharge: the configured tiers and their states.
#include "game/back_stage_activity/kinds/old_user_recharge_kind.h"

#include <algorithm>

#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/back_stage_activity/kinds/old_user_kinds.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
namespace RN = RemindName;

using old_user::Flag;
using old_user::kReturning;
using old_user::StateAt;

}  // namespace

// Without the act's configuration nothing changes, not even the stored category. A payload that
// passes both checks replaces tiers and total together.
void BsOldUserRechargeKind::InitOldUserBackRechargeData(std::optional<int> is_back, const BsOldUserRechargeData& d) {
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::OLDUSERBACK_ADDUPCHARGE);
  if (!cfg) return;
  if (!old_user::TakeCategory(model_, is_back, kReturning)) return;
  const std::optional<nlohmann::json> rewards = bs_cfg::List(&cfg->config, "Rewards");
  const std::optional<nlohmann::json> gold = bs_cfg::List(&cfg->config, "Gold");
  std::vector<OldUserRechargeRow> rows;
  // Testing rewards in the condition makes a missing "Rewards" list run zero times. The data then
  // becomes an empty list, which still differs from the unset state before any payload.
  for (std::size_t i = 1; rewards && i <= rewards->size(); ++i) {
    OldUserRechargeRow r;
    r.idx = static_cast<int>(i);
    // "Gold" is matched to "Rewards" by position, so tier 2 takes the second amount. A tier whose
    // amount can't be read keeps its place with 0.
    if (gold) r.money = bs_cfg::IntAt(*gold, i).value_or(0);
    r.awards = bs_cfg::Items(bs_cfg::At(*rewards, i), "returning recharge tier");
    r.state = StateAt(d.state_t(), i);
    rows.push_back(std::move(r));
  }
  olduserback_recharge_data = std::move(rows);
  olduserback_recharge_money = d.count();
}

// Changes one tier's state; the recharged total waits for the next data payload. Results that
// arrive before data, or after a clear, are ignored.
void BsOldUserRechargeKind::UpdateOldUserBackRechargeData(const BsIdxStateResult& r) {
  if (!olduserback_recharge_data) return;
  // The lower bound must be tested before the cast, because a negative idx would turn into a huge
  // unsigned number. With 4 tiers, idx 1 to 4 pass and map to elements 0 to 3.
  if (r.idx() < 1 || static_cast<std::size_t>(r.idx()) > olduserback_recharge_data->size()) {
    model_.LogOnce(ID::OLDUSERBACK_ADDUPCHARGE, "a result for an unknown tier");
    return;
  }
  (*olduserback_recharge_data)[static_cast<std::size_t>(r.idx() - 1)].state = r.state();
}

// State 1 on at least one tier raises the reminder; unset data gives none.
bool BsOldUserRechargeKind::IsOldUserBackRechargeNeedRemind() const {
  return olduserback_recharge_data && std::any_of(olduserback_recharge_data->begin(), olduserback_recharge_data->end(),
                                                  [](const OldUserRechargeRow& r) { return r.state == 1; });
}

void RegisterBsOldUserRechargeSets(BackStageActivityData& data) {
  auto& k = data.Kind<BsOldUserRechargeKind>();
  data.RegisterRow(ID::OLDUSERBACK_ADDUPCHARGE,
                   {.set = [&k](const BsActData& a) { k.InitOldUserBackRechargeData(Flag(a), a.olduser_recharge()); },
                    .update = [&k](const BsActResult& r) { k.UpdateOldUserBackRechargeData(r.idx_state()); },
                    .remind = [&k](int) { return k.IsOldUserBackRechargeNeedRemind(); },
                    .clear = [&k](int) { k.ClearOldUserBackRechargeData(); },
                    .remind_name = RN::BackStageOldUserAddupCharge,
                    .event = &E::OLDUSERBACK_ADDUPCHARGE_DATA,
                    .data_kind = BsActData::kOlduserRecharge,
                    .result_kind = BsActResult::kIdxState});
}
