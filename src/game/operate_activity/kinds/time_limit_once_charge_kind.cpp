/*
 * Builds the charge tiers from the schedule, then lays the server's states over them. The init
 * step must run first: until it has, both setters return without storing anything, and after a
 * clear they do so again. A record carries the states of the tiers by position, while a result
 * carries either such a list or one tier's new state. The remind check reads the same tiers.
 */
#include "game/operate_activity/kinds/time_limit_once_charge_kind.h"

#include <algorithm>

#include "engine/log.h"
#include "game/common/remind_name.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/kinds/ladder_kind_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"

namespace ID = OPERATE_ACTIVITY_ID;

// Running this again rebuilds the tiers and puts each state back to 0, so the server's states have
// to be applied afterwards.
void OpTimeLimitOnceChargeKind::InitTimeLimitOnceCharge() {
  std::vector<LadderTier> tiers;
  const OperateActCfg* cfg = model_.GetActCfgByActID(ID::TIME_LIMIT_ONCE_CHARGE);
  const nlohmann::json* awards = cfg ? operact::List(cfg->config.get(), "Awards") : nullptr;
  // Positions count from 1 and become the tier's idx, which later matches the server's states. A
  // null list ends the loop before its size is read.
  for (std::size_t i = 1; awards && i <= awards->size(); ++i) {
    const nlohmann::json* row = operact::At(awards, i);
    LadderTier t;
    t.idx = static_cast<int>(i);
    t.state = 0;
    t.desc = operact::Str(row, "desc");
    t.money = operact::Int(row, "Money");
    t.awards = ladder_kind::ItemsOf(operact::List(row, "Rewards"), "once charge awards");
    tiers.push_back(std::move(t));
  }
  // With no schedule or no award list this stores an empty vector, not nullopt, so the act counts
  // as initialised but has no tiers.
  time_limit_once_charge_data = std::move(tiers);
}

namespace {
// A tier is to pay (0), to claim (1) or claimed (2); any other state keeps the tier as it was.
bool OnceChargeState(int state) {
  if (state >= 0 && state <= 2) return true;
  if (engine::logging::FirstTime("once charge state"))
    Log("[OperateActivityData] once charge: state ", state, " outside 0..2");
  return false;
}
}  // namespace

// Dereferences the optional unchecked, so callers must test it first. With three tiers and states
// [1, 2], tier 1 becomes 1, tier 2 becomes 2 and tier 3 keeps its state, because its idx is past
// the end of the list.
void OpTimeLimitOnceChargeKind::ApplyOnceChargeStates(const google::protobuf::RepeatedField<int>& states) {
  for (LadderTier& t : *time_limit_once_charge_data)
    if (t.idx >= 1 && t.idx <= states.size() && OnceChargeState(states.Get(t.idx - 1))) t.state = states.Get(t.idx - 1);
}

void OpTimeLimitOnceChargeKind::SetTimeLimitOnceChargeData(const OperateActData& d) {
  if (!time_limit_once_charge_data) return;
  if (d.kind_case() != OperateActData::kOnceCharge) {
    Log("[OperateActivityData] once charge: data of another kind");
    return;
  }
  ApplyOnceChargeStates(d.once_charge().state_t());
}

// Accepts two shapes: a full list of states, applied as a record's would be, or a ladder result
// naming one tier. Other kinds are ignored without a log.
void OpTimeLimitOnceChargeKind::SetTimeLimitOnceChargeData(const OperateActResult& r) {
  if (!time_limit_once_charge_data) return;
  if (r.kind_case() == OperateActResult::kOnceCharge) {
    ApplyOnceChargeStates(r.once_charge().state_t());
    return;
  }
  if (r.kind_case() != OperateActResult::kLadderResult) return;
  auto& tiers = *time_limit_once_charge_data;
  auto it =
      std::find_if(tiers.begin(), tiers.end(), [&r](const LadderTier& t) { return t.idx == r.ladder_result().idx(); });
  // An unknown tier changes nothing; the iterator must not be used past this point without the
  // check.
  if (it == tiers.end()) {
    if (engine::logging::FirstTime("once charge tier"))
      Log("[OperateActivityData] once charge: tier ", r.ladder_result().idx(), " outside 1..", tiers.size());
    return;
  }
  if (OnceChargeState(r.ladder_result().state())) it->state = r.ladder_result().state();
}

// Back to nullopt rather than to an empty vector, which is what makes the setters ignore late
// answers.
void OpTimeLimitOnceChargeKind::ClearTimeLimitOnceChargeData() { time_limit_once_charge_data.reset(); }
bool OpTimeLimitOnceChargeKind::IsTimeLimitOnceChargeNeedRemind() {
  return ladder_kind::AnyClaimable(time_limit_once_charge_data);
}

void RegisterOpTimeLimitOnceChargeSets(OperateActivityData& data) {
  namespace E = OperateActivityEventType;
  auto& k = data.Kind<OpTimeLimitOnceChargeKind>();
  data.RegisterRow(ID::TIME_LIMIT_ONCE_CHARGE,
                   {.init = [&k](int) { k.InitTimeLimitOnceCharge(); },
                    .set = [&k](const OperateActData& a) { k.SetTimeLimitOnceChargeData(a); },
                    .update = [&k](const OperateActResult& r) { k.SetTimeLimitOnceChargeData(r); },
                    .remind = [&k](int) { return k.IsTimeLimitOnceChargeNeedRemind(); },
                    .clear = [&k](int) { k.ClearTimeLimitOnceChargeData(); },
                    .remind_name = RemindName::OpActTimeLimitOnceCharge,
                    .event = &E::TIME_LIMIT_ONCE_CHARGE,
                    .names = "time-limited once charge"});
}
