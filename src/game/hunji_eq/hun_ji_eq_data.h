#pragma once
// The eight super-soul equipment positions: their shown items and item types, the
// achievements that lead to each unlock, and the rows the super-soul window shows.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/achieve/achieve_data.h"
#include "runtime/singleton_slot.h"

// One position as its cell shows it.
struct HunJiPosRecord {
  int id = 0;                  // the shown item id
  int type = 0;                // the position's item type
  std::vector<int> achievArr;  // its achievements, in table order
  int state = 0;               // 1 unlocked
};

// One achievement row of a position.
struct HunJiAchievRow {
  AchieveConfig config;
  AchieveAwardState state;
  int finishCount = 0;
  int index = 0;  // place in achievArr, from 1
  int achieveId = 0;
  std::optional<int> teleId;  // none: no go button
  std::int64_t sortIndex = 0;
  // Finished, or its counter reached the first condition's target.
  bool IsDone() const;
  int Target() const { return config.conds.empty() ? 0 : config.conds.front().count; }
};

class HunJiEqData : public Singleton<HunJiEqData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[HunJiEqData]:Attempt to create singleton twice!";
  static constexpr std::string_view kUnlockTable = "CommonEquipUnLockConfig";

  // The item types of the eight positions, in position order.
  static constexpr std::array<int, 8> GetEqItemType() { return {92, 93, 94, 95, 96, 97, 98, 99}; }
  // The shown item ids, in position order (406 is not one).
  static constexpr std::array<int, 8> GetEqItemId() { return {401, 402, 403, 404, 405, 407, 408, 409}; }

  // The achievement ids of the item type's position; empty without a row.
  static std::vector<int> GetAchieveIds(int item_type);
  // The go button's teleport of an achievement; nothing for "" or no row.
  static std::optional<int> GetTeleId(int achieve_id);
  // Positions 1 to 8 with their unlock states read now.
  static std::vector<HunJiPosRecord> GetPositions();
  // The rows of a position, sorted: claimable first, then not finished, then claimed, each in
  // table order (only the finish flag decides the group).
  static std::vector<HunJiAchievRow> GetAchievRows(const HunJiPosRecord& pos);
  // Whether the achievement can be claimed now.
  static bool IsClaimable(int achieve_id);
};
