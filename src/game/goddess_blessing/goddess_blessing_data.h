#pragma once
// The goddess blessing's buy state from the last answer: 0 not bought (also before any), 1 the
// blessing runs. is_need_show_qipao: windows that advertise the blessing show their bubble while it
// is 1 and clear it when they close, so the bubble shows until the first such window closes.
#include "runtime/singleton_slot.h"

class GoddessBlessingData : public Singleton<GoddessBlessingData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[GoddessBlessingData]:Attempt to create singleton twice!";
  static constexpr int kRunning = 1;

  int GetGoddessBlessingBuyState() const { return state_; }
  void SetGoddessBlessingBuyState(int state) { state_ = state; }

  int is_need_show_qipao = 1;

 private:
  int state_ = 0;
};
