#pragma once
// The goddess blessing's state from the last answer: buy state 0 not bought (also before any), 1
// the blessing runs until rest_time (epoch seconds). is_need_show_qipao: windows that advertise
// the blessing show their bubble while it is 1 and clear it when they close, so the bubble shows
// until the first such window closes.
#include <cstdint>

#include "runtime/singleton_slot.h"

class GoddessBlessingData : public Singleton<GoddessBlessingData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[GoddessBlessingData]:Attempt to create singleton twice!";
  static constexpr int kRunning = 1;

  void SetGoddessBlessingData(int state, std::int64_t rest_time) {
    state_ = state;
    rest_time_ = rest_time;
  }
  int GetGoddessBlessingBuyState() const { return state_; }
  void SetGoddessBlessingBuyState(int state) { state_ = state; }
  std::int64_t GetGoddessBlessingRestTime() const { return rest_time_; }
  // The HUD entry icon offers the blessing while it is not bought.
  bool IsShowGoddessBlessingIcon() const { return state_ == 0; }

  int is_need_show_qipao = 1;

 private:
  int state_ = 0;
  std::int64_t rest_time_ = 0;
};

// The offer's table: the price in whole yuan and the diamonds its bubble names.
struct GoddessBlessingConfig {
  int rechargeMoney = 0;
  int rechargeDiamond = 0;
};
// Read from the server table "GoddessBlessingConfig"; zeros when it is missing (logged once).
const GoddessBlessingConfig& GetGoddessBlessingConfig();
