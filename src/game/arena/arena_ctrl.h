#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class ArenaCtrl : public BaseController, public Singleton<ArenaCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ArenaCtrl] Attemp to create a singleton twice !";
};
