/*
 * Combines fixed terms from the schedule with two counts that only the server changes. A load
 * stores the terms, sets both counts to zero and builds the award options. Full data and operation
 * results then overwrite the same two counts, and the reminder compares them. Until a load has
 * succeeded, server messages are dropped and the counts read as defaults.
 */
#include "game/operate_activity/kinds/new_repeat_charge_kind.h"

#include "game/common/remind_name.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/kinds/ladder_kind_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"

namespace ID = OPERATE_ACTIVITY_ID;

void OpNewRepeatChargeKind::InitNewRepeatChargeData() {
  const OperateActCfg* cfg = model_.GetActCfgByActID(ID::NEW_REPEAT_CHARGE);
  // A missing, non-object or empty configuration returns before anything is assigned, so the
  // values of an earlier load stay in place.
  if (!cfg || !cfg->config || !cfg->config->is_object() || cfg->config->empty()) return;
  NewRepeatCounts c;
  // With both counts at zero the reminder stays off until the server reports the real ones. A
  // repeated load also goes back to zero until then.
  c.own_cnt = 0;
  c.used_cnt = 0;
  c.need_money = operact::Int(cfg->config.get(), "needRechargeGold");
  c.max_cnt = static_cast<int>(operact::Int(cfg->config.get(), "maxRechargeCount"));
  new_repeat_charge_data = c;
  std::vector<NewRepeatOption> options;
  const nlohmann::json* rewards = operact::List(cfg->config.get(), "Rewards");
  // Options are numbered from 1 in schedule order, so the number stored in each one is its
  // position in Rewards.
  for (std::size_t i = 1; rewards && i <= rewards->size(); ++i)
    options.push_back({static_cast<int>(i), ladder_kind::ItemsOf(operact::At(rewards, i), "new repeat charge awards")});
  new_repeat_charge_awards_show = std::move(options);
}

void OpNewRepeatChargeKind::UpdateNewRepeatChargeData(const OperateActData& d) {
  // The counts live inside the record that the load creates, so there is nowhere to put them
  // before it. The need amount and the cap are left untouched here.
  if (!new_repeat_charge_data || d.kind_case() != OperateActData::kNewRepeat) return;
  new_repeat_charge_data->own_cnt = d.new_repeat().own_cnt();
  new_repeat_charge_data->used_cnt = d.new_repeat().used_cnt();
}
void OpNewRepeatChargeKind::UpdateNewRepeatChargeData(const OperateActResult& r) {
  if (!new_repeat_charge_data || r.kind_case() != OperateActResult::kNewRepeat) return;
  new_repeat_charge_data->own_cnt = r.new_repeat().own_cnt();
  new_repeat_charge_data->used_cnt = r.new_repeat().used_cnt();
}
bool OpNewRepeatChargeKind::IsNewRepeatChargeNeedRemind() {
  // On while an owned count is still unused: 3 owned and 2 used gives true, 3 and 3 gives false.
  return new_repeat_charge_data && new_repeat_charge_data->used_cnt < new_repeat_charge_data->own_cnt;
}
NewRepeatCounts OpNewRepeatChargeKind::GetNewRepeatChargeData() const {
  // Returns a copy, so callers need no test for a missing load, but they cannot tell it from real
  // default counts either.
  return new_repeat_charge_data.value_or(NewRepeatCounts{});
}

void RegisterOpNewRepeatChargeSets(OperateActivityData& data) {
  namespace E = OperateActivityEventType;
  auto& k = data.Kind<OpNewRepeatChargeKind>();
  data.RegisterRow(ID::NEW_REPEAT_CHARGE,
                   {.init = [&k](int) { k.InitNewRepeatChargeData(); },
                    .set = [&k](const OperateActData& a) { k.UpdateNewRepeatChargeData(a); },
                    .update = [&k](const OperateActResult& r) { k.UpdateNewRepeatChargeData(r); },
                    .remind = [&k](int) { return k.IsNewRepeatChargeNeedRemind(); },
                    .remind_name = RemindName::OpActNewRepeatCharge,
                    .event = &E::NEW_REPEAT_CHARGE_DATA,
                    .names = "new repeat charge"});
}
