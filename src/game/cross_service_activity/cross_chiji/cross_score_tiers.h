#pragma once
// The cross sports score tiers that the battle royale, the 3v3 and the hub's sports page share:
// the rows of `Awards` of CrossEatChickenCfg, row 1 the highest. A score's tier is the first row
// whose range holds it; 0 means none.
#include <cstdint>
#include <string>
#include <vector>

#include "game/common/common_struct.h"

struct CrossScoreTier {
  std::string name;
  std::int64_t low = 0;
  std::int64_t high = 0;
  std::vector<AwardRecord> award;  // `award` of the first `awards` entry
};

namespace CrossScoreTiers {
inline constexpr const char* kTable = "CrossEatChickenCfg";

// The tiers in table order; malformed rows are skipped, logged once.
std::vector<CrossScoreTier> Read();
// 1-based row of the first tier holding the score; 0 for none.
int TierOf(const std::vector<CrossScoreTier>& tiers, std::int64_t score);
// The next threshold: tier k's is the lowest score of tier k - 1 (its own at k = 1); without a
// tier, the lowest score of the last tier. 0 for an empty table.
std::int64_t NextTarget(const std::vector<CrossScoreTier>& tiers, int tier);
// The gift painting of a tier: "cross_activity_gift_<N - i + 1>_1", "cross_activity_gift_1_2"
// for none.
std::string GiftPicture(int tier_count, int tier);
// The role's cross sports score.
std::int64_t RoleScore();
}  // namespace CrossScoreTiers
