#include "game/fuben/fuben_ctrl.h"

#include "fuben.pb.h"
#include "game/events/main_ui_event_type.h"

FubenCtrl::FubenCtrl() {
  if (Instance != this) return;
  REGISTER_PROTOCOL(SCCommonActivityFubenOpen, OnCommonActivityFubenOpen);
  REGISTER_PROTOCOL(SCCommonActivityFubenClose, OnCommonActivityFubenClose);
}

void FubenCtrl::OnCommonActivityFubenOpen(const SCCommonActivityFubenOpen& msg) {
  if (msg.id() != ACTIVITY_DEFINE_SECRETTREASURE && msg.id() != ACTIVITY_DEFINE_NIFHTFIFHTING) return;
  Fire(MainUIEventType::TARGET_TOGGLE_STATE, false);
  Fire(MainUIEventType::TARGET_CloseWin);
}

void FubenCtrl::OnCommonActivityFubenClose(const SCCommonActivityFubenClose& /*msg*/) {
  Fire(MainUIEventType::TARGET_TOGGLE_STATE, true);
}
