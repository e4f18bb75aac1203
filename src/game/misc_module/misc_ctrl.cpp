#include "game/misc_module/misc_ctrl.h"

#include "runtime/singleton_slot.h"

MiscCtrl* MiscCtrl::Instance = nullptr;

MiscCtrl::MiscCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::KeepFirst,
                       "[MiscCtrl] attempt to create singleton twice!");
}

MiscCtrl::~MiscCtrl() { SingletonSlot::Release(Instance, this); }
