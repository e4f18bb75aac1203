#pragma once
#include "game/common/base_controller.h"

class ChargeAwardCtrl : public BaseController {
 public:
  ChargeAwardCtrl();
  ~ChargeAwardCtrl() override;

  static ChargeAwardCtrl* Instance;
};
