#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class HallowCtrl : public BaseController, public Singleton<HallowCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[HallowCtrl]:Attempt to create singleton twice!";
};
