#include "game/escort/escort_ctrl.h"

#include "runtime/singleton_slot.h"

EscortCtrl* EscortCtrl::Instance = nullptr;

EscortCtrl::EscortCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[EscortCtrl]:Attempt to create singleton twice!");
}

EscortCtrl::~EscortCtrl() { SingletonSlot::Release(Instance, this); }
