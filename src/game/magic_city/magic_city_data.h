#pragma once
// The void trial's floor ranking as the server last sent it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/server_tables.h"
#include "game/common/common_struct.h"

struct MagicCityRankRow {
  int rank = 0;
  std::string player_name;  // valid UTF-8, not escaped
  int prof = 0;
  std::int64_t score = 0;
  std::vector<AwardRecord> awards;
};

// The void trial's offer: the shop item id, the item and its gold price.
struct XuKongOffer {
  int id = 0;
  int item = 0;
  std::optional<int> price;
};

// A floor's extra rewards: the award lists by extra-reward index, index 1 first.
struct MagicCityRewardInfo {
  int layer = 0;
  std::vector<std::vector<ServerAward>> child;
};

class MagicCityData {
 public:
  // MagicCityRewardCfg, the floors' extra rewards in table order; a row without a whole-number
  // `layer` is skipped and an award that is not one is dropped (each logged once).
  static std::vector<MagicCityRewardInfo> GetRewardInfo();
  // MagicCityStarCfg, page -> {time, star_percent[3], star_limits[3]}: the magic city's total
  // seconds, where its three stars stand on the time bar (0 to 1), and the seconds left each
  // star needs. Without a row: no time (the panel counts 1), stars at 0, no star earned.
  static std::array<double, 3> GetStarPercent(int page);
  static double GetTime(int page);
  static int GetstarNum(int page, double seconds_left);
  // SpaceTrialCfg.buyItem {id, item, price: [{price}]}; nothing without the row (logged once).
  static std::optional<XuKongOffer> GetBuyItem();
  void SetRankingList(std::vector<MagicCityRankRow> rows, int my_rank, std::int64_t my_score) {
    rows_ = std::move(rows);
    my_rank_ = my_rank;
    my_score_ = my_score;
  }
  const std::vector<MagicCityRankRow>& GetRankingList() const { return rows_; }
  int GetMyRank() const { return my_rank_; }
  std::int64_t GetMyScore() const { return my_score_; }

 private:
  std::vector<MagicCityRankRow> rows_;
  int my_rank_ = 0;
  std::int64_t my_score_ = 0;
};
