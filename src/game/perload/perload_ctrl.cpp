#include "game/perload/perload_ctrl.h"

#include "runtime/singleton_slot.h"

PerloadCtrl* PerloadCtrl::Instance = nullptr;

PerloadCtrl::PerloadCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[PerloadCtrl]:Attempt to create singleton twice!");
}

PerloadCtrl::~PerloadCtrl() { SingletonSlot::Release(Instance, this); }
