#pragma once
// The two-team melee's model: the state and reward state, and the rank list with the winning
// team's entries and every other team's, each list holding places in the one rank list.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/singleton_slot.h"

struct ManyPeoplePkInfo {
  int activityState = 0;
  int rewardSate = 0;  // 1 claimable, 2 claimed
};
struct ManyPeoplePkRankEntry {
  std::string roleName;
  int teamNum = 0;
  int killNum = 0;
  int mineralNum = 0;
  std::int64_t scoreNum = 0;
  bool isWin = false;
};
struct ManyPeoplePkRankInfo {
  std::vector<ManyPeoplePkRankEntry> rankData;
  int winTeamID = 0;
  int myIndex = -1;  // 1 in the winning list, 2 in the other, -1 absent
};

class ManyPeoplePkData : public Singleton<ManyPeoplePkData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ManyPeoplePkData] Attemp to create a singleton twice !";
  static constexpr int kRewardState = 3;

  void SetManyPeoplePkInfo(int state, int reward_state) { manyPeoplePkInfo = ManyPeoplePkInfo{state, reward_state}; }
  const std::optional<ManyPeoplePkInfo>& GetManyPeoplePkInfo() const { return manyPeoplePkInfo; }
  // Marks each entry won or lost and finds the player by name (the last match wins).
  void SetManyPeoplePkRankInfo(std::vector<ManyPeoplePkRankEntry> list, int win_team, std::string_view my_name);
  const std::optional<ManyPeoplePkRankInfo>& GetManyPeoplePkRankInfo() const { return manyPeoplePkRankInfo; }
  // Places (from 0) in the rank list; absent before the first rank message.
  const std::optional<std::vector<std::size_t>>& WinTeamRankList() const { return manyPeopleWinTeamRankList; }
  const std::optional<std::vector<std::size_t>>& LostTeamRankList() const { return manyPeopleLostTeamRankList; }
  // The team list of tab 1 (winners) or 2 (the others).
  const std::optional<std::vector<std::size_t>>& TeamList(int page) const {
    return page == 1 ? manyPeopleWinTeamRankList : manyPeopleLostTeamRankList;
  }
  bool RewardClaimable() const {
    return manyPeoplePkInfo && manyPeoplePkInfo->activityState == kRewardState && manyPeoplePkInfo->rewardSate == 1;
  }

 private:
  std::optional<ManyPeoplePkInfo> manyPeoplePkInfo;
  std::optional<ManyPeoplePkRankInfo> manyPeoplePkRankInfo;
  std::optional<std::vector<std::size_t>> manyPeopleWinTeamRankList;
  std::optional<std::vector<std::size_t>> manyPeopleLostTeamRankList;
};
