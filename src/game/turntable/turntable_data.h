#pragma once
// The turntable as the tutorial reads it: how many draws are waiting for the player.
#include <string_view>

#include "runtime/singleton_slot.h"

class TurntableData : public Singleton<TurntableData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[TurntableData]:Attempt to create singleton twice!";
  // The draws waiting; a negative count reads as 0.
  int CheckTips() const { return tips_; }
  void SetTipsCount(int n) { tips_ = n < 0 ? 0 : n; }

 private:
  int tips_ = 0;
};
