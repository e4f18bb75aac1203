#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class PromptGiftBagCtrl : public BaseController, public Singleton<PromptGiftBagCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[PromptGiftBagCtrl] Attemp to create a singleton twice !";
};
