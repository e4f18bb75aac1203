#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class DecomposeCtrl : public BaseController, public Singleton<DecomposeCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[DecomposeCtrl]:Attempt to create singleton twice!";
};
