#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class CrossLandDailyRewdCtrl : public BaseController,
                               public Singleton<CrossLandDailyRewdCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CrossLandDailyRewdCtrl]:Attempt to create singleton twice!";
};
