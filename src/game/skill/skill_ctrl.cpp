#include "game/skill/skill_ctrl.h"

#include "runtime/singleton_slot.h"

SkillCtrl* SkillCtrl::Instance = nullptr;

SkillCtrl::SkillCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[SkillCtrl]:Attempt to create singleton twice!");
}

SkillCtrl::~SkillCtrl() { SingletonSlot::Release(Instance, this); }
