// The framework's own rows: the reminder names of the acts a group row serves, the give-gift
// progress the core reads, and the kinds of the daily recharge, the first-charge payback and the
// pick-cell draw.
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/back_stage_remind_rows.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/back_stage_activity/kinds/daily_charge_kind.h"
#include "game/back_stage_activity/kinds/first_charge_payback_kind.h"
#include "game/back_stage_activity/kinds/golden_antithetic_kind.h"

namespace ID = BACK_STAGE_ACT_ID;

void RegisterBsCoreSets(BackStageActivityData& data) {
  auto remind_row = [&data](const BsRemindRow& r) { data.RegisterRow(r.act_id, {.remind_name = r.remind}); };
  for (const BsRemindRow& r : back_stage_reminds::kRaceNames) remind_row(r);
  for (const BsRemindRow& r : back_stage_reminds::kPromoteNames) remind_row(r);
  for (const BsRemindRow& r : back_stage_reminds::kOldUserPromoteNames) remind_row(r);

  BsDailyChargeKind::Register(data);
  for (int act_id : {ID::CHARGE_GIVE_GIFT, ID::CONSUME_GIVE_GIFT}) {
    BsGiveGiftProgress& p =
        act_id == ID::CHARGE_GIVE_GIFT ? data.GetChargeGiveOpenInfo() : data.GetConsumeGiveOpenInfo();
    data.RegisterRow(act_id, {.set =
                                  [&p](const BsActData& a) {
                                    p.my_money = a.give_gift().my_money();
                                    p.opened_day = a.give_gift().opened_day();
                                    p.standard_flag = a.give_gift().standard_flag();
                                  },
                              .data_kind = BsActData::kGiveGift});
  }
  RegisterBsFirstChargePaybackKind(data);
  BsGoldenAntitheticKind::Register(data);
}
