#include "game/charge_award/charge_award_ctrl.h"

#include "runtime/singleton_slot.h"

ChargeAwardCtrl* ChargeAwardCtrl::Instance = nullptr;

ChargeAwardCtrl::ChargeAwardCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[ChargeAwardCtrl]:Attempt to create singleton twice!");
}

ChargeAwardCtrl::~ChargeAwardCtrl() { SingletonSlot::Release(Instance, this); }
