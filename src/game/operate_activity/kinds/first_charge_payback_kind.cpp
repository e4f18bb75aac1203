/*
 * Registers the row that passes the server's fetch state on to the shared payback kind.
 */
#include "game/operate_activity/kinds/first_charge_payback_kind.h"

void RegisterOpFirstChargePaybackSets(OperateActivityData& data) {
  OpFirstChargePaybackKind& k = data.Kind<OpFirstChargePaybackKind>();
  data.RegisterRow(OPERATE_ACTIVITY_ID::FIRST_CHARGE_PAYBACK,
                   {.set =
                        [&k](const OperateActData& a) {
                          // Data of another kind is dropped silently and the stored state stays;
                          // reading it anyway would store a default value.
                          if (a.kind_case() == OperateActData::kFirstChargePayback)
                            k.SetFirstChargePaybackData(a.first_charge_payback().fetch_state());
                        },
                    .names = "first charge payback",
                    .data_kind = OperateActData::kFirstChargePayback});
}
