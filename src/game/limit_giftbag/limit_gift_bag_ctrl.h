#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class LimitGiftBagCtrl : public BaseController, public Singleton<LimitGiftBagCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[LimitGiftBagCtrl]:Attempt to create singleton twice!";
};
