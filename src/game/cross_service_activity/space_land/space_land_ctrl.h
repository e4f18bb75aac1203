#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class SpaceLandCtrl : public BaseController, public Singleton<SpaceLandCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[SpaceLandCtrl]:Attempt to create singleton twice!";
};
