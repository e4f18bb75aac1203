#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class ComposeCtrl : public BaseController, public Singleton<ComposeCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ComposeCtrl]:Attempt to create singleton twice!";
};
