#include "game/team/team_ctrl.h"

#include "runtime/singleton_slot.h"

TeamCtrl* TeamCtrl::Instance = nullptr;

TeamCtrl::TeamCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[TeamCtrl]:Attempt to create singleton twice!");
}

TeamCtrl::~TeamCtrl() { SingletonSlot::Release(Instance, this); }
