#pragma once
// The open-server seven-day targets: the table's days of achievement targets and its point
// boxes, the player's points and each box's state as the server last sent them.
#include <map>
#include <optional>
#include <vector>

#include "game/achieve/achieve_data.h"
#include "game/common/common_struct.h"
#include "runtime/singleton_slot.h"

struct SevenTargetDayCfg {
  std::vector<int> achieveList;
  std::vector<int> telelIdList;  // by position in achieveList; 0 none
};

struct SevenTargetBoxCfg {
  int point = 0;
  std::vector<AwardRecord> award;
};

struct OpenServerSevenTargetConfig {
  int first_day = 0;  // openDay, both inclusive; 0/0 (no table) never shows
  int last_day = 0;
  std::vector<SevenTargetDayCfg> achieveCfg;  // event day 1 first
  std::vector<SevenTargetBoxCfg> pointAward;  // in rising points
};

// Read from "activityconfig/OpenServer/OpenServerSevenTargetConfig"; empty when missing.
const OpenServerSevenTargetConfig& GetOpenServerSevenTargetConfig();

// One target row of a day, as the window lists it.
struct SevenTargetRow {
  AchieveConfig config;
  AchieveAwardState state;
  int finishCount = 0;
  int index = 0;  // position in the day's achieveList, from 1
  int achieveId = 0;
  int teleId = 0;
  long long sortIndex = 0;
  // The first condition's need.
  int Need() const { return config.conds.empty() ? 0 : config.conds.front().count; }
  // Met: the server says so, or the counter reached the need.
  bool Done() const { return state.finish == 1 || finishCount >= Need(); }
};

class OpenServerSevenTargetData : public Singleton<OpenServerSevenTargetData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[OpenServerSevenTargetData] Attemp to create a singleton twice !";

  bool IsShowServerSevenTargetIcon() const;
  // The event days unlocked today: 1 on the event's first day (0 or less before it).
  static int UnlockedDays();
  static bool IsDayUnlocked(int day) { return day >= 1 && day <= UnlockedDays(); }
  const std::map<int, int>& GetAwardStateData() const { return award_data_list_; }
  std::optional<int> GetAwardStateByIdx(int index) const;
  int GetCountPoint() const { return count_point_; }
  void SetOpenServerSevenTargetData(int count_point, std::map<int, int> states);
  // false (nothing stored) for a box the table lacks.
  bool UpdateOpenServerSevenTargetData(int award_idx, int award_state);
  // 1 when an unlocked day holds a finished target not claimed, or a box is fetchable.
  int CheckOpenServerSevenTargetRemind() const;
  // Whether one of the day's targets is finished and not claimed.
  static bool DayHasClaim(int day);
  // The rows of event day `day`: claimable, then unfinished, then claimed, each in list order; a
  // target without an achievement configuration has no row.
  static std::vector<SevenTargetRow> DayRows(int day);

 private:
  int count_point_ = 0;
  std::map<int, int> award_data_list_;
};
