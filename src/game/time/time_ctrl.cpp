#include "game/time/time_ctrl.h"

#include "runtime/singleton_slot.h"

TimeCtrl* TimeCtrl::Instance = nullptr;

TimeCtrl::TimeCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[TimeCtrl]:Attempt to create singleton twice!");
}

TimeCtrl::~TimeCtrl() { SingletonSlot::Release(Instance, this); }
