#include "game/cross_activity_violentchallenge/cross_violent_challenge_ctrl.h"

CrossViolentChallengeCtrl::CrossViolentChallengeCtrl() {
  if (Instance != this) return;
  data_ = std::make_unique<CrossViolentChallengeData>();
}

CrossViolentChallengeCtrl::~CrossViolentChallengeCtrl() = default;
