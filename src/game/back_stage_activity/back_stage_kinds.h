#pragma once
// The records the race, ranking, boss and recharge-reward state sets of the back-stage model
// keep. Positions (`idx`, days, tiers) count from 1, as the configuration lists them.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/common/activity_fetch_states.h"
#include "game/common/common_struct.h"
#include "game/operate_activity/login_award_item.h"
#include "runtime/timer_quest.h"

// ---- Races and rankings ----

struct BsSportsTier {
  int idx = 0;
  int cmd_id = 0;
  int act_id = 0;
  int state = 0;
  int rest_cnt = 0;
  int max_cnt = 0;  // -1: unlimited places
  std::string desc;
  int icon = 0;
  std::vector<ItemDataWrapper> awards;
  // Only on the top-1 tier (`mailReward` 1).
  std::optional<std::int64_t> top1_role_id;
  std::optional<std::string> top1_name;
};

struct BsSportsState {
  std::int64_t value = 0;
  std::vector<BsSportsTier> awards_info;
};

struct BsRankTier {
  std::string desc;
  int icon = 0;
  nlohmann::json cond;
  int act_id = 0;
  std::optional<std::int64_t> need_min_value;
  std::optional<std::int64_t> need_min_charge;
  std::optional<std::string> rank_des;
  std::vector<ItemDataWrapper> awards;
};

struct BsRankPlayerRec {
  int rank = 0;
  std::int64_t role_id = 0;
  std::string name;
  std::int64_t money = 0;
};

struct BsSpringChargeRank {
  std::int64_t my_money = 0;
  int my_rank = 0;
  std::int64_t need_min_charge = 0;
  std::vector<BsRankTier> rank_list_cfg;
  std::vector<BsRankPlayerRec> rank_list;
};

struct BsNewRankRecord {
  int my_rank = 0;
  std::int64_t cur_money = 0;
  int my_fetch_state = 0;
};

struct BsNewRankAwards {
  std::string spec_des;
  std::vector<ItemDataWrapper> special_awards;
  std::vector<BsRankTier> rank_awards;
};

// ---- Bosses ----

struct BsBossIncomeRow {
  std::string desc;
  std::vector<int> mob_time_list;
  std::string name;
  int icon = 1;  // the monster's icon, 1 without one above 0
  std::vector<ItemDataWrapper> awards;
};

struct BsWorldCupScene {
  std::optional<int> pos_x;
  std::optional<int> pos_y;
  std::optional<std::string> name;
};

struct BsWorldCupGoodsRow {
  int idx = 0;
  int consume_type = 0;
  std::int64_t consume_count = 0;
  ItemDataWrapper award;
  int rest_cnt = 0;
};

// ---- Ladders, packs and shops ----

struct BsLadderTier {
  int idx = 0;
  std::optional<int> state;
  std::optional<std::int64_t> money;  // the threshold
  std::vector<ItemDataWrapper> awards;
  std::optional<std::string> desc;  // the spring ladder's, when it has a threshold
};

struct BsLadder {
  std::optional<std::vector<BsLadderTier>> data;
  std::optional<std::int64_t> money;  // the player's total
};

struct BsPackRec {
  int idx = 0;
  std::optional<int> money;  // whole yuan, absent when the configuration's value is not one
  std::string ingot;
  std::vector<ItemDataWrapper> awards;
};

struct BsOncePackRec {
  int idx = 0;
  std::string desc;
  std::optional<int> money;
  std::vector<ItemDataWrapper> awards;
  int state = 0;  // 0 not paid, 1 paid and claimable, 2 claimed
};

struct BsRepeatChargeRec {
  std::int64_t gold = 0;
  int limitCnt = 0;
  std::vector<ItemDataWrapper> awards;
};

struct BsNewRepeatChargeRec {
  std::int64_t need_money = 100;
  int max_cnt = 10;
  int own_cnt = 0;
  int used_cnt = 0;
};

struct BsNewRepeatChargeAward {
  int idx = 0;
  std::vector<ItemDataWrapper> awards_t;
};

struct BsSpendScoreGoodsRec {
  int idx = 0;
  int limitNum = 0;
  std::int64_t cost = 0;
  int rest_cnt = 0;
  std::vector<ItemDataWrapper> awards_t;
};

// ---- Continuous charge and login ----

// The display order: claimable first, then not reached, then fetched.
inline int ClientRankOf(int state) { return state == 0 ? 1 : state == 2 ? 0 : 2; }

struct BsContiAddupDayRec {
  int idx = 0;
  std::int64_t need_num = 0;
  std::optional<std::int64_t> money;
  int state = 0;
  std::vector<ItemDataWrapper> awards;
  int client_rank = 1;
};

struct BsContiAddupRec {
  int extr_state = 0;
  int day = 0;
  std::optional<int> total_day;
  std::vector<ItemDataWrapper> extr_awards;
  std::optional<std::vector<BsContiAddupDayRec>> awar_info;
};

struct BsNewContiDayRec {
  int idx = 0;
  int plan = 0;
  int state = 0;
  std::vector<ItemDataWrapper> awards;
  int client_rank = 1;
};

struct BsNewContiPlanRec {
  int day = 0;
  int total_day = 0;
  std::int64_t gold = 0;
  std::vector<BsNewContiDayRec> awar_info;
};

struct BsNewContiAddupRec {
  std::int64_t money = 0;
  int plan_num = 0;
  std::vector<BsNewContiPlanRec> plans;  // plan p at p - 1
};

struct BsLoginDayRec {
  int day = 0;
  int icon = 0;
  int big_show = 0;
  std::optional<int> vip_cond;
  int state_1 = 0;
  int state_2 = 0;
  int get_lv = 0;
  bool need_makeup = false;
};

// A login day's award as the login strips' cell draws it.
using BsLoginAwardItem = LoginAwardItem;

// ---- Give-gift days ----

struct BsGiveGiftDay {
  std::vector<ItemDataWrapper> normal_awards;
  std::optional<ItemDataWrapper> special_award;
};

struct BsFetchState {
  int state = 0;
};

// ---- Explore gifts and the secret-key totals ----

struct BsExploreTier {
  int idx = 0;
  std::string desc;
  double need_cnt = 0;
  std::vector<ItemDataWrapper> awards;
  int state = 0;
  int max_cnt = 0;   // spring: 0 or less, no limit
  int rest_cnt = 0;  // spring
};

struct BsSecretKeyNum {
  int num = 0;
  int state = 0;
};

struct BsSecretKeyEvent {
  int eventType = 0;
  std::int64_t eventNum = 0;
  std::string text;
  int state = 0;
};

struct BsSecretKeyLine {
  int state = 0;
  std::vector<ItemDataWrapper> award;
  std::string str;
  int line_num = 0;
};

struct BsSecretKeyCfg {
  std::int64_t first_buy_cost = 0;
  std::int64_t per_buy_add_cost = 0;
  std::int64_t chose_num_cost = 0;
};

// ---- Day counts ----

struct BsDayNumTier {
  int state = 0;
  std::optional<int> day_cond;  // absent without `Days`
  std::vector<ItemDataWrapper> awards;
};

struct BsDayNumState {
  std::optional<std::vector<BsDayNumTier>> tiers;
  std::optional<int> days;  // present exactly with the tiers
  std::int64_t today = 0;
};

// ---- Secret shop ----

// The pray trees: a pool tier (its awards those that fit the main role, its tip every award's
// line), an extra award of a pray, and a tree's record from its configuration and last pray.
struct BsPrayPoolTier {
  int state = 0;
  std::vector<ItemDataWrapper> awards;
  std::int64_t buy_cnt = 0;  // the threshold: prays, or the second tree's score
  int vip_lv = 0;
  int icon = 0;
  std::string tips;
};
struct BsPrayExtraAwardRec {
  int buy_idx = 0;
  int awar_cnt = 0;
};
struct BsPrayTreeInfo {
  int cost_type = 0;
  nlohmann::json exchange = nlohmann::json::array();
  std::vector<ItemDataWrapper> show_item_list;
  std::vector<BsPrayPoolTier> yb_pool_info;
  std::vector<ItemDataWrapper> get_awrds_info;
  std::vector<BsPrayExtraAwardRec> extra_awars_info;
};

// The discount shops' goods, by their position idx in the configuration's itemList. limitNum is
// carried as configured (the plain shops read nothing of it).
struct BsDiscountTreasureGood {
  int idx = 0;
  std::string desc;
  std::int64_t need_money = 0;
  int rest_cnt = 0;
  std::vector<ItemDataWrapper> awards;
  nlohmann::json limitNum;
};
struct BsDiscountLimitGood {
  std::vector<ItemDataWrapper> awards_t;
  std::int64_t now_price = 0;
  std::int64_t old_price = 0;
  int rest_cnt = 0;
  int idx = 0;
  nlohmann::json limitNum;
};
// A festival bag's purchase band: VIP grades lo..hi (inclusive) may buy num.
struct BsVipBuyBand {
  int lo = 0;
  int hi = 0;
  int num = 0;
};
// A festival gift bag; rest_cnt counts the purchases made.
struct BsFestivalGiftBag {
  int idx = 0;
  std::vector<BsVipBuyBand> limitNum;
  std::int64_t now_price = 0;
  std::int64_t old_price = 0;
  int rest_cnt = 0;
  std::vector<ItemDataWrapper> awards_t;
};

// A tier of the festival continuous add-up charge: plan 1 the day plan (day of day_cond days
// reached, each at gold today), plan 0 the add-up plan (gold in total). client_rank sorts the page:
// 2 claimable, 1 not yet reached, 0 claimed.
struct BsFestivalContiDay {
  int idx = 0;
  int plan = 1;
  int state = 0;
  std::optional<int> day;
  int day_cond = 0;
  std::int64_t gold = 0;
  std::vector<ItemDataWrapper> awards;
  int total_day = 0;
  int client_rank = 1;
};
// One good of the configuration's ItemList.
struct BsSecretShopGood {
  int id = 0;
  int count = 0;
  bool bind = false;
  std::int64_t price = 0;
  int priceType = 0;
  std::int64_t discprice = 0;
  int discpriceType = 0;
  int buyNumLimit = 1;
};

struct BsSecretShopOffer {
  std::optional<BsSecretShopGood> cfg_data;  // absent for a position the ItemList lacks
  int index = 0;
  int buy_num = 0;
};

// ---- Draws ----

// One win of a draw's record list.
struct BsDrawWinRec {
  std::string player_name;
  int item_id = 0;
  int num = 0;
};

// The score wheel's (and luck turn's) configuration summary; icons_bag by position from 1.
struct BsWheelCfgInfo {
  std::int64_t per_play_cost = 0;
  int save_count = 0;
  std::vector<int> icons_bag;
};

struct BsScoreWheelState {
  std::optional<BsWheelCfgInfo> cfg;
  std::optional<std::int64_t> score;
  std::vector<BsDrawWinRec> records;  // newest first
  std::optional<int> place;
};

// The rising-cost wheels' configuration summary; icons_bag by wheel position from 1.
struct BsNewLuckTurnAward {
  ItemDataWrapper item;
  int arr_idx = 0;  // the festival award's idx; its position on the plain wheel
};

struct BsNewLuckTurnCfg {
  std::vector<std::int64_t> per_play_cost;
  std::int64_t chargeFactor = 1;
  std::int64_t chargeRate = 0;
  std::int64_t spendFactor = 1;
  std::int64_t spendRate = 0;
  int total_cnt = 0;
  std::vector<std::optional<BsNewLuckTurnAward>> icons_bag;
};

struct BsNewLuckTurnRec {
  std::int64_t charge_money = 0;
  std::int64_t spend_money = 0;
  std::int64_t used_score = 0;
  std::map<int, int> state_t;  // by position (festival: by award idx)
};

struct BsNewLuckTurnState {
  std::optional<BsNewLuckTurnCfg> cfg;
  std::optional<BsNewLuckTurnRec> info;
  int cur_time = 1;
  int fetched_cnt = 0;
  std::optional<int> place;
};

// ---- Paybacks ----

// One stage of an add-up payback: from rechargeLimitNum on (recharged or spent), awardFactor of
// the sum comes back.
struct BsPaybackStage {
  std::string desc;
  std::string desc2;
  std::int64_t rechargeLimitNum = 0;
  double awardFactor = 0;
};

// One stage of the multi-stage payback, from the configuration, with the player's state.
struct BsMultiPaybackStage {
  int idx = 0;
  int state = 0;
  std::int64_t money = 0;
  double awardFactor = 0;
  std::string desc;
  int client_rank = 1;  // 0 claimed, 1 not yet reached, 2 claimable
};

// ---- Treasure bowl ----

// One use of the bowl as the record shows it (the name made valid UTF-8).
struct BsJvBaoRec {
  std::string player_name;
  std::int64_t cost_money = 0;
  std::int64_t get_money = 0;
};
// One use's step: the recharge needed before it and its gold cost.
struct BsJvBaoStep {
  std::int64_t needRechargeGoldNum = 0;
  std::int64_t costGoldNum = 0;
};
struct BsJvBaoCfg {
  int maxCount = 0;
  int saveCount = 0;
  std::vector<BsJvBaoStep> awrads;
};

// ---- Rich man ----

// The awards shown on the board by lap: lap -> cell index -> item. Cells that share an award
// share its item.
using BsRichManShowAwards = std::map<int, std::map<int, std::shared_ptr<const ItemDataWrapper>>>;

// ---- Happy-shopping cart ----

// A good of the cart's ItemList (by position from 1): its award, price and the index an add sends.
struct BsHapShopGood {
  int pos = 0;
  AwardRecord award;
  std::int64_t costNum = 0;
  int itemIdx = 0;
};
struct BsHapShopCartCfg {
  std::optional<std::vector<BsHapShopGood>> items;  // absent without an ItemList
  std::map<int, double> count_discount;             // an item count -> its discount
  int limitBuyNum = 0;
  int limitItemNum = 0;
  bool configured = false;  // false: the empty record a config init without configuration leaves
};
struct BsHapShopCartData {
  int settled_cnt = 0;
  std::vector<int> shop_cart_list;
};
struct BsHapShopCost {
  std::int64_t total = 0;
  std::int64_t discounted = 0;  // 0 when no discount applies to the count
  double shown = 0;             // the discount as shown (0.8 shows 8)
};

// ---- Customized gift ----

struct BsCustomGiftState {
  int bought_cnt = 0;
  int can_fetch_cnt = 0;  // paid and not yet fetched
  int fetched_cnt = 0;
  std::map<int, int> extra_info;  // slot position -> chosen option position
};

// ---- Group purchases ----

// A tier row: day-count, group-purchase and login tiers; the group purchases key their tiers by
// `idx`, the tier's position in the configuration's Rewards.
struct BsTierRec {
  int idx = 0;
  int state = 0;
  std::optional<int> day_cond;  // absent when the tier names no day target
  int buyCnt = 0;
  int cond = 0;
  std::string desc;
  std::vector<ItemDataWrapper> awards;
};

// The group purchase's offered good; item_id 0 while no itemList element was named.
struct BsGroupItem {
  int item_id = 0;
  int num = 0;
  int is_bind = 0;
  std::int64_t now_price = 0;
  std::int64_t old_price = 0;
  int idx = 0;
};

struct BsSuperGroupItem {
  ItemDataWrapper item;
  std::int64_t now_price = 0;
  std::int64_t old_price = 0;
  int rest_buy_time = 0;
  int idx = 0;
};

struct BsGroupPurchaseState {
  std::optional<BsGroupItem> item;  // present from the record that built the state
  std::optional<std::map<int, BsTierRec>> tiers;
  int rest_buy_time = 0;
  std::int64_t all_server_buy_time = 0;
};

struct BsSuperGroupPurchaseState {
  std::optional<std::vector<BsSuperGroupItem>> items;
  std::optional<std::map<int, BsTierRec>> tiers;
  std::int64_t all_server_buy_time = 0;
};

// ---- Treasure-drop grids ----

struct BsTreasureDropEntry {
  int awar_id = 0;
  int is_special = 0;
  int state = 0;  // 1 once taken
  int col = 0;
  std::optional<ItemDataWrapper> award;  // absent when the row's list lacks awar_id
};

struct BsTreasureDropCfg {
  std::int64_t default_count = 0;
  std::int64_t max_count = 0;
  std::int64_t cost_money = 0;
  std::int64_t refresh_cost = 0;  // kind 1: per cell left; kind 2: flat
  nlohmann::json normal = nlohmann::json::array();
  nlohmann::json special = nlohmann::json::array();
  std::vector<std::int64_t> pre_time;
  std::vector<std::int64_t> pre_activity;
};

// One grid kind's state. Kind 1 counts its free draws on the server and refills by a deadline;
// kind 2 counts its own accumulated seconds against the thresholds.
struct BsTreasureDropState {
  static constexpr int kRows = 4;
  static constexpr int kCols = 6;
  std::optional<BsTreasureDropCfg> cfg;
  std::vector<std::vector<BsTreasureDropEntry>> grid;  // by row from the bottom, then column
  std::optional<std::vector<int>> col_taken;           // six counts from config init
  std::optional<int> cells_left;
  int last_taken = 0;
  // kind 1
  std::optional<int> rest_use_time;
  std::optional<double> deadline;  // client clock; a non-positive received value as it came
  // kind 2
  std::optional<int> used;
  std::optional<std::int64_t> counter;
  std::int64_t active_val = 0;
  std::optional<std::int64_t> owned;
  TimerHandle timer;  // kind 1's refill check, kind 2's counter
};

// ---- Wish well ----

struct BsWishWellState {
  std::optional<int> already_get_cnt;
  std::optional<int> rest_wish_cnt;
  std::optional<double> next_wish_at;                // client clock
  std::optional<std::vector<BsDrawWinRec>> records;  // newest first
  std::optional<int> save_count;                     // fixed by the first record after a clear
  std::optional<int> max_count;
};

// ---- Convert award ----

struct BsConvertMoney {
  int icon_id = 0;
  std::int64_t count = 0;
  std::optional<int> money_attr;  // the role attribute holding that money
};
struct BsConvertAwardRec {
  int idx = 0;
  std::vector<ItemDataWrapper> convert_item;
  std::vector<BsConvertMoney> convert_money;
  std::vector<ItemDataWrapper> awards_t;
  int rest_cnt = 0;  // -1: no limit
  bool can_convert = false;
};

// An exchange entry of the spend-score exchange (itemList order), also a payback ticket row of
// its check window (titleTxt and restNum only).
struct BsSpendscoreExchItem {
  std::string titleTxt;
  std::int64_t needScore = 0;
  int restNum = 0;
  int awardId = 0;
  int limitNum = 0;
  int rateId = 0;
  std::int64_t needRechargeGold = 0;
  std::int64_t backRate = 30;
};
// One payback rate of an Awards entry of the exchange: the tickets held of it.
struct BsSpendscoreRate {
  int rateId = 0;
  std::int64_t backRate = 0;
  int restNum = 0;
};
struct BsSpendscoreAward {
  std::int64_t needRechargeGold = 0;
  std::vector<BsSpendscoreRate> precentBack;
};

// ---- Group orders ----

struct BsPinDanMemberRec {
  std::int64_t role_id = 0;
  std::string player_name;
  int sex = 0;
  int is_beginner = 0;  // 0: joined; otherwise the one who opened the order
};
// One step of a gift's discount, by member count.
struct BsPinDanDiscount {
  int discount = 0;  // the grade of its image
  std::int64_t disCountNum = 0;
};
struct BsPinDanGiftCfg {
  int gift_type = 0;
  std::string gift_name;
  std::int64_t price = 0;
  std::vector<BsPinDanDiscount> percent_back;
  std::vector<ItemDataWrapper> awards;
};
// A current order of a gift type (dindan_id -1 and no members: none), or a finished one.
struct BsPinDanOrderRec {
  int gift_type = 0;
  std::int64_t dindan_id = -1;
  std::optional<std::vector<BsPinDanMemberRec>> info_list;
  std::string beginner;
  std::int64_t role_id = 0;
  bool is_self_in = false;
};

// ---- Dice board ----

struct BsRichManRec {
  std::int64_t charge_money = 0;
  int buy_cnt = 0;
  int used_cnt = 0;
  int circle = 0;
  int pos = 1;                           // 1-24
  std::vector<int> circle_awards_state;  // the five lap chests
  std::int64_t own_dice = 0;
};
struct BsRichManCellRec {
  int circle = 0;
  int pos = 0;
};

#include "game/back_stage_activity/back_stage_gift_kinds.h"
