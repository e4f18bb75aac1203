#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class MountFubenCtrl : public BaseController, public Singleton<MountFubenCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[MountFubenCtrl]:Attempt to create singleton twice!";
};
