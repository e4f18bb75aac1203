#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class MoHunMiBaoCtrl : public BaseController, public Singleton<MoHunMiBaoCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[MoHunMiBaoCtrl]:Attempt to create singleton twice!";
};
