#include "game/bag/compose/compose_item_ctrl.h"

#include "runtime/singleton_slot.h"

ComposeItemCtrl* ComposeItemCtrl::Instance = nullptr;

ComposeItemCtrl::ComposeItemCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[ComposeItemCtrl] Attemp to create a singleton twice !");
}

ComposeItemCtrl::~ComposeItemCtrl() { SingletonSlot::Release(Instance, this); }
