#include "game/help/help_ctrl.h"

#include "runtime/singleton_slot.h"

HelpCtrl* HelpCtrl::Instance = nullptr;

HelpCtrl::HelpCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[HelpCtrl]:Attempt to create singleton twice!");
}

HelpCtrl::~HelpCtrl() { SingletonSlot::Release(Instance, this); }
