/*
 * Turns the repeat charge's configuration into a typed record and ties the kind to its act row.
 * The row's init callback fills that record, set stores the charges left that the server sends,
 * remind tests that count and clear empties both. The configuration and the count are held apart,
 * so either can arrive first.
 */
#include "game/back_stage_activity/kinds/repeat_charge_kind.h"

#include <algorithm>

#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/back_stage_activity/handlers/handler_sets.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
using bs_cfg::Int;

}  // namespace

void BsRepeatChargeKind::SetRepeatChargeBaseData() {
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::REPEAT_CHARGE);
  if (!cfg) return;
  BsRepeatChargeRec r;
  r.gold = Int(&cfg->config, "Gold");
  // The limit is brought into 0..2^30 before the cast, so a negative value becomes 0 and a huge
  // one cannot wrap in an int.
  r.limitCnt = static_cast<int>(std::clamp<std::int64_t>(Int(&cfg->config, "LimitCount"), 0, 1 << 30));
  r.awards = bs_cfg::Items(&cfg->config, "Rewards", "repeat charge awards");
  repeat_charge_data = std::move(r);
}

namespace {

namespace E = BackStageActivityEventType;
namespace RN = RemindName;

}  // namespace

void RegisterBsRepeatChargeSets(BackStageActivityData& data) {
  auto& repeat = data.Kind<BsRepeatChargeKind>();
  data.RegisterRow(ID::REPEAT_CHARGE,
                   {.init = [&repeat](int) { repeat.SetRepeatChargeBaseData(); },
                    .set = [&repeat](const BsActData& a) { repeat.SetRepeatChargeRestTime(a.rest_time()); },
                    .remind = [&repeat](int) { return repeat.IsRepeatChargeNeedRemind(); },
                    .clear = [&repeat](int) { repeat.ClearRepeatChargeData(); },
                    .remind_name = RN::BackStageActRepeatCharge,
                    .event = &E::REPEAT_CHARGE_DATA_CHANGE,
                    .data_kind = BsActData::kRestTime});
}
