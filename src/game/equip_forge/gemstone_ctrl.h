#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class GemstoneCtrl : public BaseController, public Singleton<GemstoneCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[GemstoneCtrl]:Attempt to create singleton twice!";
  // 1 when a bag gem would better an open socket (the `Gemstone` dot), else 0.
  int CheckGemstoneInfo() const { return 0; }
  // 1 when a bag gem can be composed or a set gem upgraded (the `GemstoneUp` dot), else 0.
  int CheckGemstoneUp() const { return 0; }
};
