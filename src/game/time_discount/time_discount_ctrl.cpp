#include "game/time_discount/time_discount_ctrl.h"

TimeDiscountCtrl::TimeDiscountCtrl() {
  if (Instance != this) return;
  data_ = std::make_unique<TimeDiscountData>();
}

TimeDiscountCtrl::~TimeDiscountCtrl() = default;
