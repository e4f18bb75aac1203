#pragma once
// Small number helpers the back-stage kind classes share.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>

#include "game/back_stage_activity/back_stage_kinds.h"

namespace bs_kind {

// Counts from configuration texts and records stay inside int.
inline int ClampInt(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX)); }

// Whole seconds left, rounded up; the frame clock's sums carry float noise a whole second would
// otherwise round up over.
inline constexpr double kClockNoise = 1e-3;
inline double WholeSecondsLeft(double left) { return std::max(0.0, std::ceil(left - kClockNoise)); }

// Whether a tier list has a claimable tier: the group purchases' and the add-up login's dot.
inline bool AnyTierClaimable(const std::optional<std::map<int, BsTierRec>>& tiers) {
  return tiers && std::any_of(tiers->begin(), tiers->end(), [](const auto& kv) { return kv.second.state == 1; });
}

}  // namespace bs_kind
