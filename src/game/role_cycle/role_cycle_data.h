#pragma once
// The activity sprite's tables: level names, the soul each level costs and its attributes per
// profession, from ReincarnationCfg. The level and soul themselves are role attributes.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/server_tables.h"
#include "game/common/common_struct.h"

class RoleCycleData {
 public:
  static constexpr int kDefaultStepNum = 10;

  // Levels in one step; the default when the table gives none or a non-positive one.
  static int GetStepNum();
  // The role's profession's attributes of every level, indexed by level (from 0).
  static std::vector<std::vector<AttrRecord>> GetCycleAttrAddCfgByProf();
  // The level's name; empty for a level the table lacks.
  static std::string GetCycleName(int level);
  // The cost of reaching the level; nothing beyond the top (or for a level without a cost).
  static std::optional<std::vector<ServerConsume>> GetCycleUpgradeConsumCfg(int level);
  // Whether a sprite at `level` with `soul` may be raised: a next cost exists and the soul
  // reaches its first count (a cost of 0 or less is reached at once).
  static bool CanUpgrade(std::int64_t level, std::int64_t soul);
  static bool CanUpgradeRole();
};
