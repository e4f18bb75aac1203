#pragma once
#include "game/common/base_controller.h"

class HunJiEqCtrl : public BaseController {
 public:
  HunJiEqCtrl();
  ~HunJiEqCtrl() override;

  static HunJiEqCtrl* Instance;
};
