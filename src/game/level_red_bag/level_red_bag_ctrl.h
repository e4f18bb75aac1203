#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class LevelRedBagCtrl : public BaseController, public Singleton<LevelRedBagCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[LevelRedBagCtrl]:Attempt to create singleton twice!";
};
