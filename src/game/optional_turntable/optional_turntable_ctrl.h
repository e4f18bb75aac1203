#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class OptionalTurntableCtrl : public BaseController,
                              public Singleton<OptionalTurntableCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[OptionalTurntableCtrl]:Attempt to create singleton twice!";
};
