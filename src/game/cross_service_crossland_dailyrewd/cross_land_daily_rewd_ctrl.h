#pragma once
#include "game/common/base_controller.h"

class CrossLandDailyRewdCtrl : public BaseController {
 public:
  CrossLandDailyRewdCtrl();
  ~CrossLandDailyRewdCtrl() override;

  static CrossLandDailyRewdCtrl* Instance;
};
