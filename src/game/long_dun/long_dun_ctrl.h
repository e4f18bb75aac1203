#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class LongDunCtrl : public BaseController, public Singleton<LongDunCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[LongDunCtrl]:Attempt to create singleton twice!";
};
