#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class FubenCtrl : public BaseController, public Singleton<FubenCtrl, SingletonPolicy::KeepFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[FubenCtrl]:Attempt to create singleton twice!";
};
