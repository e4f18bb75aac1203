#pragma once
// The records of the boss activities, the draws and the carnival ticket, the group orders and
// purchases and the paybacks, as the model files them and the rows show them.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/common/common_struct.h"
#include "game/common/activity_fetch_states.h"
#include "game/operate_activity/operate_activity_kinds.h"

// ---- Boss activities ----

// Where the world-cup boss stands now; `name` is absent when the scene has no descriptor.
struct WorldCupBossPlace {
  std::optional<std::string> name;
  int pos_x = 0;
  int pos_y = 0;
};

struct WorldCupBossGoods {
  int idx = 0;
  nlohmann::json consume;  // the first consume record: the price
  ItemDataWrapper award;
  int rest_cnt = 0;
};

// A row of the ancient-temple list: the count left for its boss (unknown while the spend-score
// data carries none) and the `MonsterScore` entry.
struct AcientTempleRow {
  std::optional<int> rest_cnt;
  nlohmann::json cfg;
};

// ---- Draws ----

struct PrayExtraAward {
  int buy_idx = 0;
  int awar_cnt = 0;
};

struct PrayPoolRow {
  int state = 0;
  std::int64_t buy_cnt = 0;
  int vip_lv = 0;
  int icon = 0;
  GiveGiftItem award;                // the first tree
  std::string tips;                  // the second tree
  std::vector<GiveGiftItem> awards;  // the second tree: those that fit the player
};

struct PrayTreeInfo {
  int cost_type = 0;
  nlohmann::json exchange = nlohmann::json::array();
  std::vector<GiveGiftItem> show_item_list;
  std::vector<PrayPoolRow> yb_pool_info;
  std::vector<GiveGiftItem> get_awrds_info;
  std::vector<PrayExtraAward> extra_awars_info;
};

struct CarnivalTicketData {
  int leftTime = 0;
  int btnState = 0;
  std::int64_t total = 0;
};

struct CarnivalLotteryResult {
  int type = 0;
  int index = 0;
};

// A treasure-bowl line.
struct JvBaoRecordLine {
  std::string player_name;
  std::int64_t cost_money = 0;
  std::int64_t get_money = 0;
};

// ---- Group orders and purchases ----

struct PinDanMember {
  std::int64_t role_id = 0;
  std::string player_name;
  int sex = 0;
  int is_beginner = 0;
};

struct PinDanDiscount {
  int discount = 0;
  std::int64_t disCountNum = 0;
};

struct PinDanGift {
  int gift_type = 0;
  std::string gift_name;
  std::int64_t price = 0;
  std::vector<PinDanDiscount> percent_back;
  std::vector<ItemDataWrapper> awards;
};

struct PinDanOrder {
  int gift_type = 0;
  std::int64_t dindan_id = -1;  // -1: no order
  std::vector<PinDanMember> info_list;
  std::string beginner;
  std::int64_t role_id = 0;
  bool is_self_in = false;
};

// A friend of the invite pop-up: the friend list's entry and the order it is asked into.
struct PinDanFriend {
  std::int64_t role_id = 0;
  std::string name;
  bool is_in = false;
  std::int64_t dindan_id = -1;
};

struct GroupPurchaseItem {
  int item_id = 0;
  int num = 0;
  int is_bind = 0;
  int buy_limit = 0;
  std::int64_t now_price = 0;
  std::int64_t old_price = 0;
  int idx = 0;
  int rest_buy_time = 0;  // the super group purchase's per-item count
};

struct GroupPurchaseTier {
  int state = 0;  // 0 not reached, 1 can be claimed, 2 claimed
  std::int64_t buyCnt = 0;
  int idx = 0;
  std::vector<ItemDataWrapper> awards_t;
};

struct LuckyBuyCfg {
  std::vector<std::int64_t> buy_cost_t;
  int open_award_time = 0;
  std::vector<ItemDataWrapper> group_awards;
  std::vector<std::vector<ItemDataWrapper>> daily_awards_pool;
};

// ---- Paybacks ----

struct PaybackTier {
  std::int64_t rechargeLimitNum = 0;
  double awardFactor = 0;
  std::string desc;
};
