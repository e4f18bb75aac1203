#include "game/super_member/super_member_ctrl.h"

#include "runtime/singleton_slot.h"

SuperMemberCtrl* SuperMemberCtrl::Instance = nullptr;

SuperMemberCtrl::SuperMemberCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[SuperMemberCtrl]:Attempt to create singleton twice!");
}

SuperMemberCtrl::~SuperMemberCtrl() { SingletonSlot::Release(Instance, this); }
