#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class OfflineGuaJiCtrl : public BaseController, public Singleton<OfflineGuaJiCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[OfflineGuaJiCtrl]:Attempt to create singleton twice!";
};
