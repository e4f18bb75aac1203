#include "game/charge/charge_every_day_ctrl.h"

ChargeEveryDayCtrl::ChargeEveryDayCtrl() {
  if (Instance != this) return;
  data_ = std::make_unique<ChargeEveryDayData>();
}

ChargeEveryDayCtrl::~ChargeEveryDayCtrl() = default;
