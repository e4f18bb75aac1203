#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class GodGiftCtrl : public BaseController, public Singleton<GodGiftCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[GodGiftCtrl]:Attempt to create singleton twice!";
};
