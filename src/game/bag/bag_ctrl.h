#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class BagCtrl : public BaseController, public Singleton<BagCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[BagCtrl] Attemp to create a singleton twice !";
};
