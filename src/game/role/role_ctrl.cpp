#include "game/role/role_ctrl.h"

#include "runtime/singleton_slot.h"

RoleCtrl* RoleCtrl::Instance = nullptr;

RoleCtrl::RoleCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[RoleCtrl]:Attempt to create singleton twice!");
}

RoleCtrl::~RoleCtrl() { SingletonSlot::Release(Instance, this); }
