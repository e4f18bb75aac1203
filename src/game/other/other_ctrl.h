#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class OtherCtrl : public BaseController, public Singleton<OtherCtrl, SingletonPolicy::KeepFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[OtherCtrl] attempt to create singleton twice!";
};
