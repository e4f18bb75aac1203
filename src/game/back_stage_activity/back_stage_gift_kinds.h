#pragma once
// State records of the login, lucky-buy and gift-set kinds.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/common/common_struct.h"

// ---- Lucky buy ----

struct BsLuckyBuyCfg {
  std::vector<std::int64_t> buy_cost;  // by act day
  int award_time = 0;                  // seconds since midnight from which buying closes
  std::vector<ItemDataWrapper> special;
  std::vector<std::vector<ItemDataWrapper>> pools;
};

struct BsLuckyBuyState {
  std::optional<BsLuckyBuyCfg> cfg;
  int day = 1;
  std::int64_t all_buy_cnt = 0;
  std::int64_t my_buy_cnt = 0;
  std::int64_t today_cost = 0;
  std::optional<ItemDataWrapper> today_special;
  std::optional<std::vector<ItemDataWrapper>> today_pool;
};

// ---- Penalty shoot ----

struct BsTwelveYardRow {
  std::string name;
  int obstacle_h = 0;
  std::int64_t get_n = 0;
};

struct BsTwelveYardShootRec {
  std::int64_t awardpool_n = 0;
  int obstacle_h = 0;
  std::optional<int> ball_lv;
  std::optional<double> rest_at;  // deadline on the client clock; none for a rest_time of -1
  std::int64_t today_charge = 0;
  std::vector<BsTwelveYardRow> record_list;  // oldest first
  std::optional<int> refr_n;
  std::int64_t get_n = 0;
};

// ---- Legendary reputation ----

struct BsLegendTier {
  int idx = 0;
  int state = 0;
  std::optional<std::int64_t> gold_cond;  // absent when Gold gives none
  bool personal = true;
  std::vector<ItemDataWrapper> awards;
};

struct BsLegendRankRow {
  std::vector<ItemDataWrapper> awards;
  std::string player_name;
};

// ---- Worship tree ----

// A record row: another player's award (with a name) or one of the player's own (without).
struct BsWorshipRow {
  std::string player_name;
  int item_id = 0;
  int num = 0;
  int is_special = 0;
};

struct BsWorshipTreeRec {
  double rest_time = -1;     // a deadline on the client clock; 0 passed, -1 none
  std::set<int> shake_show;  // slots 1-10 still hanging
  std::int64_t my_worship_cnt = 0;
  std::int64_t all_worship_cnt = 0;
  int my_shake_cnt = 0;
  int used_shake_cnt = 0;
  int free_worship_cnt = 0;
  std::vector<BsWorshipRow> record_list;  // all players', oldest first
};
