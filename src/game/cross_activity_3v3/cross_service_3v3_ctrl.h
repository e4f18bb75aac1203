#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class CrossService3v3Ctrl : public BaseController,
                            public Singleton<CrossService3v3Ctrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CrossService3v3Ctrl]:Attempt to create singleton twice!";
};
