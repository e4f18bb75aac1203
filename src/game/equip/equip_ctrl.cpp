#include "game/equip/equip_ctrl.h"

#include "runtime/singleton_slot.h"

EquipCtrl* EquipCtrl::Instance = nullptr;

EquipCtrl::EquipCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[EquipCtrl] Attemp to create a singleton twice !");
}

EquipCtrl::~EquipCtrl() { SingletonSlot::Release(Instance, this); }
