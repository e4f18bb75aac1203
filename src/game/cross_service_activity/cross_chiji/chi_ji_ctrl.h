#pragma once
#include "game/common/base_controller.h"

class ChiJiCtrl : public BaseController {
 public:
  ChiJiCtrl();
  ~ChiJiCtrl() override;

  static ChiJiCtrl* Instance;
};
