#include "game/browse/browse_ctrl.h"

#include "runtime/singleton_slot.h"

BrowseCtrl* BrowseCtrl::Instance = nullptr;

BrowseCtrl::BrowseCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[BrowseCtrl] Attemp to create a singleton twice !");
}

BrowseCtrl::~BrowseCtrl() { SingletonSlot::Release(Instance, this); }
