#pragma once
#include "game/common/base_controller.h"

class ChargeFirstCtrl : public BaseController {
 public:
  ChargeFirstCtrl();
  ~ChargeFirstCtrl() override;

  static ChargeFirstCtrl* Instance;
};
