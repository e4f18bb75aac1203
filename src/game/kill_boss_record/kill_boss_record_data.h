#pragma once
// The boss kill record: which kill-task rewards were fetched, the task lists and altar bosses of
// the wipe-boss table, and the three red-dot counts.
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "config/server_tables.h"
#include "runtime/singleton_slot.h"

// A devil-altar boss of the wipe-boss table.
struct WipeAltarBoss {
  int idx = 0;
  int zhanli = 0;
  std::optional<ServerConsume> cost;  // the first consume of its teleCond
  int afterOpenServerDay = 0;
  struct Monster {
    int monsterId = 0;
    std::pair<int, int> openServerDayRange{0, 0};
  };
  std::optional<std::vector<Monster>> monsters;  // nothing: the boss cannot be entered
};

struct WipeBossCfg {
  std::pair<int, int> OpenLevel{0, 0};  // (rebirth circle, level)
  int OpenDay = 0;
  std::vector<int> daily;     // tasklist[1]
  std::vector<int> all_life;  // tasklist[2]
  std::vector<WipeAltarBoss> boss;
  std::vector<std::vector<ServerAward>> showawards;  // one list per altar slot
};

class KillBossRecordData : public Singleton<KillBossRecordData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[KillBossRecordData]:Attempt to create singleton twice!";
  static constexpr int kAltarItemId = 3002;
  static constexpr int kFetched = 2;
  static constexpr int kNotFetched = 1;

  // The table as read now; a missing table reads as empty lists.
  static WipeBossCfg GetCfg();
  static std::vector<int> GetDailyTaskDataList() { return GetCfg().daily; }
  static std::vector<int> GetAllLifeTaskDataList() { return GetCfg().all_life; }
  // Whether the task is offered on a server of that age; a task without an open row always is.
  static bool IsTaskOffered(int task_id, int open_day, int merge_day);
  static std::optional<int> GetTaskImgId(int task_id);

  void SetKillBossTaskState(const std::vector<int>& fetched);
  void SetKillBossTaskStateOne(int task_id, int state);
  const std::map<int, bool>& GetKillBossTaskState() const { return already_get_reward_list; }
  bool IsFetched(int task_id) const { return already_get_reward_list.count(task_id) > 0; }

  int CheckDailyKillBossRemind() const { return CheckTaskRemind(GetDailyTaskDataList()); }
  int CheckAllLifeKillBossRemind() const { return CheckTaskRemind(GetAllLifeTaskDataList()); }
  int CheckDevilAltarRemind() const;

 private:
  static int CheckTaskRemind(const std::vector<int>& list);
  std::map<int, bool> already_get_reward_list;
};
