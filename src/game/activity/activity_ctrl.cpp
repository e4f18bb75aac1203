#include "game/activity/activity_ctrl.h"

#include "activity.pb.h"

ActivityCtrl::ActivityCtrl() {
  if (Instance != this) return;
  data_ = std::make_unique<ActivityData>();
}

ActivityCtrl::~ActivityCtrl() = default;

void ActivityCtrl::SendActiveGuidanceReq(int act_id) {
  auto& req = NewProtocol<CSActiveGuidanceReq>();
  req.set_act_id(act_id);
  SendProtocol(req);
}
