#pragma once
// The recycle-count targets the server counts, by target group, and the object table's entry
// each one reads (title, goal, reward).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/common_struct.h"
#include "runtime/singleton_slot.h"

struct TargetRecordData {
  int funId = 0;
  int targetId = 0;
  int index = 0;
  std::int64_t num = 0;
  int state = 0;  // 0 until the reward is fetched
  friend bool operator==(const TargetRecordData&, const TargetRecordData&) = default;
};

// Entry `index` of the objects of row `targetId` of the object table.
struct TargetEntry {
  std::string name;  // rich text
  std::int64_t maxCount = 0;
  std::vector<AwardRecord> awards;
};

class JuXinTaiData : public Singleton<JuXinTaiData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[JuXinTaiData]:Attempt to create singleton twice!";
  static constexpr std::string_view kObjectTable = "item/CommonObjectConfig";
  static constexpr int kRecycleGroup = 1;

  JuXinTaiData() = default;
  JuXinTaiData(const JuXinTaiData&) = delete;
  JuXinTaiData& operator=(const JuXinTaiData&) = delete;

  // Replaces the lists of the groups given; other groups keep theirs.
  void SetJuXinTaiData(const std::map<int, std::vector<TargetRecordData>>& data_arr);
  // The group's records; before any, targets 1 to 3 of row 1 at 0.
  std::vector<TargetRecordData> GetJuXinTaiData(int group) const;
  // Nothing, logged once per address, without the table, the row or the entry.
  static std::optional<TargetEntry> GetTargetEntry(int target_id, int index);

 private:
  std::map<int, std::vector<TargetRecordData>> juXinTaiDataInfo;
};
