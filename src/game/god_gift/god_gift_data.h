#pragma once
// The divine-gift model, as far as other windows read it: whether the buff cells read each
// buff's state afresh (true) or keep the one they remembered (a draw is under way).
#include "runtime/singleton_slot.h"

class GodGiftData : public Singleton<GodGiftData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[GodGiftData]:Attempt to create singleton twice!";
  bool can_update_state = true;
};
