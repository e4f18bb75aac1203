#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class SocietyCtrl : public BaseController, public Singleton<SocietyCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[SocietyCtrl]:Attempt to create singleton twice!";
};
