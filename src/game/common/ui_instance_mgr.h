#pragma once
// UI highlight effects and the pop-up menu.
#include "runtime/singleton_slot.h"

class UiInstanceMgr : public Singleton<UiInstanceMgr, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[UiInstanceMgr]:Attempt to create singleton twice!";
};
