#pragma once
// Small number helpers the back-stage kind classes share.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace bs_kind {

// Counts from configuration texts and records stay inside int.
inline int ClampInt(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX)); }

// Whole seconds left, rounded up; the frame clock's sums carry float noise a whole second would
// otherwise round up over.
inline constexpr double kClockNoise = 1e-3;
inline double WholeSecondsLeft(double left) { return std::max(0.0, std::ceil(left - kClockNoise)); }

}  // namespace bs_kind
