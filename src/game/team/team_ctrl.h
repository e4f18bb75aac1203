#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class TeamCtrl : public BaseController, public Singleton<TeamCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[TeamCtrl]:Attempt to create singleton twice!";
};
