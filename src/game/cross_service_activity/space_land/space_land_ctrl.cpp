#include "game/cross_service_activity/space_land/space_land_ctrl.h"

#include "runtime/singleton_slot.h"

SpaceLandCtrl* SpaceLandCtrl::Instance = nullptr;

SpaceLandCtrl::SpaceLandCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[SpaceLandCtrl]:Attempt to create singleton twice!");
}

SpaceLandCtrl::~SpaceLandCtrl() { SingletonSlot::Release(Instance, this); }
