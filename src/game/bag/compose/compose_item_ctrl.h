#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class ComposeItemCtrl : public BaseController, public Singleton<ComposeItemCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ComposeItemCtrl] Attemp to create a singleton twice !";
};
