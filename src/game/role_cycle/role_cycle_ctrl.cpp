#include "game/role_cycle/role_cycle_ctrl.h"

#include "runtime/singleton_slot.h"

RoleCycleCtrl* RoleCycleCtrl::Instance = nullptr;

RoleCycleCtrl::RoleCycleCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[RoleCycleCtrl]:Attempt to create singleton twice!");
}

RoleCycleCtrl::~RoleCycleCtrl() { SingletonSlot::Release(Instance, this); }
