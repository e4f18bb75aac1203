#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class TumotaCtrl : public BaseController, public Singleton<TumotaCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[TumotaCtrl]:Attempt to create singleton twice!";
};
