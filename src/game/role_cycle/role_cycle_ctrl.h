#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class RoleCycleCtrl : public BaseController, public Singleton<RoleCycleCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[RoleCycleCtrl]:Attempt to create singleton twice!";
};
