#pragma once
// The merge celebration's table CombineServerCfg, as far as its pages read it.
#include <optional>
#include <vector>

#include "game/common/common_struct.h"

// One band of a reward row: the open-server days it holds (both ends included), its awards and,
// for a login gift, the late fetch's price (the first consume record's count).
struct CombineBand {
  int from = 0;
  int to = 0;
  std::vector<AwardRecord> awards;
  int cost = 0;
};
using CombineRewardRow = std::vector<CombineBand>;

struct CombineServerCfgView {
  std::vector<CombineRewardRow> login;   // loginCfg.Awards
  int gold = 0;                          // ConRechargeConfig.Gold
  std::vector<CombineRewardRow> charge;  // ConRechargeConfig.Rewards
  int shop_id = 0;                       // shop.shopId
};

// Read once per loaded table; empty (logged once) when it is missing.
const CombineServerCfgView& GetCombineServerCfg();

// The last band of the row that holds the open-server day; nothing when none does.
const CombineBand* PickBand(const CombineRewardRow& row, int open_day);
// Row n (from 1) of a table list; nothing past its end, logged once per `site`.
const CombineRewardRow* RowAt(const std::vector<CombineRewardRow>& rows, int n, const char* site);
