// The rocket build's result and checks (its record and countdown are in gift_sets.cpp).
#include <algorithm>

#include "engine/log.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/back_stage_activity/kinds/minute_price.h"
#include "game/achieve/achieve_data.h"
#include "game/common/obj_attr.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/role/role_data.h"
#include "runtime/saturating.h"
#include "runtime/status.h"
#include "runtime/timer_quest.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;

// floor(sum / per) x each; a divisor of 0 or less earns nothing.
std::int64_t Earned(std::int64_t sum, std::int64_t per, std::int64_t each) {
  // The sum is checked as well as the divisor, so a negative total gives 0 and not a negative
  // reward.
  if (per <= 0 || sum <= 0) return 0;
  // Dividing first drops an unfinished step: a sum of 250 with 100 per step and 3 for each gives 2
  // x 3 = 6, not 7.
  return SaturatingMul(sum / per, each);
}

}  // namespace

// ---- Rocket build ----

void BackStageActivityData::UpdateBuildRocketData(const BsBuildRocketUpdate& u) {
  if (!build_rocket_info) {
    LogOnce(ID::BUILD_ROCKET, "a result before the build record");
    return;
  }
  BsBuildRocketInfo& s = *build_rocket_info;
  // A result may carry just some of the fields. The has_ checks leave absent ones at their stored
  // values, where a plain copy would reset them to defaults.
  if (u.has_buildpart()) s.set_buildpart(u.buildpart());
  if (u.has_material()) s.set_material(u.material());
  if (u.has_fuel()) s.set_fuel(u.fuel());
  if (u.has_charge_money()) s.set_charge_money(u.charge_money());
  if (u.has_spend_money()) s.set_spend_money(u.spend_money());
  if (u.has_material_state()) s.set_material_state(u.material_state());
  if (u.has_firstrocket_state()) s.set_firstrocket_state(u.firstrocket_state());
  if (u.has_rest_time()) {
    s.set_rest_time(u.rest_time());
    // A rest time of -1 means no countdown runs, so deadline and timer go away. Any other value
    // becomes a point in time: 90 received at 1000 gives a deadline of 1090.
    if (u.rest_time() != -1) {
      build_rocket_deadline = Status::NowTime + u.rest_time();
      CreateRocketTimer();
    } else {
      build_rocket_deadline.reset();
      DeleteRocketTimer();
    }
  }
  // This type changes one part's award state. The server counts parts from 1 and the repeated
  // field from 0, so idx 2 writes element 1. An idx outside the list is logged, yet the event
  // below still fires because the fields above may have changed.
  if (u.type() == 3) {
    if (u.idx() >= 1 && u.idx() <= s.part_award_state_t_size()) s.set_part_award_state_t(u.idx() - 1, u.state());
    else LogOnce(ID::BUILD_ROCKET, "a part award state outside the parts");
  }
  GlobalEventSystem::Fire(E::BUILD_ROCKET_DATA);
}

// Any one of three things asks for a reminder: material state 1, a part award in state 1, or a
// listed achievement that is finished but not yet rewarded. The record's own states come first, so
// they count even while there is no achievement data.
bool BackStageActivityData::IsBuildRocketNeedRemind() const {
  if (!build_rocket_info) return false;
  const BsBuildRocketInfo& s = *build_rocket_info;
  if (s.material_state() == 1) return true;
  for (int st : s.part_award_state_t())
    if (st == 1) return true;
  const AchieveData* a = AchieveData::Instance;
  if (!a) return false;
  for (int id : s.achieve_list()) {
    const AchieveAwardState st = a->GetAwardState(id);
    if (st.finish == 1 && st.reward == 0) return true;
  }
  return false;
}

void BackStageActivityData::ClearBuildRocketData() {
  DeleteRocketTimer();
  build_rocket_info.reset();
  build_rocket_deadline.reset();
}

const nlohmann::json* BackStageActivityData::GetBuildRocketCfg() const {
  const BsActCfg* cfg = GetActCfgByActID(ID::BUILD_ROCKET);
  return cfg ? &cfg->config : nullptr;
}

int BackStageActivityData::GetBuildRocketPart() const {
  // The stored value is one behind the part in work: 0 gives part 1, 1 gives part 2, and 2 or more
  // stays at part 3. Without a record it is part 1.
  return build_rocket_info ? std::clamp(build_rocket_info->buildpart() + 1, 1, 3) : 1;
}

const nlohmann::json* BackStageActivityData::GetBuildRocketPartCfg() const {
  const nlohmann::json* cfg = GetBuildRocketCfg();
  const nlohmann::json* parts = bs_cfg::Field(cfg, "buildCfg");
  return parts ? bs_cfg::At(*parts, static_cast<std::size_t>(GetBuildRocketPart())) : nullptr;
}

std::int64_t BackStageActivityData::GetBuildRocketMaterialEarned() {
  const nlohmann::json* cfg = GetBuildRocketCfg();
  if (!cfg || !build_rocket_info) return 0;
  const std::int64_t per = bs_cfg::Int(cfg, "withdraw");
  if (per <= 0) LogOnce(ID::BUILD_ROCKET, "withdraw of 0 or less");
  // Material follows the money charged and fuel, below, the money spent. Each uses its own pair of
  // configured step and yield.
  return Earned(build_rocket_info->charge_money(), per, bs_cfg::Int(cfg, "build"));
}

std::int64_t BackStageActivityData::GetBuildRocketFuelEarned() {
  const nlohmann::json* cfg = GetBuildRocketCfg();
  if (!cfg || !build_rocket_info) return 0;
  const std::int64_t per = bs_cfg::Int(cfg, "consume");
  if (per <= 0) LogOnce(ID::BUILD_ROCKET, "consume of 0 or less");
  return Earned(build_rocket_info->spend_money(), per, bs_cfg::Int(cfg, "fuel"));
}

// The price is worked out from the current part's configuration, so the same time left can cost
// differently once buildpart moves on.
std::int64_t BackStageActivityData::GetBuildRocketFinishPrice(double left) const {
  return national::MinutePrice(GetBuildRocketPartCfg(), left);
}

void RegisterBsNationalSets(BackStageActivityData& data) {
  BackStageActivityData* d = &data;
  {
    BsHandlerSet s;
    // The payload read here and the result_kind set below must name the same oneof case; protobuf
    // returns a default message for a case that is not set.
    s.update = [d](const BsActResult& r) { d->UpdateBuildRocketData(r.build_rocket_update()); };
    s.check = [d] { return d->IsBuildRocketNeedRemind(); };
    s.clear = [d] { d->ClearBuildRocketData(); };
    s.result_kind = BsActResult::kBuildRocketUpdate;
    s.fires = E::BUILD_ROCKET_DATA.name;
    data.RegisterActHandlers(ID::BUILD_ROCKET, std::move(s));
  }
}
