#pragma once
// Conversions the features share.
#include <cstdint>
#include <string>

#include "core/game_math.h"

#include "game/common/server_time_base.h"

class CommonDataManager {
 public:
  CommonDataManager() = delete;

  // Epoch seconds of a compact server time.
  static std::int64_t changeShortTimeToLongTime(std::int64_t short_time) { return short_time + kServerTimeBase; }
  // An amount of money or experience as the windows write it.
  static std::string ConverMoney(std::int64_t n) { return GameMath::FormatNum(n); }
};
