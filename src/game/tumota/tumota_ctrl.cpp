#include "game/tumota/tumota_ctrl.h"

#include "runtime/singleton_slot.h"

TumotaCtrl* TumotaCtrl::Instance = nullptr;

TumotaCtrl::TumotaCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[TumotaCtrl]:Attempt to create singleton twice!");
}

TumotaCtrl::~TumotaCtrl() { SingletonSlot::Release(Instance, this); }
