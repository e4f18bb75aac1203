// The framework's own rows: every act's reminder name and fixed event, and the kinds of the
// daily recharge, the give-gift progress, the first-charge payback and the pick-cell draw.
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/back_stage_remind_rows.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/back_stage_activity/kinds/daily_charge_kind.h"
#include "game/back_stage_activity/kinds/first_charge_payback_kind.h"
#include "game/back_stage_activity/kinds/golden_antithetic_kind.h"
#include "game/events/back_stage_activity_event_type.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;

struct EventRow {
  int act_id;
  const EventId<>* event;
};

constexpr EventRow kEventRows[] = {
    {ID::DAILY_RECHARGE, &E::DAILY_CHARGE_DATA_CHANGE},
    {ID::TIME_LIMIT_GOODS, &E::TIME_LIMITED_GOODS_DATA_CHANGE},
    {ID::ACCUMULATE_RECHARGE, &E::TIME_LIMITED_HEAP_RECHARGE_CHANGE},
    {ID::ACCUMULATE_SPEND, &E::TIME_LIMITED_HEAP_CONSUME_CHANGE},
    {ID::REPEAT_CHARGE, &E::REPEAT_CHARGE_DATA_CHANGE},
    {ID::SPEND_SCORE, &E::SPEND_SCORE_DATA_CHANGE},
    {ID::DAY_NUM_CHARGE, &E::DAY_NUM_RECHARGE_DATA_CHANGE},
    {ID::GROUP_PURCHASE, &E::GROUP_PURCHASE_DATA_CHANGE},
    {ID::WISH_WELL, &E::WISH_WELL_DATA_CHANGE},
    {ID::ADDUP_LOGIN, &E::ADDUP_LOGIN_DATA_CHANGE},
    {ID::PRAY_MONEY_TREE, &E::PRAY_MONEY_TREE_DATA_CHANGE},
    {ID::TIME_LIMIT_GOODS_2, &E::TIME_LIMITED_GOODS_DATA_CHANGE_2},
    {ID::JVBAO_PEN, &E::JV_BAO_PEN_DATA_CHANGE},
    {ID::PRAY_MONEY_TREE_2, &E::PRAY_MONEY_TREE_DATA_CHANGE_2},
    {ID::SECRET_KEY_TREASURE, &E::SECRET_KEY_TREASURE_DATA},
    {ID::LUCKY_BUY, &E::LUCKY_BUY_DATA},
    {ID::DAILY_SPEND, &E::DAILY_CONSUME_CHANGE},
    {ID::DAILY_CHARGE, &E::DAILY_ACCU_CHARGE_CHANGE},
};

}  // namespace

void RegisterBsCoreSets(BackStageActivityData& data) {
  auto remind_row = [&data](const BsRemindRow& r) {
    BsHandlerSet set;
    set.remind = r.remind;
    data.RegisterActHandlers(r.act_id, std::move(set));
  };
  for (const BsRemindRow& r : back_stage_reminds::kRows) remind_row(r);
  for (const BsRemindRow& r : back_stage_reminds::kRaceNames) remind_row(r);
  for (const BsRemindRow& r : back_stage_reminds::kPromoteNames) remind_row(r);
  for (const BsRemindRow& r : back_stage_reminds::kOldUserPromoteNames) remind_row(r);
  for (const EventRow& r : kEventRows) {
    BsHandlerSet set;
    set.event = r.event;
    data.RegisterActHandlers(r.act_id, std::move(set));
  }

  BsDailyChargeKind::Register(data);
  BackStageActivityData* d = &data;
  for (int act_id : {ID::CHARGE_GIVE_GIFT, ID::CONSUME_GIVE_GIFT}) {
    BsHandlerSet give;
    give.set_data = [d, act_id](const BsActData& a) {
      BsGiveGiftProgress& p = act_id == ID::CHARGE_GIVE_GIFT ? d->GetChargeGiveOpenInfo() : d->GetConsumeGiveOpenInfo();
      p.my_money = a.give_gift().my_money();
      p.opened_day = a.give_gift().opened_day();
      p.standard_flag = a.give_gift().standard_flag();
    };
    give.data_kind = BsActData::kGiveGift;
    data.RegisterActHandlers(act_id, std::move(give));
  }
  RegisterBsFirstChargePaybackKind(data);
  BsGoldenAntitheticKind::Register(data);
}
