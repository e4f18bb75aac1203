#include "game/pet/pet_ctrl.h"

#include "runtime/singleton_slot.h"

PetCtrl* PetCtrl::Instance = nullptr;

PetCtrl::PetCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[PetCtrl]:Attempt to create singleton twice!");
}

PetCtrl::~PetCtrl() { SingletonSlot::Release(Instance, this); }
