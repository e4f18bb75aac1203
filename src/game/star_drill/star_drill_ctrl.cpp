#include "game/star_drill/star_drill_ctrl.h"

#include "runtime/singleton_slot.h"

StarDrillCtrl* StarDrillCtrl::Instance = nullptr;

StarDrillCtrl::StarDrillCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[StarDrillCtrl]:Attempt to create singleton twice!");
}

StarDrillCtrl::~StarDrillCtrl() { SingletonSlot::Release(Instance, this); }
