#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class CrossViolentChallengeCtrl : public BaseController,
                                  public Singleton<CrossViolentChallengeCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CrossViolentChallengeCtrl]:Attempt to create singleton twice!";
};
