#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class TurntableCtrl : public BaseController, public Singleton<TurntableCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[TurntableCtrl]:Attempt to create singleton twice!";
};
