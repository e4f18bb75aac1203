#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class ChiJiCtrl : public BaseController, public Singleton<ChiJiCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ChiJiCtrl]:Attempt to create singleton twice!";
};
