/*
 * Defines the static instance pointer that the constructor claims and the destructor releases,
 * both through SingletonSlot, with no other work done.
 */
#include "game/treasure_chest/treasure_chest_ctrl.h"

#include "runtime/singleton_slot.h"

TreasureChestCtrl* TreasureChestCtrl::Instance = nullptr;

TreasureChestCtrl::TreasureChestCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[TreasureChestCtrl]:Attempt to create singleton twice!");
}

TreasureChestCtrl::~TreasureChestCtrl() { SingletonSlot::Release(Instance, this); }
