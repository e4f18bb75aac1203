#include "game/equip_forge/gemstone_ctrl.h"

#include "runtime/singleton_slot.h"

GemstoneCtrl* GemstoneCtrl::Instance = nullptr;

GemstoneCtrl::GemstoneCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[GemstoneCtrl]:Attempt to create singleton twice!");
}

GemstoneCtrl::~GemstoneCtrl() { SingletonSlot::Release(Instance, this); }
