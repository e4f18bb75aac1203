#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class FightCtrl : public BaseController, public Singleton<FightCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[FightCtrl]:Attempt to create singleton twice!";
};
