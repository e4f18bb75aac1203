#include "game/activity/activity_ctrl.h"

#include "activity.pb.h"
#include "game/activity/activity_event_type.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/scene/scene.h"

ActivityCtrl::ActivityCtrl() {
  if (Instance != this) return;
  data_ = std::make_unique<ActivityData>();
  REGISTER_PROTOCOL(SCCommonProgressBar, OnCommonProgressBar);
  REGISTER_PROTOCOL(SCCommonCloseProgressBar, OnCommonCloseProgressBar);
}

ActivityCtrl::~ActivityCtrl() = default;

void ActivityCtrl::SendActiveGuidanceReq(int act_id) {
  auto& req = NewProtocol<CSActiveGuidanceReq>();
  req.set_act_id(act_id);
  SendProtocol(req);
}

void ActivityCtrl::DoTelActionByTelId(int tele_id) {
  // The teleport rows link no window yet, so every entry teleports.
  if (Scene::Instance) Scene::Instance->CommonSwitchTransmitSceneReq(tele_id);
}

bool ActivityCtrl::IsCanShowActivityTips() const {
  return !(MainuiCtrl::Instance && MainuiCtrl::Instance->GetSimpleModel());
}

void ActivityCtrl::OnCommonProgressBar(const SCCommonProgressBar& msg) {
  Fire(ActivityEventType::Act_ProgressBar_Change,
       ActProgressBar{msg.act_id(), msg.data1(), msg.data2(), msg.countdown(), msg.time()});
}

void ActivityCtrl::OnCommonCloseProgressBar(const SCCommonCloseProgressBar& msg) {
  Fire(ActivityEventType::Act_ProgressBar_Close, ActProgressBarClose{msg.act_id()});
}
