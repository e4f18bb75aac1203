#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class LevelRefineCtrl : public BaseController, public Singleton<LevelRefineCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[LevelRefineCtrl]:Attempt to create singleton twice!";
};
