#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class ActivityCtrl : public BaseController, public Singleton<ActivityCtrl, SingletonPolicy::KeepFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ActivityCtrl] attempt to create singleton twice!";
};
