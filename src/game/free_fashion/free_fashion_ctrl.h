#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class FreeFashionCtrl : public BaseController, public Singleton<FreeFashionCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[FreeFashionCtrl]:Attempt to create singleton twice!";
};
