#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class DailyCompareCtrl : public BaseController, public Singleton<DailyCompareCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[DailyCompareCtrl]:Attempt to create singleton twice!";
};
