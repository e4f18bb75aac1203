#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class BossCtrl : public BaseController, public Singleton<BossCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[BossCtrl]:Attempt to create singleton twice!";
};
