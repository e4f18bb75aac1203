#pragma once
// The states of the cross-server activities from the last state list (1 = running).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/common/common_struct.h"
#include "runtime/singleton_slot.h"

// The cross-server activity the daily tips feature: its row's first activity and awards, and its
// time state (0 not today, 5 before its first window, 10 inside one, 6 between, 1 after).
struct CurCrossActivity {
  std::string name;
  int id = 0;
  int teleId = 0;
  std::vector<AwardRecord> showAwards;
  int state = 0;
};

class CrossActivityData : public Singleton<CrossActivityData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CrossActivityData]:Attempt to create singleton twice!";
  static constexpr int kRunning = 1;

  // Replaces the whole list.
  void SetActivityStateList(std::map<int, int> states) { states_ = std::move(states); }
  // 0 for an id the list lacks, and before any list.
  int GetActivityState(int cross_activity_id) const {
    auto it = states_.find(cross_activity_id);
    return it == states_.end() ? 0 : it->second;
  }

  // The boss temple map's records of the last answer; nothing before the first.
  struct BossTempleMapRecord {
    int mapInfo = 0;  // 0, or the index of a team name
    std::int64_t guild_id = 0;
  };
  std::optional<std::vector<BossTempleMapRecord>> BossTempleMapData;

  // The cross schedule is not mirrored yet: nothing is featured until something stores it.
  std::optional<CurCrossActivity> GetCurCrossActivity() const { return cur_cross_activity_; }
  void SetCurCrossActivity(std::optional<CurCrossActivity> cur) { cur_cross_activity_ = std::move(cur); }
  // Recomputes the rows' today flags once the schedule is mirrored; nothing to do before.
  void SetCrossActivityData(int /*unused*/ = 0) {}

 private:
  std::map<int, int> states_;
  std::optional<CurCrossActivity> cur_cross_activity_;
};
