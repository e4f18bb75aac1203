#pragma once
// What the ranked cross activities share: the player's own standing, a reward tier of a rank
// table, and how a tier's claim control shows.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/common/common_struct.h"

// The player's standing in one activity: own rank and score, the own camp's, and a gift state
// for each (0 not reached, 1 claimable, 2 claimed). A rank of 0 is off the list.
struct RankMyInfo {
  int myRank = 0;
  std::int64_t myScore = 0;
  int giftState = 0;
  int myTeamRank = 0;
  std::int64_t myTeamScore = 0;
  int myTeamGiftState = 0;
  bool operator==(const RankMyInfo&) const = default;
};

// One row of a rank list: a role's or a camp's name and score.
struct RankedCrossEntry {
  std::string name;
  std::int64_t score = 0;
};

// Ranks first to last (both in) win `awards`.
struct RankTier {
  int first = 0;
  int last = 0;
  std::vector<AwardRecord> awards;
};

// Rank 0 (off the list) lies in no tier.
inline bool TierHolds(const RankTier& tier, int rank) { return rank > 0 && tier.first <= rank && rank <= tier.last; }

enum class ClaimShow { Disabled, Enabled, Claimed };
inline ClaimShow ClaimControl(int state) {
  if (state == 0) return ClaimShow::Disabled;
  if (state == 1) return ClaimShow::Enabled;
  return ClaimShow::Claimed;
}

// A table's tier list: rows {cond: [first, last], awards: [...]}; a malformed row is skipped with
// one log line naming `what`. With `nested` the award list is one level down (the first entry's
// `award` list), as the land war's tables keep it.
std::vector<RankTier> ReadRankTiers(const nlohmann::json& list, std::string_view what, bool nested = false);

// A tier row's range text: "4-10", or "4" when first and last agree.
std::string TierRangeText(const RankTier& tier);
