// The rocket build's state set: the record and its cool-down re-requests. The national-day set
// brings the rest of this act's handlers.
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/status.h"
#include "runtime/timer_quest.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;

}  // namespace

void BackStageActivityData::SetBuildRocketData(const BsBuildRocketInfo& d) {
  build_rocket_info = d;
  // -1 stays a number meaning "none".
  if (d.rest_time() != -1) {
    build_rocket_deadline = Status::NowTime + d.rest_time();
    CreateRocketTimer();
  } else {
    build_rocket_deadline.reset();
    DeleteRocketTimer();
  }
  GlobalEventSystem::Fire(E::BUILD_ROCKET_DATA);
}

void BackStageActivityData::CreateRocketTimer() {
  if (rocket_timer.Active()) return;
  rocket_timer = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { CheckRocketCd(); }, 1));
}

void BackStageActivityData::CheckRocketCd() {
  // A 1 ms allowance for the frame clock's float sums: the tick at the deadline is due.
  if (!build_rocket_info || !build_rocket_deadline || *build_rocket_deadline - Status::NowTime > 1e-3) return;
  RequestActDataThrottled(ID::BUILD_ROCKET);
}

void RegisterBsGiftSets(BackStageActivityData& data) {
  BackStageActivityData* d = &data;
  // The national-day set brings the rest of this act's handlers.
  BsHandlerSet s;
  s.set_data = [d](const BsActData& a) { d->SetBuildRocketData(a.build_rocket_info()); };
  s.clear = [d] {
    d->DeleteRocketTimer();
    d->build_rocket_info.reset();
    d->build_rocket_deadline.reset();
  };
  s.data_kind = BsActData::kBuildRocketInfo;
  data.RegisterActHandlers(ID::BUILD_ROCKET, std::move(s));
}
