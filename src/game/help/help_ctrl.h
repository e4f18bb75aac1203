#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class HelpCtrl : public BaseController, public Singleton<HelpCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[HelpCtrl]:Attempt to create singleton twice!";
};
