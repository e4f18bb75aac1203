#include "game/mount_fuben/mount_fuben_ctrl.h"

#include "runtime/singleton_slot.h"

MountFubenCtrl* MountFubenCtrl::Instance = nullptr;

MountFubenCtrl::MountFubenCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[MountFubenCtrl]:Attempt to create singleton twice!");
}

MountFubenCtrl::~MountFubenCtrl() { SingletonSlot::Release(Instance, this); }
