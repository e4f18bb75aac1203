#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class CombineServerCtrl : public BaseController, public Singleton<CombineServerCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CombineServerCtrl]:Attempt to create singleton twice!";
};
