#pragma once
// The welfare model as far as others read it: the role's online time.
#include <cstdint>
#include <optional>

#include "runtime/singleton_slot.h"

class WelfareData : public Singleton<WelfareData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[WelfareData]:Attempt to create singleton twice!";

  // Seconds online: ACTOR_ONLINE_TIME of the last main-role info plus the client seconds since;
  // 0 before the first.
  std::int64_t GetOnlineTime() const;
  // The main-role info's online seconds, taken at the client time `now`.
  void SetOnlineTime(std::int64_t online, double now);

 private:
  std::int64_t online_ = 0;
  std::optional<double> taken_at_;
};
