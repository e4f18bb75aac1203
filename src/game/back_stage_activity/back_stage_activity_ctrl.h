#pragma once
#include "game/common/base_controller.h"

class BackStageActivityCtrl : public BaseController {
 public:
  BackStageActivityCtrl();
  ~BackStageActivityCtrl() override;

  static BackStageActivityCtrl* Instance;
};
