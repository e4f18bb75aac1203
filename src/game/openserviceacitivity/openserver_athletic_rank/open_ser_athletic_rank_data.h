#pragma once
// The stand-alone daily athletic rank's model: one race type per open-server day, today's row of
// its own table, the ranked holders and the player's own rank and value.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/common/common_struct.h"
#include "runtime/singleton_slot.h"

class SCOpenServerDailyAthleticRankIss;

namespace OpenSerAthleticActsRankType {
inline constexpr int wing = 1, blood = 2, shield = 3, fight_soul = 4, seal_bead = 5, achievement = 6, spec_ring = 7;
}

// Race type -> row of the table; each type reads the row of its own number.
inline constexpr std::array<int, 8> OpenSerAthleticActsConfigIdx = {0, 1, 2, 3, 4, 5, 6, 7};

// Open-server day 1..7 -> the race type of that day.
inline constexpr std::array<int, 7> OpenSerAthleticActsDayToType = {
    OpenSerAthleticActsRankType::wing,       OpenSerAthleticActsRankType::blood,
    OpenSerAthleticActsRankType::shield,     OpenSerAthleticActsRankType::fight_soul,
    OpenSerAthleticActsRankType::seal_bead,  OpenSerAthleticActsRankType::spec_ring,
    OpenSerAthleticActsRankType::achievement};

struct AthleticRankReward {
  std::int64_t needMinValue = 0;
  std::vector<AwardRecord> awards;
};

// One row of OpenServerDailyRankConfig2.
struct AthleticRankDayCfg {
  std::string activityDesc;
  std::string activityLimitDesc;
  std::string activityTitle;
  int wndId = 0;
  std::vector<AthleticRankReward> Rewards;  // one per rank from 1
};

struct AthleticRankHolder {
  int rank = 0;
  std::string name;
  std::int64_t value = 0;
};

class OpenSerAthleticRankData : public Singleton<OpenSerAthleticRankData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[OpenSerAthleticRankData]:Attempt to create singleton twice!";
  static constexpr std::string_view kTable = "OpenServerDailyRankConfig2";

  OpenSerAthleticRankData();

  // The rows of the table in order; a row that is no record is skipped with a log line, and a
  // missing table gives none.
  static std::vector<AthleticRankDayCfg> ReadConfig();
  static int GetTotalDay();
  // The race type of an open-server day; nothing outside days 1..7.
  static std::optional<int> DayToType(int day);

  // Today's row again (the special ring's from day 8 on, the last row when the table is shorter),
  // rank and value back to 0.
  void InitRankData();
  void SetRankData(const SCOpenServerDailyAthleticRankIss& msg);
  const std::optional<AthleticRankDayCfg>& GetRankCfg() const { return rank_cfg; }
  int GetRankTotalNum() const;
  const std::vector<AthleticRankHolder>& GetRankingListData() const { return rank_data; }
  // (value, rank).
  std::pair<std::int64_t, int> GetMyInfo() const { return {my_value, my_rank}; }
  const AthleticRankHolder* GetOnRankInfoByRank(int rank) const;
  bool IsShowIcon() const { return false; }

 private:
  std::optional<AthleticRankDayCfg> rank_cfg;
  std::vector<AthleticRankHolder> rank_data;
  int my_rank = 0;
  std::int64_t my_value = 0;
};
