#include "game/equip_forge/equip_forge_ctrl.h"

#include "runtime/singleton_slot.h"

EquipForgeCtrl* EquipForgeCtrl::Instance = nullptr;

EquipForgeCtrl::EquipForgeCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[EquipForgeCtrl] Attemp to create a singleton twice !");
}

EquipForgeCtrl::~EquipForgeCtrl() { SingletonSlot::Release(Instance, this); }
