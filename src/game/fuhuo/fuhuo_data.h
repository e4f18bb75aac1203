#pragma once
// The revive model: when the last death's countdown ends (client clock, Status::NowTime).
#include "runtime/singleton_slot.h"

class FuHuoData : public Singleton<FuHuoData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[FuHuoData]:Attempt to create singleton twice!";

  void SetCloseTime(double t) { close_time = t; }
  double GetCloseTime() const { return close_time; }

  double close_time = 0;
};
