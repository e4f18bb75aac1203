#pragma once
#include "game/common/base_controller.h"

class AchieveCtrl : public BaseController {
 public:
  AchieveCtrl();
  ~AchieveCtrl() override;

  static AchieveCtrl* Instance;
};
