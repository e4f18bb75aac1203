#include "game/level_red_bag/level_red_bag_ctrl.h"

#include "runtime/singleton_slot.h"

LevelRedBagCtrl* LevelRedBagCtrl::Instance = nullptr;

LevelRedBagCtrl::LevelRedBagCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[LevelRedBagCtrl]:Attempt to create singleton twice!");
}

LevelRedBagCtrl::~LevelRedBagCtrl() { SingletonSlot::Release(Instance, this); }
