#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class UnlimitPrivcardCtrl : public BaseController,
                            public Singleton<UnlimitPrivcardCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[UnlimitPrivcardCtrl]:Attempt to create singleton twice!";
};
