#pragma once
// The achievement model: the server's finish and claim state per achievement id, its event
// counters, the definitions probed once from id 0, the per-group lists with their flags and red
// dots, the medal computations, and the limited-task stages that live beside the states.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "config/table.h"
#include "game/common/common_struct.h"
#include "game/compose/compose_data.h"
#include "runtime/singleton_slot.h"
#include "runtime/timer_quest.h"

struct AchieveAwardState {
  int finish = 0;
  int reward = 0;
  bool operator==(const AchieveAwardState&) const = default;
};

struct AchieveAward {
  int id = 0;
  int count = 0;
  std::optional<int> bind;
  int type = 0;  // 0 an item of id `id`; otherwise a currency shown through its virtual item
};

struct AchieveCond {
  int eventId = 0;
  int count = 0;
};

// One definition file's record.
struct AchieveConfig {
  int id = 0;
  int badgeId = 0;
  bool broadcast = false;
  int circle = 0;
  int groupId = 0;
  std::optional<int> icon;
  bool isDayRefresh = false;
  bool isDefaultActive = false;
  bool isDelete = false;
  bool isMonthRefresh = false;
  int level = 0;
  int needCondCount = 0;
  int openActiveId = 0;
  int openday = 0;
  int parent = -1;
  int showPos = 0;
  std::string name;  // rich text
  std::string desc;
  std::vector<AchieveCond> conds;
  std::vector<AchieveAward> awards;

  // The awards as the client's award records, currencies included.
  std::vector<AwardRecord> AwardRecords() const;
};

// An achievement of a group list as the window's cells read it.
struct AchieveEntry {
  int id = 0;               // index_id
  AchieveAwardState state;  // finishs, rewards
  int parent = -1;
  int group = 0;  // current_index
  std::string name;
  int limit_id = 0;
  int event_id = 0;
  int consume = 0;
  int award_1 = 0;
  int award_2 = 0;
  int need_circle = 0;  // the definition's circle and level
  int need_level = 0;
};

// The rebirth circle and level a group's entries ask for.
struct AchieveGroupNeed {
  int consume_circle = 0;
  int consume_level = 0;
  bool operator==(const AchieveGroupNeed&) const = default;
};

// A task of the limited-task table: a main task with its sub-tasks, or a special task.
struct LimitTaskCfg {
  int achieveId = 0;
  std::vector<int> subTask;  // achievement ids
};

struct LimitTaskStageCfg {
  int stage = 0;
  int openDay = 0;
  std::vector<LimitTaskCfg> mainTask;
  std::vector<int> createTime;  // days from the stage start; all but the last bound its window
  int taskCnt = 0;
};

struct LimitTaskTable {
  std::vector<LimitTaskStageCfg> clientShow;
  std::vector<int> specialShow;  // the first is the final special task
};

class AchieveData : public Singleton<AchieveData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[AchieveData]:Attempt to create singleton twice!";
  // The anti-addiction achievement.
  static constexpr int FcmAchievenID = 749;
  // The probe bound before the probe.
  static constexpr int kProbeBound = 1000;
  static constexpr int kMainTasks = 8;
  static constexpr int kLimitTaskLevel = 150;

  using DefinitionReader = std::function<std::optional<AchieveConfig>(int id)>;

  AchieveData();
  ~AchieveData();

  // The definition file of an id; nothing for a missing file, a malformed one logs its path.
  static std::optional<AchieveConfig> ReadAchieveConfig(int achieve_id);
  // Where definitions come from (tests and benchmarks give their own); before the first state.
  void SetDefinitionReader(DefinitionReader reader) {
    reader_ = std::move(reader);
    defs_.clear();
  }
  // The limited-task table (read from LimitTaskConfig at construction).
  void SetLimitTaskTable(LimitTaskTable table);
  static LimitTaskTable ReadLimitTaskTable();

  // ---- messages ----
  // The full state: words of four achievements each, and every event counter.
  void SetAchieveData(const std::vector<std::uint32_t>& words, const std::map<int, int>& counts);
  void SetSuccessData(int achieve_id, int badge_id);
  void SetFinishCount(int event_id, int count);
  // An accepted claim (result not 0).
  void SetRewardResultData(int achieve_id, int result);
  void SetBadgeList(std::vector<int> list) { badge_list_ = std::move(list); }

  // Plain setters for features' tests that fake a state without the messages.
  void SetFinish(int achieve_id) { states_[achieve_id].finish = 1; }
  void SetReward(int achieve_id, int result) { states_[achieve_id].reward = result; }
  void SetEventCounts(std::map<int, int> counts) { event_counts_ = std::move(counts); }

  // ---- queries ----
  // {0, 0} for an id without data; stores nothing.
  AchieveAwardState GetAwardState(int achieve_id) const;
  int GetAchieveFinishCount(int event_id) const;
  // The definition of an id: from the model's typed copy when there is a model, else the file.
  static std::optional<AchieveConfig> GetAchieveConfig(int achieve_id);
  // The same without a copy; null when absent.
  const AchieveConfig* FindConfig(int achieve_id) const;
  int GetMaxAcheve() const { return max_acheve_; }
  int GetGroup() const { return group_count_; }
  bool IsInit() const { return is_init_; }

  // The visible entries of group g in display order.
  std::vector<AchieveEntry> GetAchieveListData(int group) const;
  // Group -> flag (1 with something to claim); the unlocked groups up to the first gap.
  const std::map<int, int>& GetMinIndexT() const { return data_index_tab_; }
  int GetMinIndex(int group) const;
  int GroupFlag(int group) const { return GetMinIndex(group) > 0 ? 1 : 0; }
  int GetSignNum(int group) const;
  int GetAllGetReward(int group) const;
  AchieveGroupNeed GetCurGroupIdNeedCircle(int group) const;
  // The number of unlocked groups: those with a flag from group 1 up to the first gap.
  int GetUnlockedGroupCount() const;
  // The red dot of AchieveAchievement: 1 when an unlocked group has flag 1.
  int GetAchievementData() const;
  // Every group's definitions in id order.
  const std::vector<int>* GetGroupData(int group) const;
  // One flag per group 1 to 7: 1 while the group's flag is above 0 (unset reads 0).
  int GetVorlinData() const { return GroupFlag(1); }
  int GetLoadingData() const { return GroupFlag(2); }
  int GetGrowUpData() const { return GroupFlag(3); }
  int GetXYCMData() const { return GroupFlag(4); }
  int GetCopterData() const { return GroupFlag(5); }
  int GetWingData() const { return GroupFlag(6); }
  int GetStrenthenData() const { return GroupFlag(7); }
  // The names of the first nine groups, read once.
  const std::vector<std::string>& GetAchieveNameList();
  // The medal's equipment slot for the medal tab; nothing for any other tab.
  static std::optional<int> GetEquipIndex(int tab);
  // The record of the achievement event table; nothing while it is missing, as it is from the
  // shipped tables, or not a list holding its record.
  static constexpr std::string_view kEventPath = "achieve/achieves/achieveEvent1";
  static TablePtr GetAchieveEventConfig();

  // Recomputes the flags of every group from the role's level and circle.
  void SetTotalChangeData();

  // ---- medal ----
  struct StepStar {
    int step = 1;
    int star = 1;
    bool operator==(const StepStar&) const = default;
  };
  static StepStar GetStepStar(int level);
  static constexpr int kMedalType = 5;
  // The rows of EquipFurnaceCfg for a furnace type, by step.
  static std::vector<FurnaceStepCfg> GetConfigByType(int type);
  // The cost of reaching `level`: the star's entry of its step while the star is below the
  // step's entry count, else the first entry of the next step; nothing past the last row.
  static std::optional<std::vector<ComposeConsume>> GetConsume(int type, int level);
  struct EquipLevel {
    std::optional<int> level;
    int circle = 0;
  };
  // The role level and circle the item of a level's step asks for; nothing when that item has
  // no config.
  static std::optional<EquipLevel> GetEquipLevel(int level);
  // The medal's attributes at a level; empty past the table.
  static std::vector<AttrRecord> GetAttr(int level);
  // The row of a step (row 1 for 0 and below); nothing past the table.
  static std::optional<FurnaceStepCfg> GetStepStarConfig(int step);
  // The AchieveMedal red dot: 1 without a medal, or when the next level is paid for and allowed.
  static int GetMedalData();

  // ---- limited task ----
  bool IsLimitTaskNowMaxStage() const { return cur_limit_task_stage_ >= limit_task_stage_max_; }
  std::optional<std::pair<int, int>> GetLimitTaskNxtShowTime() const;
  bool IsNotFinalStageAllFetched() const;
  int GetLimitTaskRemind() const;
  std::optional<std::int64_t> GetLimitTaskEndTime() const { return limit_end_time_; }
  const std::vector<LimitTaskCfg>& GetLimitTaskShowData() const { return limit_task_show_data_; }
  const std::vector<LimitTaskCfg>* GetCurLimitMainTaskData() const;
  AchieveAwardState GetCurLimitOneMainTaskRewardFlag(int i) const;
  std::optional<int> GetLimitTaskSpecialTask(int i) const;
  bool GetLimitTaskPassDayFlag(int i) const;
  void SetLimitTaskPassDayFlag(int i);
  static std::string LimitTaskPassDayKey(std::int64_t role_id, int stage, int index);
  void SetLimitTaskStartTime(std::int64_t time);
  int GetCurLimitTaskStage() const { return cur_limit_task_stage_; }
  bool IsFinishAllMainTask() const { return finish_all_main_task_; }
  bool IsLimitTaskAchieve(int achieve_id) const { return time_limit_task_achieve_t_.contains(achieve_id); }
  // The stage computation (after full states and limited-task claims).
  void SetLimitTaskStage();
  // The one-second check.
  void CheckChangeTime();

 private:
  const AchieveConfig* Load(int id) const;
  void Probe();
  AchieveEntry MakeEntry(const AchieveConfig& cfg, int group) const;
  bool IsClaimable(const AchieveEntry& e) const;
  void ReleaseHeld(int host);
  void SetSingleIndexData(int group);
  static void SortList(std::vector<AchieveEntry>& list);
  const LimitTaskStageCfg* Stage(int stage) const;
  std::int64_t RoleId() const;

  DefinitionReader reader_;
  // Definitions by id as read (nothing for a missing one); each id read once.
  mutable std::map<int, std::optional<AchieveConfig>> defs_;

  std::map<int, AchieveAwardState> states_;
  std::map<int, int> event_counts_;
  int max_acheve_ = kProbeBound;
  int group_count_ = 0;
  std::optional<std::vector<std::string>> name_list_;
  bool is_init_ = false;
  std::map<int, int> targets_;
  std::map<int, std::vector<int>> single_group_config_;
  std::map<int, std::vector<AchieveEntry>> achieve_data_;
  std::map<int, int> total_group_;
  std::map<int, int> limit_id_;
  std::map<int, std::vector<AchieveEntry>> limit_data_;
  std::set<int> listed_;
  std::map<int, int> data_index_tab_;
  std::map<int, int> data_number_tab_;
  std::map<int, AchieveGroupNeed> bool_circle_;
  std::vector<int> badge_list_;
  int badge_id_ = 0;

  LimitTaskTable limit_table_;
  int cur_limit_task_stage_ = 0;
  int limit_task_stage_max_ = 0;
  std::optional<int> old_limit_task_stage_;
  std::vector<LimitTaskCfg> limit_task_show_data_;
  std::int64_t time_limit_task_start_time_ = 0;
  std::optional<std::int64_t> limit_end_time_;
  bool finish_all_main_task_ = false;
  TimerHandle limit_task_timer_;
  std::set<int> time_limit_task_achieve_t_;
  mutable std::map<std::string, bool> pass_day_cache_;
};
