#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class SettingCtrl : public BaseController, public Singleton<SettingCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[SettingCtrl]:Attempt to create singleton twice!";
};
