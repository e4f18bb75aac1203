#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class TipsCtrl : public BaseController, public Singleton<TipsCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[TipsCtrl]:Attempt to create singleton twice!";
};
