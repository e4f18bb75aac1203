#include "game/compose/compose_ctrl.h"

#include "runtime/singleton_slot.h"

ComposeCtrl* ComposeCtrl::Instance = nullptr;

ComposeCtrl::ComposeCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[ComposeCtrl]:Attempt to create singleton twice!");
}

ComposeCtrl::~ComposeCtrl() { SingletonSlot::Release(Instance, this); }
