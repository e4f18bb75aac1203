#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class CrossServiceEscortCtrl : public BaseController,
                               public Singleton<CrossServiceEscortCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CrossServiceEscortCtrl]:Attempt to create singleton twice!";
};
