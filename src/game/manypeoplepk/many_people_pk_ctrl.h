#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class ManyPeoplePkCtrl : public BaseController, public Singleton<ManyPeoplePkCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ManyPeoplePkCtrl]:Attempt to create singleton twice!";
};
