#include "game/goddess_blessing/goddess_blessing_ctrl.h"

#include "runtime/singleton_slot.h"

GoddessBlessingCtrl* GoddessBlessingCtrl::Instance = nullptr;

GoddessBlessingCtrl::GoddessBlessingCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[GoddessBlessingCtrl]:Attempt to create singleton twice!");
}

GoddessBlessingCtrl::~GoddessBlessingCtrl() { SingletonSlot::Release(Instance, this); }
