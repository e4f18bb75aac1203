#include "game/charge/charge_first_ctrl.h"

#include "runtime/singleton_slot.h"

ChargeFirstCtrl* ChargeFirstCtrl::Instance = nullptr;

ChargeFirstCtrl::ChargeFirstCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[ChargeFirstCtrl]:Attempt to create singleton twice!");
}

ChargeFirstCtrl::~ChargeFirstCtrl() { SingletonSlot::Release(Instance, this); }
