#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class MiscCtrl : public BaseController, public Singleton<MiscCtrl, SingletonPolicy::KeepFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[MiscCtrl] attempt to create singleton twice!";
};
