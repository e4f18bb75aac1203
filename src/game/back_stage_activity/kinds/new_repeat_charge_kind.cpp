/*
 * Loads the price, the charge limit and the shown awards from configuration, then takes the owned
 * and used counts from the server. Full data and claim results go through the same update
 * function, which needs the record that init creates. The reminder compares those two counts.
 */
#include "game/back_stage_activity/kinds/new_repeat_charge_kind.h"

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

// Resets both counts to 0, so a repeated init shows no charges until the next server data arrives.
void BsNewRepeatChargeKind::InitNewRepeatChargeData() {
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::NEW_REPEAT_CHARGE);
  // With a missing or empty configuration, an earlier record and its award list stay as they are.
  if (!cfg || cfg->config.empty()) return;
  BsNewRepeatChargeRec r;
  r.own_cnt = 0;
  r.used_cnt = 0;
  r.need_money = Int(&cfg->config, "needRechargeGold");
  // Clamped in 64 bits before narrowing to int: -5 becomes 0, and 5000000000 becomes 1 << 30,
  // which is 1073741824.
  r.max_cnt = static_cast<int>(std::clamp<std::int64_t>(Int(&cfg->config, "maxRechargeCount"), 0, 1 << 30));
  new_repeat_charge_data = r;
  // Cleared first because the loop appends; without this a second init would list each award
  // twice.
  new_repeat_charge_awards_show.clear();
  if (const std::optional<nlohmann::json> rewards = bs_cfg::List(&cfg->config, "Rewards"))
    for (std::size_t i = 1; i <= rewards->size(); ++i)
      new_repeat_charge_awards_show.push_back(
          {static_cast<int>(i), bs_cfg::Items(bs_cfg::At(*rewards, i), "new repeat charge awards")});
}

// Sets absolute counts, not increments, so receiving the same message twice changes nothing.
// Negative counts become 0.
void BsNewRepeatChargeKind::UpdateNewRepeatChargeData(const BsNewRepeatChargeData& d) {
  if (!new_repeat_charge_data) return;
  new_repeat_charge_data->own_cnt = std::max(d.own_cnt(), 0);
  new_repeat_charge_data->used_cnt = std::max(d.used_cnt(), 0);
}

namespace {

namespace E = BackStageActivityEventType;
namespace RN = RemindName;

}  // namespace

void RegisterBsNewRepeatChargeSets(BackStageActivityData& data) {
  auto& new_repeat = data.Kind<BsNewRepeatChargeKind>();
  // The row has no .clear, so the record and awards remain until a later init replaces them.
  data.RegisterRow(
      ID::NEW_REPEAT_CHARGE,
      {.init = [&new_repeat](int) { new_repeat.InitNewRepeatChargeData(); },
       .set = [&new_repeat](const BsActData& a) { new_repeat.UpdateNewRepeatChargeData(a.new_repeat_charge()); },
       .update = [&new_repeat](const BsActResult& r) { new_repeat.UpdateNewRepeatChargeData(r.new_repeat_charge()); },
       .remind = [&new_repeat](int) { return new_repeat.IsNewRepeatChargeNeedRemind(); },
       .remind_name = RN::BackStageActNewRepeatCharge,
       .event = &E::NEW_REPEAT_CHARGE_DATA,
       .data_kind = BsActData::kNewRepeatCharge,
       .result_kind = BsActResult::kNewRepeatCharge});
}
