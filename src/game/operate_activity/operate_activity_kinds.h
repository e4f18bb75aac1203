#pragma once
// The state each handler set keeps, in the model's own records (no message objects).
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/common/common_struct.h"

// ---- Races and rankings ----
struct SportsTier {
  int idx = 0;
  int cmd_id = 0;
  int act_id = 0;
  int state = 0;  // STANDARD_SPROTS_FETCH_STATE after the places rule
  int rest_cnt = 0;
  int max_cnt = -1;  // -1: unlimited places
  std::string desc;
  int icon = 0;
  std::vector<ItemDataWrapper> awards;
  int rank_l = 2;  // 3 can fetch, 2 not complete, 1 fetched or no places
  bool mail_reward = false;
  std::optional<std::int64_t> top1_role_id;
  std::optional<std::string> top1_name;
};

struct SportsTypeState {
  std::int64_t value = 0;
  std::vector<SportsTier> awards_info;
};

struct SportsRankTier {
  std::string desc;
  int icon = 0;
  std::pair<int, int> cond{0, 0};  // first and last rank of the tier
  int act_id = 0;
  std::vector<ItemDataWrapper> awards;
  // Set (0 when the row gives none) on the tiers of the rank configuration; the new charge and
  // spend ranks' tiers carry neither.
  std::optional<std::int64_t> need_min_value;
  std::optional<std::int64_t> need_min_charge;
  std::string rank_des;
};

struct MoneyRankLine {
  std::string name;
  std::vector<ItemDataWrapper> awards;
  std::int64_t need_min_value = 0;
  int act_id = 0;
};

// ---- Ladders ----
struct LadderRow {
  int idx = 0;
  int state = 0;
  int client_rank = 1;  // 2 can fetch, 1 not met, 0 fetched
  std::int64_t gold = 0;
  std::vector<ItemDataWrapper> awards;
};

struct AddupChargeAwardState {
  std::int64_t money = 0;
  std::vector<LadderRow> awards_info;
};

struct DailyChargeState {
  int cmd_id = 0;
  int act_id = 0;
  std::vector<std::int64_t> target_money;
  std::vector<std::vector<AwardRecord>> awards;  // per tier, the chosen variant's items
  std::vector<double> addValue;
  int maxGrade = 0;
  std::vector<int> state_t;
  std::int64_t count = 0;
  int cur_idx = 0;
};

struct GiveGiftItem {
  int item_id = 0;
  int num = 0;
  int is_bind = 0;
  friend bool operator==(const GiveGiftItem&, const GiveGiftItem&) = default;
};

struct GiveGiftDay {
  std::vector<GiveGiftItem> normal_awards;
  std::optional<GiveGiftItem> special_award;
};

struct GiveGiftOpenInfo {
  std::int64_t my_money = 0;
  int opened_day = 1;
  int standard_flag = 0;
};

struct GiveGiftState {
  std::vector<GiveGiftDay> show_awards_list;
  std::vector<int> all_fetch_state_list;  // per day
  GiveGiftOpenInfo open_info;
};

// A multi-stage payback stage: the config tier with the server's state and money.
struct MultiPaybackRow {
  int idx = 0;
  std::string desc;
  double awardFactor = 0;
  int state = 0;
  int client_rank = 1;
  std::int64_t money = 0;
};

struct GodWeaponStandardRow {
  int idx = 0;
  int state = 0;
  struct Cond {
    int position = 0;
    int tier = 0;
    friend bool operator==(const Cond&, const Cond&) = default;
  };
  std::vector<Cond> cond;
  std::string desc;
  std::vector<ItemDataWrapper> awards;
};

// ---- Draws ----
struct RotatePanelCfg {
  std::int64_t first_refe_cost = 0;
  std::int64_t refresh_cost_add = 0;
  std::int64_t per_cnt_need_gold = 0;
  std::int64_t refe_add_base_cnt = 0;
  std::vector<GiveGiftItem> icons_bag;  // the config's ItemList
};

struct RotatePanelData {
  std::int64_t my_money = 0;
  int use_cnt = 0;
  int refr_cnt = 0;
  struct Slot {
    int idx = 0;
    int state = 0;
  };
  std::vector<Slot> item_list;  // show order
  std::map<int, int> itemidx_to_showidx;
};

struct RotatePanelSlotShow {
  GiveGiftItem item;
  int state = 0;
};

struct TreasureDropCfg {
  int default_count = 0;
  std::int64_t cost_money = 0;
  int max_count = 0;
  std::vector<std::vector<GiveGiftItem>> item_list;          // per grid row, prizes by id from 1
  std::vector<std::vector<GiveGiftItem>> special_item_list;  // the same for specials
  std::int64_t refr_per_cost = 0;
};

struct TreasureDropCell {
  int awar_id = 0;
  int is_special = 0;
  int state = 0;  // 1 taken
  int col = 0;
  std::optional<GiveGiftItem> award;
};
using TreasureDropGrid = std::vector<std::vector<TreasureDropCell>>;  // rows of cells by column

struct SecretKeyState {
  // False once the act's close dropped the config: data then changes nothing.
  bool has_config = true;
  std::int64_t first_buy_cost = 0;
  std::int64_t per_buy_add_cost = 0;
  std::int64_t chose_num_cost = 0;
  std::array<int, 49> num_pool{};  // state per number 1..49
  struct Event {
    int eventType = 0;
    std::int64_t eventNum = 0;
    std::string str;
    int state = 0;
  };
  std::vector<Event> events;
  std::vector<int> line_award_state;
  std::vector<int> line_achieve_state;
  int can_buy = 0, cur_num = 0, active_degree = 0, get_cnt = 0, used_cnt = 0, buy_cnt = 0, score = 0;
  std::int64_t cost_money = 0;
};

// A draw's win line.
struct WinRecord {
  std::string player_name;
  int item_id = 0;
  int num = 0;
  friend bool operator==(const WinRecord&, const WinRecord&) = default;
};

// The yuanbao wheel and the luck turn, one design on two sets of fields.
struct ScoreWheelCfg {
  std::int64_t per_play_cost = 0;
  int save_count = 0;
  std::vector<int> icons_bag;  // one icon per itemList entry
};

struct ScoreWheelState {
  std::optional<ScoreWheelCfg> cfg;
  std::optional<std::int64_t> score;
  std::optional<std::vector<WinRecord>> records;  // newest first
  std::optional<int> place;                       // the slot the pointer rests on (1 unset)
};

struct JvBaoStep {
  std::int64_t needRechargeGoldNum = 0;
  std::int64_t costGoldNum = 0;
  nlohmann::json cfg;  // the step's record
};

struct JvBaoPenCfg {
  int max_cnt = 0;
  int save_count = 0;
  std::vector<JvBaoStep> awards_info;
};

struct JvBaoRecord {
  std::string player_name;
  std::int64_t cost_money = 0;
  std::int64_t get_money = 0;
  friend bool operator==(const JvBaoRecord&, const JvBaoRecord&) = default;
};

// What the treasure-bowl page reads at once.
struct JvBaoPenView {
  int rest_cnt = 10;
  std::optional<JvBaoStep> next;
  std::vector<JvBaoRecord> records;
  std::int64_t money = 0;
};

struct TenTimeExploreState {
  std::int64_t my_score = 0;
  std::vector<int> exchange;  // count left per exchange goods
  std::vector<int> buyState;  // per special goods, 0 not bought
};

// ---- Shops ----
struct HappyShopCartCfg {
  std::vector<std::int64_t> item_cost;  // costNum per ItemList entry
  int limitBuyNum = 0;
  int limitItemNum = 0;
  std::map<int, double> discount_num_info;  // items in the cart -> factor
};

struct HappyShopCartData {
  int settled_cnt = 0;
  std::vector<int> shop_cart_list;  // ItemList entries from 1, in the order added
};

struct ConvertAwardRow {
  int idx = 0;
  std::vector<ItemDataWrapper> awards_t;
  std::vector<GiveGiftItem> convert_item;
  struct Money {
    int icon_id = 0;
    std::int64_t count = 0;
    std::optional<int> money_attr;
  };
  std::vector<Money> convert_money;
  int rest_cnt = 0;  // -1 unlimited
  bool can_convert = false;
};

struct BossTreasureRow {
  nlohmann::json cfg_data;  // the ItemList entry
  int index = 0;
  int buy_num = 0;
};

struct PrettyGiftGoods {
  int idx = 0;
  std::int64_t needGoldNum = 0;
  std::int64_t needGoldNum2 = 0;
  std::vector<ItemDataWrapper> showAwards;
  int state = 0;       // 0 on sale
  nlohmann::json cfg;  // the goods' record
};

struct PrettyGiftBag {
  int idx = 0;
  int priority = 1000;
  std::optional<std::pair<int, int>> open_day;  // open-server days, both included
  std::vector<PrettyGiftGoods> goods;           // in selling order
};

// ---- Boss, login and reputation ----
struct BossHunterGroup {
  int idx = 0;
  int state_1 = 0;
  int state_2 = 0;
  int normal_i = 0;
  int extra_i = 0;
  int extra_j = 0;
};

struct BossHunterState {
  double refresh_time = 0;  // client clock
  int type = 0;
  std::map<int, BossHunterGroup> info_list;  // by group
};

struct LoginSendGiftStage {
  int online = 0;
  std::int64_t cost_money = 0;
  std::vector<ItemDataWrapper> awards;
  int idx = 0;
  int day = 0;
  int state = 0;
  int client_rank = 1;
  int rest_time = 0;
  bool has_checked = false;
};

struct LoginSendGiftDay {
  int day = 0;
  int online_time = -2;
  int state = 0;
  int award_stage = 0;
  int check_num = 0;
  int show_id = 0;
  std::vector<LoginSendGiftStage> awar_info;
};

struct LoginSendGiftState {
  int cur_day = 1;
  int total_day = 10;
  std::vector<LoginSendGiftDay> info_list;
};

struct DefendCityLine {
  std::string desc;
  nlohmann::json mob_time_list;
  std::string name;
  int icon = 1;
  std::vector<ItemDataWrapper> awards;
};

struct LegendryReputationState {
  struct Personal {
    int idx = 0;
    int state = 0;
    std::int64_t gold_cond = 0;
    std::vector<ItemDataWrapper> awards;
  };
  std::vector<Personal> personal;
  struct Rank {
    std::vector<ItemDataWrapper> awards;
    std::string player_name;
  };
  std::vector<Rank> allserver_rank;
  std::int64_t my_money = 0;
  int my_rank = 0;
  int rank_max_cnt = 5;
  std::int64_t need_min_value = 5000;
};

// ---- Recharge and spend ladders ----
// A tier of a ladder; a tier beyond the server's states has none (neither claimable nor
// claimed), and draws as not yet reached.
struct LadderTier {
  int idx = 0;
  std::optional<int> state;
  std::int64_t money = 0;     // the tier's amount (`Gold`), or its price in yuan (`Money`)
  std::int64_t day_cond = 0;  // qualifying days (`Days`)
  std::string desc;
  std::vector<ItemDataWrapper> awards;
  int State() const { return state.value_or(0); }
};

// A ladder with the amount the server counts and, for the day-number kinds, the days done.
struct MoneyLadderState {
  std::optional<std::vector<LadderTier>> tiers;
  std::optional<int> days;
  std::int64_t count = 0;
};

struct RepeatChargeBase {
  std::int64_t gold = 0;
  int limitCnt = 0;
  std::vector<ItemDataWrapper> awards;
};

struct NewRepeatOption {
  int idx = 0;
  std::vector<ItemDataWrapper> awards_t;
};

// Most chances, recharge per chance, chances earned and used.
struct NewRepeatCounts {
  int max_cnt = 10;
  std::int64_t need_money = 100;
  int own_cnt = 0;
  int used_cnt = 0;
  friend bool operator==(const NewRepeatCounts&, const NewRepeatCounts&) = default;
};

// ---- New charge and spend ranks ----
struct NewRankData {
  int my_rank = 0;
  std::int64_t cur_money = 0;
  int my_fetch_state = 0;  // 0 not earned, 1 can fetch, 2 fetched
};

struct NewRankAwards {
  std::vector<SportsRankTier> rank_awards;
  std::string spec_des;
  std::vector<ItemDataWrapper> special_awards;
};

// ---- Login rewards ----
// A continuous-login day: the normal and the extra award's states (SEVEN_DAYS_LOGIN_FETCH_STATE)
// and the VIP grade the extra award needs.
struct ContinuousLoginDay {
  int day = 0;
  int icon = 0;
  int state_1 = 0;
  int state_2 = 0;
  int vip_cond = 0;
  bool need_makeup = false;
};

// A sign-in day; a day the login count has not reached may be signed by a paid make-up.
struct AddupLoginDay {
  int day = 0;
  int icon = 0;
  int state = 0;
  bool need_makeup = false;
};

// A login-day tier.
struct AddupLoginTier {
  int idx = 0;
  int cond = 0;
  int state = 0;  // 0 not reached, 1 can fetch, 2 fetched
  std::vector<ItemDataWrapper> awards;
};

struct ProsperyRedEnveRow {
  std::string desc;
  std::vector<ItemDataWrapper> awards;
};

// ---- Continuous recharge ----
struct ContiChargeDay {
  int idx = 0;
  std::int64_t need_num = 0;
  std::optional<std::int64_t> money;  // absent when the server counts nothing for the day
  int state = 0;                      // DAILY_CHARGE_FETCH_ST
  std::vector<ItemDataWrapper> awards;
};

struct ContiChargeState {
  int day = 0;
  int total_day = 0;
  std::vector<ContiChargeDay> awar_info;
};

// A day of a plan; `getIndex` is the plan's highest reached day, written by the page.
struct NewContiChargeDay {
  int idx = 0;
  int plan = 0;
  int state = 0;
  std::vector<ItemDataWrapper> awards;
  std::optional<int> getIndex;
};

struct NewContiChargePlan {
  std::int64_t gold = 0;  // the plan's daily target; 0 or less: the schedule names none usable
  int total_day = 0;
  int day = 0;
  std::vector<NewContiChargeDay> awar_info;
};

struct NewContiChargeState {
  std::int64_t money = 0;
  std::vector<NewContiChargePlan> plans;  // plan i at i - 1
  int plan_num() const { return static_cast<int>(plans.size()); }
};

// ---- Shops ----
struct LimitGoodsOffer {
  int idx = 0;
  std::int64_t money = 0;  // yuan
  std::string ingot;
  std::vector<ItemDataWrapper> awards;
};

struct SpendScoreRow {
  int idx = 0;
  int limitNum = 0;
  std::int64_t cost = 0;
  int rest_cnt = 0;
  std::vector<ItemDataWrapper> awards_t;
  friend bool operator==(const SpendScoreRow&, const SpendScoreRow&) = default;
};

struct SecretShopGood {
  int id = 0;
  int count = 1;
  int bind = 0;
  std::int64_t price = 0;
  int priceType = 0;
  std::int64_t discprice = 0;
  int discpriceType = 0;
  std::optional<int> buyNumLimit;
  int Limit() const { return buyNumLimit.value_or(1); }
};

// A good on offer: its schedule entry (none when the schedule has no entry at its key), its
// position in the schedule's list (from 0) and how many are bought.
struct SecretShopRow {
  std::optional<SecretShopGood> cfg_data;
  int index = 0;
  int buy_num = 0;
};

struct DiscountLimitRow {
  int idx = 0;
  int limitNum = 0;
  std::int64_t now_price = 0;
  std::int64_t old_price = 0;
  int rest_cnt = 0;
  int icon = 1;
  std::string name;
  std::vector<ItemDataWrapper> awards_t;
};

struct DiscountTreasureRow {
  int idx = 0;
  int limitNum = 0;
  std::int64_t need_money = 0;
  int rest_cnt = 0;
  std::string desc;
  std::vector<ItemDataWrapper> awards;
};

struct SpendscoreExchRate {
  int rateId = 0;
  int backRate = 0;
  int restNum = 0;
};

struct SpendscoreExchTier {
  std::int64_t needRechargeGold = 0;
  std::vector<SpendscoreExchRate> rates;
};

struct SpendscoreExchRow {
  int limitNum = 0;
  std::int64_t needScore = 0;
  int rateId = 0;
  int awardId = 0;
  std::optional<int> restNum;  // none until a tier or the data gives it
  std::int64_t needRechargeGold = 0;
  int backRate = 30;
  std::string titleTxt;
};

struct SpendscoreExchLine {
  std::string titleTxt;
  int restNum = 0;
};

// One day of a give-gift strip as its day box shows it (2 fetched).
struct GiveGiftDayState {
  int state = 0;
};

// A happy-shopping good: its award, price and index in the schedule's list.
struct HappyShopGood {
  AwardRecord award;
  std::int64_t costNum = 0;
  int itemIdx = 0;
};
