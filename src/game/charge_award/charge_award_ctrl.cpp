#include "game/charge_award/charge_award_ctrl.h"

ChargeAwardCtrl::ChargeAwardCtrl() {
  if (Instance != this) return;
  data_ = std::make_unique<ChargeAwardData>();
}

ChargeAwardCtrl::~ChargeAwardCtrl() = default;
