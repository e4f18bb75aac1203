#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class ChargeEveryDayCtrl : public BaseController, public Singleton<ChargeEveryDayCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ChargeEveryDayCtrl]:Attempt to create singleton twice!";
};
