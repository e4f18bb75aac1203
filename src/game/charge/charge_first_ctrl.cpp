#include "game/charge/charge_first_ctrl.h"

ChargeFirstCtrl::ChargeFirstCtrl() {
  if (Instance != this) return;
  data_ = std::make_unique<ChargeFirstData>();
}

ChargeFirstCtrl::~ChargeFirstCtrl() = default;
