#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class OneYuanGiftCtrl : public BaseController, public Singleton<OneYuanGiftCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[OneYuanGiftCtrl]:Attempt to create singleton twice!";
};
