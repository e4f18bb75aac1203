/*
 * Keeps two independent halves of the repeat charge: the amount, limit and awards read from the
 * schedule, and the count of charges left, which comes from the server. The count may arrive with
 * the full data or with a result, and both ways pass through the same floor at zero. The reminder
 * depends on the count alone, not on the schedule half.
 */
#include "game/operate_activity/kinds/repeat_charge_kind.h"

#include "engine/log.h"
#include "game/common/remind_name.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/kinds/ladder_kind_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"

namespace ID = OPERATE_ACTIVITY_ID;

void OpRepeatChargeKind::SetRepeatChargeBaseData() {
  const OperateActCfg* cfg = model_.GetActCfgByActID(ID::REPEAT_CHARGE);
  if (!cfg) return;
  // Filled aside and moved in whole, so the server's count is not touched by reading the schedule
  // again.
  RepeatChargeBase b;
  b.gold = operact::Int(cfg->config.get(), "Gold");
  b.limitCnt = static_cast<int>(operact::Int(cfg->config.get(), "LimitCount"));
  b.awards = ladder_kind::ItemsOf(operact::List(cfg->config.get(), "Rewards"), "repeat charge awards");
  repeat_charge_data = std::move(b);
}

namespace {
// Charges left never go below none.
int RestCharges(int rest) {
  // A count of 3 passes unchanged, while -2 is logged and becomes 0, which also keeps the reminder
  // off.
  if (rest >= 0) return rest;
  Log("[OperateActivityData] repeat charge: ", rest, " charges left, shown as 0");
  return 0;
}
}  // namespace

// A message of another kind is passed over without a log, and the count stays as it was.
void OpRepeatChargeKind::SetRepeatChargeRestTime(const OperateActData& d) {
  if (d.kind_case() != OperateActData::kRestTime) return;
  repeat_charge_rest_time = RestCharges(d.rest_time().rest_time());
}
void OpRepeatChargeKind::SetRepeatChargeRestTime(const OperateActResult& r) {
  if (r.kind_case() != OperateActResult::kRestTime) return;
  repeat_charge_rest_time = RestCharges(r.rest_time().rest_time());
}
void OpRepeatChargeKind::ClearRepeatChargeData() {
  repeat_charge_data.reset();
  repeat_charge_rest_time.reset();
}
// An unset count gives no reminder, even though GetRepeatChargeRestCount reports its fallback
// then.
bool OpRepeatChargeKind::IsRepeatChargeNeedRemind() { return repeat_charge_rest_time && *repeat_charge_rest_time > 0; }

// Set and update call the same method name; the lambda's parameter type picks the overload.
void RegisterOpRepeatChargeSets(OperateActivityData& data) {
  namespace E = OperateActivityEventType;
  auto& k = data.Kind<OpRepeatChargeKind>();
  data.RegisterRow(ID::REPEAT_CHARGE, {.init = [&k](int) { k.SetRepeatChargeBaseData(); },
                                       .set = [&k](const OperateActData& a) { k.SetRepeatChargeRestTime(a); },
                                       .update = [&k](const OperateActResult& r) { k.SetRepeatChargeRestTime(r); },
                                       .remind = [&k](int) { return k.IsRepeatChargeNeedRemind(); },
                                       .clear = [&k](int) { k.ClearRepeatChargeData(); },
                                       .remind_name = RemindName::OpActRepeatCharge,
                                       .event = &E::REPEAT_CHARGE_DATA,
                                       .names = "repeat charge"});
}
