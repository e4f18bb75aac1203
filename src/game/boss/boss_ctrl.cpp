#include "game/boss/boss_ctrl.h"

BossCtrl::BossCtrl() {
  if (Instance != this) return;
  data_ = std::make_unique<BossData>();
}

BossCtrl::~BossCtrl() = default;
