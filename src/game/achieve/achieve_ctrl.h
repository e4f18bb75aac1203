#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class AchieveCtrl : public BaseController, public Singleton<AchieveCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[AchieveCtrl]:Attempt to create singleton twice!";
};
