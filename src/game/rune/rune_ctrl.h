#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class RuneCtrl : public BaseController, public Singleton<RuneCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[RuneCtrl]:Attempt to create singleton twice!";
};
