#include "game/equip_god/equip_god_ctrl.h"

#include "runtime/singleton_slot.h"

EquipGodCtrl* EquipGodCtrl::Instance = nullptr;

EquipGodCtrl::EquipGodCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[EquipGodCtrl]:Attempt to create singleton twice!");
}

EquipGodCtrl::~EquipGodCtrl() { SingletonSlot::Release(Instance, this); }
