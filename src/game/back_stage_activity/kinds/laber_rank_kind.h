#pragma once
// The labour-day paid rankings (recharge and spend): each replaced whole by the next act data,
// neither cleared when its act closes.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsLaberRankKind : public ActKindBase {
 public:
  explicit BsLaberRankKind(BackStageActivityData& /*model*/) {}

  struct LaberRankEntry {
    int rank = 0;
    std::string name;  // valid UTF-8; escape before rich text
    std::int64_t money = 0;
  };
  struct LaberRankState {
    std::int64_t cur_money = 0;
    int my_rank = 0;  // 0: not ranked
    std::vector<LaberRankEntry> rank_list;
  };
  void SetLaberFuFei_Charge(const BsLaberRankData& d);
  void SetLaberFuFei_Cost(const BsLaberRankData& d);
  const std::optional<LaberRankState>& GetLaberFuFeiChargeData() const { return laberFuFei_Charge_data; }
  const std::optional<LaberRankState>& GetLaberFuFeiCostData() const { return laberFuFei_cost_data; }

 private:
  static LaberRankState ReadLaberRank(const BsLaberRankData& d);
  std::optional<LaberRankState> laberFuFei_Charge_data;
  std::optional<LaberRankState> laberFuFei_cost_data;
};
