#include "game/explore/explore_ctrl.h"

#include "runtime/singleton_slot.h"

ExploreCtrl* ExploreCtrl::Instance = nullptr;

ExploreCtrl::ExploreCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[ExploreCtrl] Attemp to create a singleton twice !");
}

ExploreCtrl::~ExploreCtrl() { SingletonSlot::Release(Instance, this); }
