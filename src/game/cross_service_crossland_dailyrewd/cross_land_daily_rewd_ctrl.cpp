#include "game/cross_service_crossland_dailyrewd/cross_land_daily_rewd_ctrl.h"

#include "runtime/singleton_slot.h"

CrossLandDailyRewdCtrl* CrossLandDailyRewdCtrl::Instance = nullptr;

CrossLandDailyRewdCtrl::CrossLandDailyRewdCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[CrossLandDailyRewdCtrl]:Attempt to create singleton twice!");
}

CrossLandDailyRewdCtrl::~CrossLandDailyRewdCtrl() { SingletonSlot::Release(Instance, this); }
