#include "game/boss/boss_ctrl.h"

#include "runtime/singleton_slot.h"

BossCtrl* BossCtrl::Instance = nullptr;

BossCtrl::BossCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[BossCtrl]:Attempt to create singleton twice!");
}

BossCtrl::~BossCtrl() { SingletonSlot::Release(Instance, this); }
