#pragma once
// The finish-now price of the national-day builds: minMoney per started minute of what is left.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "runtime/saturating.h"

namespace national {

// Nothing once the time is over.
inline std::int64_t MinutePrice(const nlohmann::json* row, double left) {
  if (!row || !(left > 0)) return 0;
  const double minutes = std::ceil(std::min(left, 9.0e15) / 60.0);
  return SaturatingMul(bs_cfg::Int(row, "minMoney"), static_cast<std::int64_t>(minutes));
}

}  // namespace national
