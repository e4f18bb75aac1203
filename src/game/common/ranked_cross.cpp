/*
 * Turns a rank table's JSON rows into reward tiers and writes a tier's rank range as text. Tiers
 * keep the table's order.
 */
#include "game/common/ranked_cross.h"

#include <nlohmann/json.hpp>
#include <string>

#include "config/server_tables.h"
#include "engine/log.h"
#include "game/common/award_rows.h"

std::vector<RankTier> ReadRankTiers(const nlohmann::json& list, std::string_view what, bool nested) {
  std::vector<RankTier> tiers;
  // A value that is no array gives an empty result without a log line.
  if (!list.is_array()) return tiers;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const nlohmann::json& row = list[i];
    const auto cond = row.is_object() && row.contains("cond") ? ReadIntPair(row["cond"]) : std::nullopt;
    if (!cond) {
      // The logged row number counts from 1, so index 0 reads as row 1.
      ErrorLog("[RankTiers] ", what, " row ", i + 1, " has no [first, last] cond");
      continue;
    }
    RankTier t{cond->first, cond->second, {}};
    // A row without awards still becomes a tier, with an empty list, so its rank range is kept.
    if (auto a = row.find("awards"); a != row.end()) {
      if (!nested) {
        t.awards = ReadAwardRecords(*a, what);
      } else if (a->is_array() && !a->empty() && (*a)[0].is_object() && (*a)[0].contains("award")) {
        t.awards = ReadAwardRecords((*a)[0]["award"], what);
      }
    }
    tiers.push_back(std::move(t));
  }
  return tiers;
}

std::string TierRangeText(const RankTier& tier) {
  if (tier.first == tier.last) return std::to_string(tier.first);
  return std::to_string(tier.first) + "-" + std::to_string(tier.last);
}
