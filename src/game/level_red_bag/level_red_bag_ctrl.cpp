#include "game/level_red_bag/level_red_bag_ctrl.h"

LevelRedBagCtrl::LevelRedBagCtrl() {
  if (Instance != this) return;
  data_ = std::make_unique<LevelRedBagData>();
}

LevelRedBagCtrl::~LevelRedBagCtrl() = default;
