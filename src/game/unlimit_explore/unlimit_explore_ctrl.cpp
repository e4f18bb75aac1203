#include "game/unlimit_explore/unlimit_explore_ctrl.h"

#include "runtime/singleton_slot.h"

UnlimitExploreCtrl* UnlimitExploreCtrl::Instance = nullptr;

UnlimitExploreCtrl::UnlimitExploreCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[UnlimitExploreCtrl]:Attempt to create singleton twice!");
}

UnlimitExploreCtrl::~UnlimitExploreCtrl() { SingletonSlot::Release(Instance, this); }
