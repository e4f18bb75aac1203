#include "game/fight/fight_ctrl.h"

#include "runtime/singleton_slot.h"

FightCtrl* FightCtrl::Instance = nullptr;

FightCtrl::FightCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[FightCtrl]:Attempt to create singleton twice!");
}

FightCtrl::~FightCtrl() { SingletonSlot::Release(Instance, this); }
