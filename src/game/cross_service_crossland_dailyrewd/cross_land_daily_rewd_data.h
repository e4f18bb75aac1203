#pragma once
// The cross-land daily bounty as the server told it: the target camp and its task rows, the
// standing and rank lists of the ranked cross activities, and the two bosses' hit points.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/common/common_struct.h"
#include "game/common/ranked_cross.h"
#include "runtime/singleton_slot.h"

// A task's state: 0 in progress, 1 claimable, 2 done; `boss_st` the client-clock moment
// (Status::NowTime) its monster refreshes, a past moment while it is there.
struct CrossDailyRewdTask {
  int tsk_st = 0;
  int prog_num = 0;
  double boss_st = 0;
};

// A task of CrossDailyTaskCfg.
struct CrossDailyRewdTaskCfg {
  int num = 0;
  std::vector<AwardRecord> awards;
  int addScore = 0;
};

// A monster of a camp's task lists.
struct CrossDailyRewdMonster {
  int sceneId = 0;
  int monsterId = 0;
  int x = 0;
  int y = 0;
};

// What the server sends: the target camp and one state per task.
struct CrossDailyRewdView {
  int tcmp_id = 0;
  std::string tcmp_name;
  std::vector<CrossDailyRewdTask> task_info;
};

// A task row: its table entry, its state, the target camp's monsters for it, the camp's name
// and its position from 1.
struct CrossLandDailyRewdRow {
  CrossDailyRewdTaskCfg cfg;
  CrossDailyRewdTask task_info;
  std::vector<CrossDailyRewdMonster> cmp_boss;
  std::string cmp_name;
  int idx = 0;
};

class CrossLandDailyRewdData : public Singleton<CrossLandDailyRewdData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CrossLandDailyRewdData] Attemp to create a singleton twice !";

  CrossLandDailyRewdData();

  // The camp's three monster lists (`monsters`, `smallBoss`, `boss` of `campCfg`); empty
  // lists, logged once, for a camp the table lacks.
  static std::vector<std::vector<CrossDailyRewdMonster>> CampMonsters(int camp);
  static std::vector<CrossDailyRewdTaskCfg> TaskCfg();

  // Builds one row per task of the table from the new record, in place of the old rows.
  void SetCrossLandDailyRewdViewInfo(CrossDailyRewdView info);
  // The states of a task-state message, in task order; nothing before a view info.
  void SetCrossLandDailyRewdTaskInfo(const std::vector<int>& states);
  void SetCrossLandDailyRewdRankInfo(int type, std::vector<RankedCrossEntry> list) { rankInfo[type] = std::move(list); }
  void SetCrossLandDailyRewdMyInfo(const RankMyInfo& info) { myInfo = info; }
  void SetBossInfo(std::vector<std::int64_t> hp) { boss_info_t = std::move(hp); }

  // The rows; null before the first view info.
  const std::vector<CrossLandDailyRewdRow>* GetCrossLandDailyRewdViewInfo() const {
    return view_info ? &rows_ : nullptr;
  }
  const std::optional<CrossDailyRewdView>& GetViewRecord() const { return view_info; }
  int GetTaskCnt() const { return task_cnt; }
  const std::vector<RankedCrossEntry>& GetCrossLandDailyRewdRankInfo(int type) const;
  RankMyInfo GetCrossLandDailyRewdMyInfo() const { return myInfo.value_or(RankMyInfo{}); }
  const std::vector<std::int64_t>& GetBossInfo() const { return boss_info_t; }
  // True without rows; otherwise every row done (state 2).
  bool IsAllTaskFinished() const;

 private:
  std::optional<CrossDailyRewdView> view_info;
  std::vector<CrossLandDailyRewdRow> rows_;
  std::map<int, std::vector<RankedCrossEntry>> rankInfo;
  std::optional<RankMyInfo> myInfo;
  std::vector<std::int64_t> boss_info_t;
  int task_cnt = 0;
};
