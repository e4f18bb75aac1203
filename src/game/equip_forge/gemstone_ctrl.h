#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class GemstoneCtrl : public BaseController, public Singleton<GemstoneCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[GemstoneCtrl]:Attempt to create singleton twice!";
};
