#include "game/bag/bag_ctrl.h"

#include "runtime/singleton_slot.h"

BagCtrl* BagCtrl::Instance = nullptr;

BagCtrl::BagCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[BagCtrl] Attemp to create a singleton twice !");
}

BagCtrl::~BagCtrl() { SingletonSlot::Release(Instance, this); }
