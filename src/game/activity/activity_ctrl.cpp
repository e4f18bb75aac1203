#include "game/activity/activity_ctrl.h"

#include "runtime/singleton_slot.h"

ActivityCtrl* ActivityCtrl::Instance = nullptr;

ActivityCtrl::ActivityCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::KeepFirst,
                       "[ActivityCtrl] attempt to create singleton twice!");
}

ActivityCtrl::~ActivityCtrl() { SingletonSlot::Release(Instance, this); }
