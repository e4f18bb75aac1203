#include "game/level_refine/level_refine_ctrl.h"

#include "runtime/singleton_slot.h"

LevelRefineCtrl* LevelRefineCtrl::Instance = nullptr;

LevelRefineCtrl::LevelRefineCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[LevelRefineCtrl]:Attempt to create singleton twice!");
}

LevelRefineCtrl::~LevelRefineCtrl() { SingletonSlot::Release(Instance, this); }
