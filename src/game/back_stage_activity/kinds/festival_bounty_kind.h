#pragma once
// The festival special bounty's boss: its spawn times, the countdown while it is dead and a data
// request when a spawn time passes.
#include <optional>
#include <vector>

#include "game/back_stage_activity/back_stage_activity_data.h"
#include "runtime/timer_quest.h"

class BsFestivalBountyKind : public ActKindBase {
 public:
  explicit BsFestivalBountyKind(BackStageActivityData& model) : model_(model) {}

  struct FestivalBountyBoss {
    int boss_id = 0;
    std::vector<ItemDataWrapper> awards;
    std::vector<int> mob_time_list;  // seconds after midnight, ascending
  };
  void SetFestivalSpecialBountyData(const BsBountyData& d);
  std::optional<FestivalBountyBoss> GetFestivalSpecialBountyData() const;
  // Seconds until the dead boss's next spawn today; nothing while alive, without configuration or
  // after the day's last spawn.
  std::optional<int> GetFestivalBountyBossReliveCd() const;
  void CheckFestivalBountyBossAlive();
  bool IsFestivalSpecialBountyNeedRemind() const { return false; }
  void ClearFestivalSpecialBountyData() { festival_special_bounty_boss_idx.reset(); }
  bool FestivalBountyTimerRunning() const;
  bool GetFestivalBountyBossAlive() const { return festival_bounty_boss_alive == 1; }
  int festival_bounty_boss_alive = 1;

 private:
  BackStageActivityData& model_;
  std::optional<int> festival_special_bounty_boss_idx;
  // The last second of the day the check looked at; a spawn between it and now is asked once.
  std::optional<int> festival_bounty_last_check;
  TimerHandle festival_bounty_timer;
};
