#include "game/back_stage_activity/back_stage_activity_ctrl.h"

#include "runtime/singleton_slot.h"

BackStageActivityCtrl* BackStageActivityCtrl::Instance = nullptr;

BackStageActivityCtrl::BackStageActivityCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::KeepFirst,
                       "[BackStageActivityCtrl] attempt to create singleton twice!");
}

BackStageActivityCtrl::~BackStageActivityCtrl() { SingletonSlot::Release(Instance, this); }
