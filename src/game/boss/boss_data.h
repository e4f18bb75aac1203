#pragma once
// The boss model, as far as the way-to-get rows ask it: which page of the boss window holds a
// boss, and the boss the window opens on.
#include <map>
#include <optional>

#include "runtime/singleton_slot.h"

class BossData : public Singleton<BossData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[BossData]:Attempt to create singleton twice!";

  // boss_rare when the boss's hunt-table row is on page 1, boss_rare2 otherwise (also for a boss
  // the table does not hold).
  int GetBossPage(int boss_id) const;
  void SetOpenBossViewByBossId(int boss_id) { open_boss_id = boss_id; }
  std::optional<int> GetOpenBossId() const { return open_boss_id; }

  // Boss id -> page of the first hunt table; the boss feature fills it.
  std::map<int, int> hunt_boss_page;
  std::optional<int> open_boss_id;
};
