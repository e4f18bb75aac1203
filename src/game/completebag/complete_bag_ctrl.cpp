#include "game/completebag/complete_bag_ctrl.h"

#include "runtime/singleton_slot.h"

CompleteBagCtrl* CompleteBagCtrl::Instance = nullptr;

CompleteBagCtrl::CompleteBagCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[CompleteBagCtrl]:Attempt to create singleton twice!");
}

CompleteBagCtrl::~CompleteBagCtrl() { SingletonSlot::Release(Instance, this); }
