/*
 * Claims the controller's Instance slot on construction under the ReplaceFirst policy and gives it
 * back on destruction.
 */
#include "game/role_mount/role_mount_ctrl.h"

#include "runtime/singleton_slot.h"

RoleMountCtrl* RoleMountCtrl::Instance = nullptr;

RoleMountCtrl::RoleMountCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[RoleMountCtrl]:Attempt to create singleton twice!");
}

RoleMountCtrl::~RoleMountCtrl() { SingletonSlot::Release(Instance, this); }
