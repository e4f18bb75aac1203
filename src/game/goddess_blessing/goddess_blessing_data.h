#pragma once
// The goddess blessing's buy state from the last answer: 0 not bought (also before any), 1 the
// blessing runs.
#include "runtime/singleton_slot.h"

class GoddessBlessingData : public Singleton<GoddessBlessingData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[GoddessBlessingData]:Attempt to create singleton twice!";
  static constexpr int kRunning = 1;

  int GetGoddessBlessingBuyState() const { return state_; }
  void SetGoddessBlessingBuyState(int state) { state_ = state; }

 private:
  int state_ = 0;
};
