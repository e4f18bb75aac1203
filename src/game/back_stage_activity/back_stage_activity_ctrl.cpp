#include "game/back_stage_activity/back_stage_activity_ctrl.h"

BackStageActivityCtrl::BackStageActivityCtrl() {
  if (Instance != this) return;
  data_ = std::make_unique<BackStageActivityData>();
}

BackStageActivityCtrl::~BackStageActivityCtrl() = default;
