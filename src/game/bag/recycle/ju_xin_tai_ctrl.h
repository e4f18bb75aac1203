#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class JuXinTaiCtrl : public BaseController, public Singleton<JuXinTaiCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[JuXinTaiCtrl]:Attempt to create singleton twice!";
};
