#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class HunJiEqCtrl : public BaseController, public Singleton<HunJiEqCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[HunJiEqCtrl]:Attempt to create singleton twice!";
};
