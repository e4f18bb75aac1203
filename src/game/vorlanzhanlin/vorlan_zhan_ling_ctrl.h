#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class VorlanZhanLingCtrl : public BaseController, public Singleton<VorlanZhanLingCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[VorlanZhanLingCtrl]:Attempt to create singleton twice!";
};
