#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class OpenServerFreeGiveCtrl : public BaseController,
                               public Singleton<OpenServerFreeGiveCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[OpenServerFreeGiveCtrl] Attemp to create a singleton twice !";
};
