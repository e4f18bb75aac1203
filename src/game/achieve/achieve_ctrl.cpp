#include "game/achieve/achieve_ctrl.h"

#include "runtime/singleton_slot.h"

AchieveCtrl* AchieveCtrl::Instance = nullptr;

AchieveCtrl::AchieveCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[AchieveCtrl]:Attempt to create singleton twice!");
}

AchieveCtrl::~AchieveCtrl() { SingletonSlot::Release(Instance, this); }
