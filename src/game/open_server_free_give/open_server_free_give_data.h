#pragma once
// The open-server free give: the table's four tracks (day awards, a target and a paid gift bag)
// and each track's state as the server last sent it. A track is absent until its first message.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/common/common_struct.h"
#include "runtime/singleton_slot.h"

struct FreeGiveKillStep {
  int day = 0;  // the activity day from which it applies
  std::int64_t killNum = 0;
  std::string condTitle;
};

struct FreeGiveGiftCfg {
  double oldRmb = 0;
  // As written: the buy pays it only when it is a whole number of yuan.
  double newRmb = 0;
  std::int64_t diamond = 0;
  std::vector<AwardRecord> award;
};

struct FreeGiveTrackCfg {
  // The first award record of each day, day 1 first (a day without one holds nothing).
  std::vector<std::optional<AwardRecord>> dailyAwards;
  double needRmb = 0;
  std::int64_t needActiveVal = 0;
  std::vector<FreeGiveKillStep> killMonCfg;
  FreeGiveGiftCfg giftCfg;
};

struct OpenServerFreeGiveConfig {
  int first_day = 0;  // openDay, both inclusive; 0/0 (no table) never shows
  int last_day = 0;
  std::map<int, FreeGiveTrackCfg> taskCfg;  // by act_type 1..4
  const FreeGiveTrackCfg* Track(int act_type) const {
    auto it = taskCfg.find(act_type);
    return it != taskCfg.end() ? &it->second : nullptr;
  }
};

// Read from "activityconfig/OpenServer/OpenServerFreeGiveConfig"; empty when missing.
const OpenServerFreeGiveConfig& GetOpenServerFreeGiveConfig();

struct FreeGiveTrackState {
  int giftbag_state = 0;  // 0 not bought, 1 bought and not fetched, 2 fetched
  std::int64_t target_count = 0;
  std::vector<int> day_award_state_list;  // day 1 first: 0 not reached, 1 fetchable, 2 fetched
};

class OpenServerFreeGiveData : public Singleton<OpenServerFreeGiveData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[OpenServerFreeGiveData] Attemp to create a singleton twice !";
  static constexpr int kTracks = 4;

  // Whether today lies inside the table's open days.
  bool IsShowServerFreeGiveIcon() const;
  // The event's day: 1 on its first open-server day.
  static int ActivityDay();
  const FreeGiveTrackState* GetOpenServerFreeGiveDataByType(int act_type) const;
  // false (nothing stored) for a track outside 1..4.
  bool SetOpenServerFreeGiveData(int act_type, FreeGiveTrackState state);
  // award_idx 0 is the gift bag, 1..7 a day; false (nothing changed) for a track that has not
  // arrived or a day its list lacks.
  bool UpdateOpenServerFreeGiveData(int act_type, int award_idx, int award_state);
  // 1 when a track holds a fetchable day or a bought bag not fetched yet.
  int CheckOpenServerFreeGiveRemind() const;
  // Whether the track has a fetchable day (the track button's dot).
  bool HasFetchableDay(int act_type) const;

 private:
  std::map<int, FreeGiveTrackState> all_data_list_;
};
