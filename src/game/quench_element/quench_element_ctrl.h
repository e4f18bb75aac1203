#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class QuenchElementCtrl : public BaseController, public Singleton<QuenchElementCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[QuenchElementCtrl]:Attempt to create singleton twice!";
};
