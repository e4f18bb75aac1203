#include "game/charge/charge_plat_form_ctrl.h"

#include "runtime/singleton_slot.h"

ChargePlatFormCtrl* ChargePlatFormCtrl::Instance = nullptr;

ChargePlatFormCtrl::ChargePlatFormCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[ChargePlatFormCtrl]:Attempt to create singleton twice!");
}

ChargePlatFormCtrl::~ChargePlatFormCtrl() { SingletonSlot::Release(Instance, this); }
