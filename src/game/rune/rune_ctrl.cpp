/*
 * Ties the controller's lifetime to its Instance slot, claimed in the constructor and released in
 * the destructor.
 */
#include "game/rune/rune_ctrl.h"

#include "runtime/singleton_slot.h"

RuneCtrl* RuneCtrl::Instance = nullptr;

RuneCtrl::RuneCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[RuneCtrl]:Attempt to create singleton twice!");
}

RuneCtrl::~RuneCtrl() { SingletonSlot::Release(Instance, this); }
