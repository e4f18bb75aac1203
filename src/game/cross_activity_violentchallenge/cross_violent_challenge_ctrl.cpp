#include "game/cross_activity_violentchallenge/cross_violent_challenge_ctrl.h"

#include "runtime/singleton_slot.h"

CrossViolentChallengeCtrl* CrossViolentChallengeCtrl::Instance = nullptr;

CrossViolentChallengeCtrl::CrossViolentChallengeCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[CrossViolentChallengeCtrl]:Attempt to create singleton twice!");
}

CrossViolentChallengeCtrl::~CrossViolentChallengeCtrl() { SingletonSlot::Release(Instance, this); }
