// The rocket build: the record, the answers to its part awards and its 1-s cool-down check, which
// asks for new data once the deadline passes.
#include "game/back_stage_activity/kinds/build_rocket_kind.h"

#include <algorithm>

#include "game/achieve/achieve_data.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/kinds/minute_price.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/common/remind_name.h"
#include "runtime/saturating.h"
#include "runtime/status.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;

// floor(sum / per) x each; a divisor of 0 or less earns nothing.
std::int64_t Earned(std::int64_t sum, std::int64_t per, std::int64_t each) {
  // Only full units earn: a sum of 250 with per 100 and each 3 gives 2 x 3 = 6, and the remaining
  // 50 earns nothing. The test also keeps the division below from dividing by 0.
  if (per <= 0 || sum <= 0) return 0;
  return SaturatingMul(sum / per, each);
}

}  // namespace

// Replaces the whole record, then brings the deadline and the timer in line with it. The event
// comes last, so that listeners read the new state. A rest_time of 0 still starts the check, which
// then finds the deadline already due.
void BsBuildRocketKind::SetBuildRocketData(const BsBuildRocketInfo& d) {
  build_rocket_info = d;
  // -1 stays a number meaning "none".
  if (d.rest_time() != -1) {
    build_rocket_deadline = Status::NowTime + d.rest_time();
    CreateRocketTimer();
  } else {
    // The deadline and the timer are dropped together, so a deadline left from an earlier record
    // cannot trigger another request.
    build_rocket_deadline.reset();
    DeleteRocketTimer();
  }
  GlobalEventSystem::Fire(E::BUILD_ROCKET_DATA);
}

void BsBuildRocketKind::CreateRocketTimer() {
  if (rocket_timer.Active()) return;
  // The callback captures this, so the quest must be cancelled before the object goes away.
  rocket_timer = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { CheckRocketCd(); }, 1));
}

void BsBuildRocketKind::CheckRocketCd() {
  // A 1 ms allowance for the frame clock's float sums: the tick at the deadline is due.
  if (!build_rocket_info || !build_rocket_deadline || *build_rocket_deadline - Status::NowTime > 1e-3) return;
  // Neither the deadline nor the timer is cleared here, so each later tick asks again until an
  // answer brings a new rest_time. The throttled request is what keeps a slow answer from causing
  // one request per second.
  model_.RequestActDataThrottled(ID::BUILD_ROCKET);
}

// A result carries only what changed. Each has_ test keeps an absent field from overwriting the
// stored value with its default.
void BsBuildRocketKind::UpdateBuildRocketData(const BsBuildRocketUpdate& u) {
  if (!build_rocket_info) {
    model_.LogOnce(ID::BUILD_ROCKET, "a result before the build record");
    return;
  }
  BsBuildRocketInfo& s = *build_rocket_info;
  if (u.has_buildpart()) s.set_buildpart(u.buildpart());
  if (u.has_material()) s.set_material(u.material());
  if (u.has_fuel()) s.set_fuel(u.fuel());
  if (u.has_charge_money()) s.set_charge_money(u.charge_money());
  if (u.has_spend_money()) s.set_spend_money(u.spend_money());
  if (u.has_material_state()) s.set_material_state(u.material_state());
  if (u.has_firstrocket_state()) s.set_firstrocket_state(u.firstrocket_state());
  // Follows the same -1 rule as SetBuildRocketData. A result without rest_time leaves the running
  // countdown alone.
  if (u.has_rest_time()) {
    s.set_rest_time(u.rest_time());
    if (u.rest_time() != -1) {
      build_rocket_deadline = Status::NowTime + u.rest_time();
      CreateRocketTimer();
    } else {
      build_rocket_deadline.reset();
      DeleteRocketTimer();
    }
  }
  if (u.type() == 3) {
    // idx counts from 1 while the repeated field counts from 0, so idx 2 writes element 1. The
    // bounds test is needed because a protobuf setter must not be given an index outside the
    // field.
    if (u.idx() >= 1 && u.idx() <= s.part_award_state_t_size()) s.set_part_award_state_t(u.idx() - 1, u.state());
    else model_.LogOnce(ID::BUILD_ROCKET, "a part award state outside the parts");
  }
  GlobalEventSystem::Fire(E::BUILD_ROCKET_DATA);
}

// Three things can raise the reminder: a material state of 1, a part award state of 1, or a listed
// achievement that is finished but not yet rewarded.
bool BsBuildRocketKind::IsBuildRocketNeedRemind() const {
  if (!build_rocket_info) return false;
  const BsBuildRocketInfo& s = *build_rocket_info;
  if (s.material_state() == 1) return true;
  for (int st : s.part_award_state_t())
    if (st == 1) return true;
  // Looked up only after the record's own states, so those can raise the reminder even when there
  // is no achievement instance.
  const AchieveData* a = AchieveData::Instance;
  if (!a) return false;
  for (int id : s.achieve_list()) {
    const AchieveAwardState st = a->GetAwardState(id);
    if (st.finish == 1 && st.reward == 0) return true;
  }
  return false;
}

// Stops the check along with the state it reads. No event is fired here, unlike in the two methods
// that store data.
void BsBuildRocketKind::ClearBuildRocketData() {
  DeleteRocketTimer();
  build_rocket_info.reset();
  build_rocket_deadline.reset();
}

// The pointer leads into the configuration held by the model; the caller does not own it.
const nlohmann::json* BsBuildRocketKind::GetBuildRocketCfg() const {
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::BUILD_ROCKET);
  return cfg ? &cfg->config : nullptr;
}

int BsBuildRocketKind::GetBuildRocketPart() const {
  // buildpart counts the finished parts: 0 gives part 1, 2 gives part 3, and 3 also gives part 3
  // because nothing follows it. Without a record the answer is part 1.
  return build_rocket_info ? std::clamp(build_rocket_info->buildpart() + 1, 1, 3) : 1;
}

const nlohmann::json* BsBuildRocketKind::GetBuildRocketPartCfg() const {
  const nlohmann::json* cfg = GetBuildRocketCfg();
  const nlohmann::json* parts = bs_cfg::Field(cfg, "buildCfg");
  // The part number is at least 1, so the cast cannot wrap, and it suits At, which counts from 1.
  return parts ? bs_cfg::At(*parts, static_cast<std::size_t>(GetBuildRocketPart())) : nullptr;
}

// Charged money is turned into material: with withdraw 100 and build 2, a charge of 350 gives 3 x
// 2 = 6. A bad divisor is logged here, and Earned then returns 0.
std::int64_t BsBuildRocketKind::GetBuildRocketMaterialEarned() {
  const nlohmann::json* cfg = GetBuildRocketCfg();
  if (!cfg || !build_rocket_info) return 0;
  const std::int64_t per = bs_cfg::Int(cfg, "withdraw");
  if (per <= 0) model_.LogOnce(ID::BUILD_ROCKET, "withdraw of 0 or less");
  return Earned(build_rocket_info->charge_money(), per, bs_cfg::Int(cfg, "build"));
}

// Works like the material count, but from the spent money and the consume and fuel settings.
std::int64_t BsBuildRocketKind::GetBuildRocketFuelEarned() {
  const nlohmann::json* cfg = GetBuildRocketCfg();
  if (!cfg || !build_rocket_info) return 0;
  const std::int64_t per = bs_cfg::Int(cfg, "consume");
  if (per <= 0) model_.LogOnce(ID::BUILD_ROCKET, "consume of 0 or less");
  return Earned(build_rocket_info->spend_money(), per, bs_cfg::Int(cfg, "fuel"));
}

// The seconds come from the caller, not from the stored deadline; the row is that of the part in
// work.
std::int64_t BsBuildRocketKind::GetBuildRocketFinishPrice(double left) const {
  return national::MinutePrice(GetBuildRocketPartCfg(), left);
}

void RegisterBsBuildRocketSets(BackStageActivityData& data) {
  BsBuildRocketKind& k = data.Kind<BsBuildRocketKind>();
  // The set and update handlers fire BUILD_ROCKET_DATA themselves, and the row gives that event's
  // name under fires instead of setting event.
  data.RegisterRow(ID::BUILD_ROCKET,
                   {.set = [&k](const BsActData& a) { k.SetBuildRocketData(a.build_rocket_info()); },
                    .update = [&k](const BsActResult& r) { k.UpdateBuildRocketData(r.build_rocket_update()); },
                    .remind = [&k](int) { return k.IsBuildRocketNeedRemind(); },
                    .clear = [&k](int) { k.ClearBuildRocketData(); },
                    .remind_name = RemindName::BackStageBuildRocket,
                    .fires = E::BUILD_ROCKET_DATA.name,
                    .names = "build rocket",
                    .data_kind = BsActData::kBuildRocketInfo,
                    .result_kind = BsActResult::kBuildRocketUpdate});
}
