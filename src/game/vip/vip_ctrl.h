#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class VipCtrl : public BaseController, public Singleton<VipCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[VipCtrl]:Attempt to create singleton twice!";
};
