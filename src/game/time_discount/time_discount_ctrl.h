#pragma once
#include "game/common/base_controller.h"

class TimeDiscountCtrl : public BaseController {
 public:
  TimeDiscountCtrl();
  ~TimeDiscountCtrl() override;

  static TimeDiscountCtrl* Instance;
};
