#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class EscortCtrl : public BaseController, public Singleton<EscortCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[EscortCtrl]:Attempt to create singleton twice!";
};
