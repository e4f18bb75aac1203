#include "game/cross_service_escort/cross_service_escort_ctrl.h"

#include "runtime/singleton_slot.h"

CrossServiceEscortCtrl* CrossServiceEscortCtrl::Instance = nullptr;

CrossServiceEscortCtrl::CrossServiceEscortCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[CrossServiceEscortCtrl]:Attempt to create singleton twice!");
}

CrossServiceEscortCtrl::~CrossServiceEscortCtrl() { SingletonSlot::Release(Instance, this); }
