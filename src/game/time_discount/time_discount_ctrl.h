#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class TimeDiscountCtrl : public BaseController, public Singleton<TimeDiscountCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[TimeDiscountCtrl]:Attempt to create singleton twice!";
};
