#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class ChargePlatFormCtrl : public BaseController, public Singleton<ChargePlatFormCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ChargePlatFormCtrl]:Attempt to create singleton twice!";
};
