#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class CrossActivityCtrl : public BaseController, public Singleton<CrossActivityCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CrossActivityCtrl]:Attempt to create singleton twice!";
};
