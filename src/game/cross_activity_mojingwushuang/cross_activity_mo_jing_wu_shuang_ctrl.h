#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class CrossActivityMoJingWuShuangCtrl
    : public BaseController,
      public Singleton<CrossActivityMoJingWuShuangCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CrossActivityMoJingWuShuangCtrl]:Attempt to create singleton twice!";
};
