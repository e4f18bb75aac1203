#include "game/limit_giftbag/limit_gift_bag_ctrl.h"

LimitGiftBagCtrl::LimitGiftBagCtrl() {
  if (Instance != this) return;
  data_ = std::make_unique<LimitGiftBagData>();
}

LimitGiftBagCtrl::~LimitGiftBagCtrl() = default;
