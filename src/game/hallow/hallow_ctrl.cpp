#include "game/hallow/hallow_ctrl.h"

#include "runtime/singleton_slot.h"

HallowCtrl* HallowCtrl::Instance = nullptr;

HallowCtrl::HallowCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[HallowCtrl]:Attempt to create singleton twice!");
}

HallowCtrl::~HallowCtrl() { SingletonSlot::Release(Instance, this); }
