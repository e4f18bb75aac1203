#include "game/cross_service_activity/cross_activity/cross_activity_ctrl.h"

#include "runtime/singleton_slot.h"

CrossActivityCtrl* CrossActivityCtrl::Instance = nullptr;

CrossActivityCtrl::CrossActivityCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[CrossActivityCtrl]:Attempt to create singleton twice!");
}

CrossActivityCtrl::~CrossActivityCtrl() { SingletonSlot::Release(Instance, this); }
