#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class GoddessBlessingCtrl : public BaseController,
                            public Singleton<GoddessBlessingCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[GoddessBlessingCtrl]:Attempt to create singleton twice!";
};
