#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/cross_service_crossland_dailyrewd/cross_land_daily_rewd_data.h"
#include "runtime/singleton_slot.h"

class CrossLandDailyRewdCtrl : public BaseController,
                               public Singleton<CrossLandDailyRewdCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CrossLandDailyRewdCtrl]:Attempt to create singleton twice!";

 private:
  std::unique_ptr<CrossLandDailyRewdData> data_ = std::make_unique<CrossLandDailyRewdData>();
};
