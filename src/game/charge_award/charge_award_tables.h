#pragma once
// The rows of the recharge tables the welfare model and pages read, with defaults; a row that
// is not an object is skipped.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/common/common_struct.h"

namespace charge_award {

inline constexpr std::string_view kDaysTable = "ChargeDaysConfig";
inline constexpr std::string_view kTotalTable = "TotalChargeConfig";
// Cumulative awards 1-3 are the first-charge tiers.
inline constexpr int kFirstChargeTiers = 3;

struct ChargeDayAward {
  int idx = 0;  // the award number (its position when the row gives none)
  int chargeDays = 0;
  std::vector<AwardRecord> awards;
};

struct CumulativeAward {
  int idx = 0;
  std::int64_t totalCharge = 0;
  std::vector<AwardRecord> awards;
};

// `chargeDayAwards` in table order.
std::vector<ChargeDayAward> ChargeDayAwards();
// `dailyAwards[n]` (1: the bag can still grow, 2: it is full); empty when missing.
std::vector<AwardRecord> DailyAwards(int n);
// `chargeLimit` of the first `dayCond` row whose last count is at least `charge_days`.
std::optional<std::int64_t> DayChargeLimit(int charge_days);
// The entries of `totalChargeAwards` above the first-charge tiers, in table order.
std::vector<CumulativeAward> CumulativeAwards();
// Of a list of day-range entries {`cond` {first, last}, `award`}: the award of the last entry
// whose range holds the open-server day; empty when none does.
std::vector<AwardRecord> DayRangeAwards(const nlohmann::json& entries, int open_day, std::string_view what);

}  // namespace charge_award
