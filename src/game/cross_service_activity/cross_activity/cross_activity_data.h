#pragma once
// The states of the cross-server activities from the last state list (1 = running).
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "runtime/singleton_slot.h"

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

 private:
  std::map<int, int> states_;
};
