/*
 * Constructing the controller claims the static Instance slot under the ReplaceFirst policy, and
 * destroying it releases the slot.
 */
#include "game/cheats/cheats_ctrl.h"

#include "runtime/singleton_slot.h"

CheatsCtrl* CheatsCtrl::Instance = nullptr;

CheatsCtrl::CheatsCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[CheatsCtrl]:Attempt to create singleton twice!");
}

CheatsCtrl::~CheatsCtrl() { SingletonSlot::Release(Instance, this); }
