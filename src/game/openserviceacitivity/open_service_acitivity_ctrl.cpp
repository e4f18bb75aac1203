#include "game/openserviceacitivity/open_service_acitivity_ctrl.h"

#include "game/openserviceacitivity/open_server_activity_event_type.h"
#include "openserviceacitivity.pb.h"

OpenServiceAcitivityCtrl::OpenServiceAcitivityCtrl() {
  if (Instance != this) return;
  data_ = std::make_unique<OpenServiceAcitivityData>();
  REGISTER_PROTOCOL(SCOpenSerAthleticRankChangeIss, OnOpenSerAthleticRankChangeIss);
}

OpenServiceAcitivityCtrl::~OpenServiceAcitivityCtrl() = default;

void OpenServiceAcitivityCtrl::OnOpenSerAthleticRankChangeIss(const SCOpenSerAthleticRankChangeIss& msg) {
  const int ty = msg.ty();
  if (ty <= 0) return;
  athletic_rank_remind_ = true;
  rank_change_timer_ = TimerHandle(GlobalTimerQuest::AddDelayTimer(
      [ty] { GlobalEventSystem::Fire(OpenServerActivityEventType::OPENSERVER_ATHLETIC_RANK_CHANGE, ty); },
      kRankChangeDelay));
}
