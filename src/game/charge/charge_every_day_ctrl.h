#pragma once
#include "game/common/base_controller.h"

class ChargeEveryDayCtrl : public BaseController {
 public:
  ChargeEveryDayCtrl();
  ~ChargeEveryDayCtrl() override;

  static ChargeEveryDayCtrl* Instance;
};
