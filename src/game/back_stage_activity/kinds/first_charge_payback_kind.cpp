/*
 * Binds the first-charge payback activity to the model's row table: an arriving record reaches the
 * shared kind's setter as its fetch state alone, and the row has no init, update, remind or clear
 * callback.
 */
#include "game/back_stage_activity/kinds/first_charge_payback_kind.h"

#include "game/events/back_stage_activity_event_type.h"

void RegisterBsFirstChargePaybackKind(BackStageActivityData& model) {
  BsFirstChargePaybackKind& k = model.Kind<BsFirstChargePaybackKind>();
  model.RegisterRow(
      BACK_STAGE_ACT_ID::FIRST_CHARGE_PAYBACK,
      {.set = [&k](const BsActData& a) { k.SetFirstChargePaybackData(a.first_charge_payback().fetch_state()); },
       .event = &BackStageActivityEventType::FIRST_CHARGE_PAYBACK_DATA,
       .names = "first charge payback",
       .data_kind = BsActData::kFirstChargePayback});
}
