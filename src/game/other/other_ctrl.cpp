#include "game/other/other_ctrl.h"

#include "runtime/singleton_slot.h"

OtherCtrl* OtherCtrl::Instance = nullptr;

OtherCtrl::OtherCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::KeepFirst,
                       "[OtherCtrl] attempt to create singleton twice!");
}

OtherCtrl::~OtherCtrl() { SingletonSlot::Release(Instance, this); }
