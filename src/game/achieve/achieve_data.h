#pragma once
// The achievement model as far as the login road and the resource package need it: the
// finish and reward flags per achievement id, and an achievement's award list.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/singleton_slot.h"

struct AchieveAwardState {
  int finish = 0;
  int reward = 0;
  bool operator==(const AchieveAwardState&) const = default;
};

struct AchieveAward {
  int id = 0;
  int count = 0;
  std::optional<int> bind;
};

struct AchieveCond {
  int eventId = 0;
  int count = 0;
};

struct AchieveConfig {
  std::vector<AchieveAward> awards;
  std::string name;  // rich text
  std::vector<AchieveCond> conds;
  std::optional<int> icon;
};

// One stage of the limited tasks as `clientShow` of LimitTaskConfig gives it: the open-server
// day it opens on and the tasks it shows.
struct LimitTaskStageCfg {
  int openDay = 0;
  std::vector<int> tasks;
};

// An achievement of a group as a list shows it.
struct AchieveEntry {
  int id = 0;
  AchieveAwardState state;
  int parent = 0;
  int group = 0;  // its group of AchieveGroupCfg, from 1
};

// A group of AchieveGroupCfg: its achievements and the rebirth circle and level it opens at.
struct AchieveGroupCfg {
  int circle = 0;
  int level = 0;
  std::vector<int> achieves;
};

class AchieveData : public Singleton<AchieveData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[AchieveData]:Attempt to create singleton twice!";
  // The anti-addiction achievement.
  static constexpr int FcmAchievenID = 749;

  // Replaces every state by the packed words: word w (from 1) holds ids 4(w-1)..4(w-1)+3, two
  // bits each (finish, reward), only its low byte read.
  void SetRewardFlags(const std::vector<std::uint32_t>& words);
  void SetEventCounts(std::map<int, int> counts) { event_counts_ = std::move(counts); }
  void SetFinish(int achieve_id);
  void SetReward(int achieve_id, int result);

  // {0, 0} for an id without data.
  AchieveAwardState GetAwardState(int achieve_id) const;
  int GetAchieveFinishCount(int event_id) const;

  // "achieve/achieves/achieve<id>" of the server tables, its first entry; nothing (one log
  // line) when the id has no table.
  static std::optional<AchieveConfig> GetAchieveConfig(int achieve_id);

  // ---- groups ----
  // Group n of AchieveGroupCfg (from 1); nothing for an unknown group.
  static std::optional<AchieveGroupCfg> GetGroupCfg(int group);
  static int GetGroupCount();
  // The achievement's parent (0 for none), from its configuration's `parentId`.
  static int GetParentId(int achieve_id);
  // Whether the role's circle and level reach the group's.
  static bool IsGroupOpen(const AchieveGroupCfg& group);
  // Per group: 1 when it holds a finished, unclaimed achievement whose parent (if any) is
  // finished, else 0; only groups whose every achievement has a server state and that the role
  // has reached get an entry.
  std::map<int, int> GetMinIndexT() const;
  // The group's achievements to show: without a parent or with a finished one; unclaimed before
  // claimed, finished before unfinished, then by id.
  std::vector<AchieveEntry> GetAchieveListData(int group) const;

  // ---- limited tasks ----
  void SetLimitTaskStages(std::vector<LimitTaskStageCfg> stages) { limit_task_stages_ = std::move(stages); }
  // The current stage (from 1) and the reward state of each of its tasks (absent counts as 0).
  void SetLimitTaskData(int stage, std::map<int, int> reward_states);
  // {2, days until the next stage opens} while the current stage is not the last, every task it
  // shows has left reward state 0 and the open-server day is before the next stage's day.
  std::optional<std::pair<int, int>> GetLimitTaskNxtShowTime() const;
  bool IsLimitTaskNowMaxStage() const;

 private:
  // The groups with each achievement's parent, read from the tables on first use.
  struct Groups {
    std::vector<std::optional<AchieveGroupCfg>> groups;  // position g - 1; empty for a bad row
    std::map<int, int> parents;
  };
  const Groups& ParsedGroups() const;

  std::map<int, AchieveAwardState> states_;
  mutable std::optional<Groups> groups_;
  std::map<int, int> event_counts_;
  std::vector<LimitTaskStageCfg> limit_task_stages_;
  int limit_task_stage_ = 1;
  std::map<int, int> limit_task_rewards_;
};
