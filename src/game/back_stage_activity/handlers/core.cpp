// The framework's own rows: the reminder names of the acts a group row serves, and the kinds of
// the daily recharge, the first-charge payback and the pick-cell draw.
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/back_stage_remind_rows.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/back_stage_activity/kinds/daily_charge_kind.h"
#include "game/back_stage_activity/kinds/first_charge_payback_kind.h"
#include "game/back_stage_activity/kinds/golden_antithetic_kind.h"

void RegisterBsCoreSets(BackStageActivityData& data) {
  auto remind_row = [&data](const BsRemindRow& r) { data.RegisterRow(r.act_id, {.remind_name = r.remind}); };
  for (const BsRemindRow& r : back_stage_reminds::kRaceNames) remind_row(r);
  for (const BsRemindRow& r : back_stage_reminds::kPromoteNames) remind_row(r);
  for (const BsRemindRow& r : back_stage_reminds::kOldUserPromoteNames) remind_row(r);

  BsDailyChargeKind::Register(data);
  RegisterBsFirstChargePaybackKind(data);
  BsGoldenAntitheticKind::Register(data);
}
