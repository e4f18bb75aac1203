#include "game/vip/vip_ctrl.h"

#include "runtime/singleton_slot.h"

VipCtrl* VipCtrl::Instance = nullptr;

VipCtrl::VipCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[VipCtrl]:Attempt to create singleton twice!");
}

VipCtrl::~VipCtrl() { SingletonSlot::Release(Instance, this); }
