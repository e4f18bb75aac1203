#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class ChargeAwardCtrl : public BaseController, public Singleton<ChargeAwardCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ChargeAwardCtrl]:Attempt to create singleton twice!";
};
