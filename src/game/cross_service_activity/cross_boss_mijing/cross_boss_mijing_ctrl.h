#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class CrossBossMijingCtrl : public BaseController,
                            public Singleton<CrossBossMijingCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CrossBossMijingCtrl]:Attempt to create singleton twice!";
};
