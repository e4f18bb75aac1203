#pragma once
// The merge celebration's table CombineServerCfg, as far as its pages read it.
#include <cstdint>
#include <optional>
#include <string>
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

// A rank row of the recharge ranking: its places, the least recharge of its own (diamonds) and
// its bands by open-server day.
struct CombineRankRow {
  int from = 0;
  int to = 0;
  std::optional<int> needMinValue;
  CombineRewardRow bands;
};

struct CombineServerCfgView {
  std::vector<CombineRewardRow> login;        // loginCfg.Awards
  int gold = 0;                               // ConRechargeConfig.Gold
  std::vector<CombineRewardRow> charge;       // ConRechargeConfig.Rewards
  int shop_id = 0;                            // shop.shopId
  int recharge_need_min = 0;                  // RechargeRank.needMinValue (diamonds)
  std::vector<CombineRankRow> recharge_rank;  // RechargeRank.Awards
  std::vector<int> red_packets;               // GuildSiegeRedPacket.awards[].count, by siege day
};

// The honour ranking's table (CombineCompeteHonorRankAwardConfig.activityRank).
struct CombineHonourStageRow {
  int point = 0;
  CombineRewardRow bands;
};
struct CombineHonourCfgView {
  std::string rankLimit;                   // shown as the table writes it
  std::vector<CombineRankRow> rankAwards;  // places by `cond`, bands by `openServerDay`
  std::vector<CombineHonourStageRow> stageAwards;
};
const CombineHonourCfgView& GetCombineHonourCfg();

// The treasure-hunt reward bands (CombineDreamConfig), in table order.
const CombineRewardRow& GetCombineDreamCfg();

// One goods row of the mystical shop's refresh library.
struct CombineMysticalGoods {
  int id = 0;
  int count = 0;
  int bind = 0;
  std::int64_t price = 0;  // delItem.count
  int buyNumLimit = 0;     // 0 or less: no count shown, not sold here
  friend bool operator==(const CombineMysticalGoods&, const CombineMysticalGoods&) = default;
};
inline constexpr const char* kCombineMysticalShopLib = "item/refreshLib/CombineServerMysticalShopConfig";
// Sub-list `sub` (from 1) of the library; nothing for a sub-list the table lacks.
std::optional<std::vector<CombineMysticalGoods>> CombineMysticalSubList(int sub);

// Read once per loaded table; empty (logged once) when it is missing.
const CombineServerCfgView& GetCombineServerCfg();

// The last band of the row that holds the open-server day; nothing when none does.
const CombineBand* PickBand(const CombineRewardRow& row, int open_day);
// Row n (from 1) of a table list; nothing past its end, logged once per `site`.
const CombineRewardRow* RowAt(const std::vector<CombineRewardRow>& rows, int n, const char* site);
