#pragma once
// The boss model, as far as the way-to-get rows and the HUD ask it: which page of the boss window
// holds a boss, the boss the window opens on, the monster records and the activity bosses'
// killed states.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/table.h"
#include "runtime/singleton_slot.h"

// A field boss alive now.
struct CanKillBossRow {
  int scene_id = 0;
  int boss_id = 0;
};

// One boss of an activity's boss panel.
struct ActivityBossRow {
  int boss_id = 0;
  int pos = 0;
  std::string content;
  int level = 1;          // from the monster record
  int time = 0;           // the seconds as last sent
  double remaintime = 0;  // server time of the boss's coming
  double now_time = 0;    // client clock at storing; the map writes it too
};

// A floor of the sprite-boss table; `idx` is the floor's list position.
struct SpriteBossFloorCfg {
  int idx = 0;
  int boss_id = 0;
};

class BossData : public Singleton<BossData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[BossData]:Attempt to create singleton twice!";
  static constexpr int kBossKilled = 2;

  // boss_rare when the boss's hunt-table row is on page 1, boss_rare2 otherwise (also for a boss
  // the table does not hold).
  int GetBossPage(int boss_id) const;
  void SetOpenBossViewByBossId(int boss_id) { open_boss_id = boss_id; }
  std::optional<int> GetOpenBossId() const { return open_boss_id; }

  // The monster record of "monster/MonsterClass/<id>", cached for the run by the configuration
  // loader; nothing when the table does not exist (a miss is asked again next time).
  static TablePtr GetMosterCfg(int monster_id);

  // The sprite-boss floor holding that boss; nothing for any other boss.
  static std::optional<SpriteBossFloorCfg> GetOneSpriteBossCfgByBossId(int boss_id);

  // Activity id -> (boss index -> state).
  void SetAllActivityBossState(std::map<int, std::map<int, int>> table) { activity_boss_state_t = std::move(table); }
  void SetOneActivityBossState(int activity_id, int boss_index, int state) {
    activity_boss_state_t[activity_id][boss_index] = state;
  }
  // Any boss of the activity killed; false for an activity the server never named.
  bool IsActivityBossKilled(int activity_id) const;

  // Daily limit counter 1 (free revives): (uses left today, daily maximum); (0, 0) before the
  // server's first count.
  void SetFuHuoLimitTime(int maxnum, int sy_num) {
    fuhuo_total_time = maxnum;
    fuhuo_limit_time = sy_num;
  }
  std::pair<int, int> GetFuhuoTime() const { return {fuhuo_limit_time, fuhuo_total_time}; }

  // Daily limit counter 24 (recycle reward claims): (daily maximum, uses left); (0, 0) before the
  // server's first count.
  void SetRecycleGetRewardTime(int maxnum, int sy_num) {
    recycleGetRewardMaxNum = maxnum;
    recycleGetRewardSyNum = sy_num;
  }
  std::pair<int, int> GetRecycleGetRewardTime() const { return {recycleGetRewardMaxNum, recycleGetRewardSyNum}; }

  // Daily limit counter 26 (normal soul-return summons), replaced whole by each count; both 0
  // before the first.
  struct DailyTimes {
    int maxnum = 0;
    int sy_num = 0;
  };
  void SetHuanHunTimes(int maxnum, int sy_num) { HuanHunTimes = DailyTimes{maxnum, sy_num}; }
  DailyTimes GetHuanHunTimes() const { return HuanHunTimes; }

  // The field bosses alive now, replaced whole by each report; empty before the first.
  void SetCanKillBoss(std::vector<CanKillBossRow> rows) { boss_can_kill = std::move(rows); }
  const std::vector<CanKillBossRow>& GetCanKillBoss() const { return boss_can_kill; }

  // The activity boss panel's rows, sorted by coming time and then level; empty before the first
  // panel. An update changes the rows of its (pos, boss id) only.
  void SetOpenCommonActivityData(int activity_id, std::string title, double activity_time,
                                 std::vector<ActivityBossRow> rows);
  void SetUpdateContent(int pos, int boss_id, std::string content, int remaintime);
  std::vector<ActivityBossRow>& GetContent() { return content_list; }
  int GetActivityId() const { return activity_id; }

  // Boss id -> page of the first hunt table; the boss feature fills it.
  std::map<int, int> hunt_boss_page;
  std::optional<int> open_boss_id;
  std::map<int, std::map<int, int>> activity_boss_state_t;
  std::vector<CanKillBossRow> boss_can_kill;
  std::vector<ActivityBossRow> content_list;
  int activity_id = 0;
  std::string title;
  double activity_time = 0;
  int fuhuo_limit_time = 0;
  int fuhuo_total_time = 0;
  int recycleGetRewardMaxNum = 0;
  int recycleGetRewardSyNum = 0;
  DailyTimes HuanHunTimes;
};
