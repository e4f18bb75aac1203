#include "game/diamonds_recovery/diamonds_recovery_ctrl.h"

#include "runtime/singleton_slot.h"

DiamondsRecoveryCtrl* DiamondsRecoveryCtrl::Instance = nullptr;

DiamondsRecoveryCtrl::DiamondsRecoveryCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[DiamondsRecoveryCtrl]:Attempt to create singleton twice!");
}

DiamondsRecoveryCtrl::~DiamondsRecoveryCtrl() { SingletonSlot::Release(Instance, this); }
