#include "game/turntable/turntable_ctrl.h"

#include "runtime/singleton_slot.h"

TurntableCtrl* TurntableCtrl::Instance = nullptr;

TurntableCtrl::TurntableCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[TurntableCtrl]:Attempt to create singleton twice!");
}

TurntableCtrl::~TurntableCtrl() { SingletonSlot::Release(Instance, this); }
