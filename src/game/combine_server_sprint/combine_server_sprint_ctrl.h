#pragma once
#include "game/common/base_controller.h"

class CombineServerSprintCtrl : public BaseController {
 public:
  CombineServerSprintCtrl();
  ~CombineServerSprintCtrl() override;

  static CombineServerSprintCtrl* Instance;
};
