#pragma once
#include "game/common/base_controller.h"

class ChargePlatFormCtrl : public BaseController {
 public:
  ChargePlatFormCtrl();
  ~ChargePlatFormCtrl() override;

  static ChargePlatFormCtrl* Instance;
};
