#pragma once
// What display code works out from numbers a server or a table sent: computed in 64 bits and
// clamped to what a window can show, so a value at either end never overflows on its way to a
// text, a bar or a lookup.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "runtime/saturating.h"

// Seconds from `now` to `end`; 0 once the end has passed.
inline std::int64_t SecondsUntil(std::int64_t end, std::int64_t now) {
  return std::max<std::int64_t>(SaturatingSub(end, now), 0);
}

// a + b of two counts, at int's ends when it passes them.
inline int CountSum(std::int64_t a, std::int64_t b) { return SaturatingInt(SaturatingAdd(a, b)); }

// a - b of two counts, at int's ends when it passes them; may be below 0.
inline int CountDiff(std::int64_t a, std::int64_t b) { return SaturatingInt(SaturatingSub(a, b)); }

// What is left of `total` once `used` is taken: never below 0.
inline int CountLeft(std::int64_t total, std::int64_t used) { return std::max(CountDiff(total, used), 0); }

// How far `have` falls short of `need` (money, points): 0 once reached, kept in 64 bits.
inline std::int64_t Shortfall(std::int64_t need, std::int64_t have) {
  return std::max<std::int64_t>(SaturatingSub(need, have), 0);
}

// The percent a bar shows for `have` of `need`: 0 to 100; a need of 0 or less counts as reached.
inline double FillPercent(std::int64_t have, std::int64_t need) {
  if (need <= 0) return 100;
  return std::clamp(static_cast<double>(have) / static_cast<double>(need) * 100, 0.0, 100.0);
}

// The same in whole percent, rounded down.
inline int WholePercent(std::int64_t have, std::int64_t need) {
  if (need <= 0) return 100;
  if (have <= 0) return 0;
  if (have >= need) return 100;
  // Below the need the exact percent is below 100; the double may only round up to it.
  const double p = std::floor(static_cast<double>(have) * 100.0 / static_cast<double>(need));
  return static_cast<int>(std::clamp(p, 0.0, 99.0));
}

// `count` units at `price` each, at the 64-bit ends when it passes them.
inline std::int64_t TotalPrice(std::int64_t count, std::int64_t price) { return SaturatingMul(count, price); }

// The 1-based day `day` falls on when day `first` is day 1, at int's ends.
inline int DayIndex(std::int64_t day, std::int64_t first) {
  return SaturatingInt(SaturatingAdd(SaturatingSub(day, first), 1));
}

// The level or step `k` after `n`; nothing past int's top, where no table has a row.
inline std::optional<int> LevelAhead(int n, int k) {
  const std::int64_t next = std::int64_t{n} + k;
  if (next > std::numeric_limits<int>::max() || next < std::numeric_limits<int>::min()) return std::nullopt;
  return static_cast<int>(next);
}

inline std::optional<int> NextLevel(int n) { return LevelAhead(n, 1); }
