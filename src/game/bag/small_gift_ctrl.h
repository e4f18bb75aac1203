#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class SmallGiftCtrl : public BaseController, public Singleton<SmallGiftCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[SmallGiftCtrl]:Attempt to create singleton twice!";
};
