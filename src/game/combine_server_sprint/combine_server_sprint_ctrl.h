#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class CombineServerSprintCtrl : public BaseController,
                                public Singleton<CombineServerSprintCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CombineServerSprintCtrl]:Attempt to create singleton twice!";
};
