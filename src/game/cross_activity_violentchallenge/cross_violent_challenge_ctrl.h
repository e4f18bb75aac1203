#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/cross_activity_violentchallenge/cross_violent_challenge_data.h"
#include "runtime/singleton_slot.h"

class CrossViolentChallengeCtrl : public BaseController,
                                  public Singleton<CrossViolentChallengeCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CrossViolentChallengeCtrl]:Attempt to create singleton twice!";

  CrossViolentChallengeCtrl();
  ~CrossViolentChallengeCtrl() override;

 private:
  std::unique_ptr<CrossViolentChallengeData> data_;
};
