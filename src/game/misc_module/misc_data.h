#pragma once
// The timed free award's state as the server last sent it; 0 until then.
#include <cstdint>
#include <optional>

#include "runtime/singleton_slot.h"

class SCTimeFreeAwardInfoBack;

class MiscData : public Singleton<MiscData, SingletonPolicy::KeepFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[MiscData] attempt to create singleton twice!";

  void SetTimeFreeAwardInfo(const SCTimeFreeAwardInfoBack& msg);
  // Epoch seconds from which the current award can be fetched.
  std::int64_t GetTimeFreeAwardRestTime() const { return time_award_rest_time.value_or(0); }
  int GetTimeFreeAwardIndex() const { return time_award_index.value_or(0); }

  std::optional<std::int64_t> time_award_rest_time;
  std::optional<int> time_award_index;
};
