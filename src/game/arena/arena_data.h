#pragma once
// The arena's state as the server last sent it, the fight-restoration timer, the level
// arithmetic (step, star, level row) and the lookups in ArenaConfig.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/common/common_struct.h"
#include "runtime/event_system.h"
#include "runtime/singleton_slot.h"
#include "runtime/timer_quest.h"

class SCArenaBaseInfoIss;
class SCArenaMatchInfoIss;
class SCArenaRankInfoIss;

namespace ArenaEvent {
inline constexpr EventId<> BASE_DATA_BACK{"ARENA_BASE_DATA_BACK"};
inline constexpr EventId<> RANK_DATA_BACK{"ARENA_RANK_DATA_BACK"};
inline constexpr EventId<> FLUSH_TIME{"ARENA_FLUSH_TIME"};
}  // namespace ArenaEvent

struct ArenaBaseInfo {
  std::optional<int> rest_cnt;  // absent: nothing received yet
  std::optional<int> bought_cnt;
  int cd = 0;
  int level = 0;
  int continuous = 0;
  std::optional<double> real_cd;  // client time at which cd runs out
};

// A role as the arena shows it: attributes by OBJ_ATTR key, name and guild name.
struct ArenaRoleRecord {
  std::string name;
  std::string guild_name;
  std::map<int, std::int64_t> attrs;
  // 0 for a key the record lacks.
  std::int64_t Attr(int key) const {
    auto it = attrs.find(key);
    return it == attrs.end() ? 0 : it->second;
  }
};

struct ArenaFightAction {
  int atk_side = 0;
  int skill_id = 0;
  int skill_lv = 0;
  std::optional<std::int64_t> hp_lost;
  int atk_type = 0;
  int frozen_type = 0;
};

struct ArenaRankEntry {
  std::string name;
  int level = 0;
  int win_cnt = 0;
};

struct ArenaMyRank {
  int rank = 0;
  std::optional<int> win_cnt;
};

struct ArenaLevelRow {
  int low = 0;
  int high = 0;
  std::string StepName;
};

struct ArenaStepStar {
  int step = 1;
  int star = 0;
};

class ArenaData : public Singleton<ArenaData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ArenaData] Attemp to create a singleton twice !";
  static constexpr std::string_view kTable = "ArenaConfig";

  ArenaData() = default;
  ~ArenaData();

  void SetArenaBaseData(const SCArenaBaseInfoIss& msg);
  void SetArenaMatchData(const SCArenaMatchInfoIss& msg);
  void SetArenaRankData(const SCArenaRankInfoIss& msg);

  const ArenaBaseInfo& GetArenaBaseData() const { return arena_base_info_; }
  std::optional<double> GetArenaCntAddCd() const { return arena_base_info_.real_cd; }
  const ArenaRoleRecord& GetArenaEnemyVoData() const { return enemy_vo_; }
  std::int64_t GetEnemyAttr(int key) const { return enemy_vo_.Attr(key); }
  const std::vector<ArenaFightAction>& GetArenaFightActionList() const { return action_list_; }
  int GetWinState() const { return win_state_; }
  const std::vector<ArenaRankEntry>& GetArenaRankList() const { return arena_rank_list_; }
  const ArenaMyRank& GetMyRankInfo() const { return my_arena_rank_info_; }

  bool HaveBuyCnt() const;
  int GetBuyCost() const;
  std::vector<AwardRecord> GetFightResultAwardCfg() const;
  int GetRemindNum() const;
  bool IsTimerRunning() const { return recovery_timer_.Active(); }

  static ArenaStepStar GetStepStar(std::optional<int> level);
  // The row holding the level and its index from 1; the first row for 0 or less, the last
  // when none holds it. Nothing without rows.
  static std::optional<std::pair<ArenaLevelRow, int>> GetLevelCfg(int level);
  static std::optional<std::vector<AwardRecord>> GetStepAwardCfg(int step);
  static std::optional<std::vector<AwardRecord>> GetRankAwardCfg(int rank);
  static double HpAndMpPower();

  // Test seams: the match and the base record without a message.
  void SetMatchForTest(ArenaRoleRecord enemy, std::vector<ArenaFightAction> actions, int win_state);

 private:
  void CheckTimer();
  void TimerTick();

  ArenaBaseInfo arena_base_info_;
  ArenaRoleRecord enemy_vo_;
  std::vector<ArenaFightAction> action_list_;
  int win_state_ = 0;
  std::vector<ArenaRankEntry> arena_rank_list_;
  ArenaMyRank my_arena_rank_info_;
  TimerHandle recovery_timer_;
};
