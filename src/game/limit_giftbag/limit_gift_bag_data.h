#pragma once
// The time-limited gift offer: its end on the device clock (epoch seconds), 0 until the offer's
// message arrives.
#include <cstdint>

#include "runtime/singleton_slot.h"

class LimitGiftBagData : public Singleton<LimitGiftBagData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[LimitGiftBagData]:Attempt to create singleton twice!";

  std::int64_t rest_time = 0;
};
