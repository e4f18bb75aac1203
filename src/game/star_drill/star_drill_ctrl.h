#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class StarDrillCtrl : public BaseController, public Singleton<StarDrillCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[StarDrillCtrl]:Attempt to create singleton twice!";
};
