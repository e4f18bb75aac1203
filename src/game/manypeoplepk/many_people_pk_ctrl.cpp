#include "game/manypeoplepk/many_people_pk_ctrl.h"

#include "runtime/singleton_slot.h"

ManyPeoplePkCtrl* ManyPeoplePkCtrl::Instance = nullptr;

ManyPeoplePkCtrl::ManyPeoplePkCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[ManyPeoplePkCtrl]:Attempt to create singleton twice!");
}

ManyPeoplePkCtrl::~ManyPeoplePkCtrl() { SingletonSlot::Release(Instance, this); }
