#pragma once
// The boss model, as far as the way-to-get rows and the HUD ask it: which page of the boss window
// holds a boss, the boss the window opens on, the monster records and the activity bosses'
// killed states.
#include <cstdint>
#include <map>
#include <vector>
#include <optional>
#include <string_view>

#include "config/table.h"
#include "runtime/singleton_slot.h"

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

  // Activity id -> (boss index -> state).
  void SetAllActivityBossState(std::map<int, std::map<int, int>> table) { activity_boss_state_t = std::move(table); }
  void SetOneActivityBossState(int activity_id, int boss_index, int state) {
    activity_boss_state_t[activity_id][boss_index] = state;
  }
  // Any boss of the activity killed; false for an activity the server never named.
  bool IsActivityBossKilled(int activity_id) const;

  // The bosses alive now (the server's last list; empty before it).
  struct CanKillBossRow {
    int scene_id = 0;
    int boss_id = 0;
  };
  const std::vector<CanKillBossRow>& GetCanKillBoss() const { return can_kill_boss_; }
  void SetCanKillBoss(std::vector<CanKillBossRow> list) { can_kill_boss_ = std::move(list); }
  // The activity boss panel's rows: `remaintime` is the server time of the next refresh.
  struct ContentRow {
    int boss_id = 0;
    std::int64_t remaintime = 0;
  };
  const std::vector<ContentRow>& GetContent() const { return content_; }
  void SetContent(std::vector<ContentRow> list) { content_ = std::move(list); }

  // Boss id -> page of the first hunt table; the boss feature fills it.
  std::map<int, int> hunt_boss_page;
  std::optional<int> open_boss_id;
  std::map<int, std::map<int, int>> activity_boss_state_t;

 private:
  std::vector<CanKillBossRow> can_kill_boss_;
  std::vector<ContentRow> content_;
};
