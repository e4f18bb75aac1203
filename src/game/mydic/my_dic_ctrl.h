#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class MyDicCtrl : public BaseController, public Singleton<MyDicCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[MyDicCtrl]:Attempt to create singleton twice!";
};
