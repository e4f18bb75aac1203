/*
 * Reads the star drill's server table into typed rows and answers questions about the player's
 * record against them. The config is static and parsed through CachedServerTable, while the record
 * is optional until SetStarDrillData stores one. The limits for putting in and taking out both
 * come from the row of the current level.
 */
#include "game/star_drill/star_drill_data.h"

#include <algorithm>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "config/server_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "game/common/cached_table.h"

using json = nlohmann::json;

namespace {

// A show row is a list whose first element carries the range.
std::optional<std::pair<int, int>> ReadRange(const json& row) {
  if (!row.is_array() || row.empty()) return std::nullopt;
  const json* ids = FindMember(row.front(), "achieveId");
  std::optional<std::pair<int, int>> range = ids ? ReadIntPair(*ids) : std::nullopt;
  // The ends are inclusive, so a range covers at most kMaxRange ids. The subtraction is widened
  // because two distant int ends could overflow it.
  if (!range || range->first > range->second ||
      static_cast<long long>(range->second) - range->first >= StarDrillData::kMaxRange)
    return std::nullopt;
  return range;
}

std::optional<StarDiamondLevel> ReadLevel(const json& row) {
  if (!row.is_object()) return std::nullopt;
  StarDiamondLevel l;
  l.dailyAddCount = FieldInt<int>(row, "dailyAddCount").value_or(0);
  l.canTakeMinDiamond = FieldInt<int>(row, "canTakeMinDiamond").value_or(0);
  return l;
}

StarDiamondCfg ReadConfig(const json& t) {
  StarDiamondCfg c;
  if (!t.is_object()) return c;
  c.OpenLevel = FieldInt<int>(t, "OpenLevel").value_or(0);
  if (auto v = GetList1(t, "clientDailyShow"))
    c.clientDailyShow = ReadRows<std::pair<int, int>>(*v, "StarDiamondConfig clientDailyShow", ReadRange);
  if (auto v = GetList1(t, "clientShow"))
    c.clientShow = ReadRows<std::pair<int, int>>(*v, "StarDiamondConfig clientShow", ReadRange);
  if (auto v = GetList1(t, "level")) c.level = ReadRows<StarDiamondLevel>(*v, "StarDiamondConfig level", ReadLevel);
  return c;
}

}  // namespace

void StarDrillData::SetStarDrillData(const StarDrillInfo& info) {
  StarDrillInfo kept = info;
  // Works on the copy, so the caller's record stays untouched and the getters never meet a
  // negative count.
  for (int* n : {&kept.level, &kept.putNum, &kept.time, &kept.num}) {
    if (*n >= 0) continue;
    Log("[StarDrillData] negative count ", *n, " read as 0");
    *n = 0;
  }
  info_ = kept;
  GlobalEventSystem::Fire(StarDrillEvent::StarDrillDataChange);
}

const StarDiamondCfg& StarDrillData::GetConfig() {
  return CachedServerTable<StarDiamondCfg>(kTable, "[StarDrillData]", ReadConfig);
}

const StarDiamondLevel* StarDrillData::GetLevelCfg(int level) {
  const auto& rows = GetConfig().level;
  // Levels count from 1 and rows from 0: level 3 reads rows[2], while 0 or a level past the last
  // row gives null.
  if (level < 1 || static_cast<std::size_t>(level) > rows.size()) return nullptr;
  return &rows[static_cast<std::size_t>(level) - 1];
}

// No record, or one with level 0, counts as level 1.
int StarDrillData::GetLevel() const { return info_ && info_->level > 0 ? info_->level : 1; }

int StarDrillData::GetPutsLeft(int vip_extra) const {
  const StarDiamondLevel* row = GetLevelCfg(GetLevel());
  const long long daily = row ? row->dailyAddCount : 0;
  // With 5 daily puts, 2 extra and 3 used, 4 are left; with 9 used the result is clamped to 0. A
  // negative extra counts as 0, and long long keeps the sum from overflowing.
  const long long left = daily + std::max(vip_extra, 0) - (info_ ? info_->putNum : 0);
  return static_cast<int>(std::clamp<long long>(left, 0, std::numeric_limits<int>::max()));
}

bool StarDrillData::CanTakeDiamond() const {
  const StarDiamondLevel* row = GetLevelCfg(GetLevel());
  // Holding exactly the minimum is enough; without a level row nothing can be taken.
  return row && GetNum() >= row->canTakeMinDiamond;
}
