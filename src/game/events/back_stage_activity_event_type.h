#pragma once
// Events of the back-stage activities. Names are qualified: the bus keys channels by name and the
// operated activities have events of the same short names.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "runtime/event_system.h"

// The cross-server dragon haul's last ranking and the player's own award record.
struct DragonHaulRankEntry {
  std::string name;
  std::int64_t hurt = 0;
};
struct DragonHaulMyInfo {
  int giftState = 0;  // 1 while the award can be claimed
  int myRank = 0;     // 0 when not ranked
  std::int64_t myHurt = 0;
};
struct DragonHaulInfo {
  std::vector<DragonHaulRankEntry> rank_info;
  DragonHaulMyInfo my_info;
};

struct BsSpendScoreGoodsRec;
struct BsRichManCellRec;
struct BsDiscountLimitGood;
struct BsFestivalGiftBag;
class BsLaberLotteryResult;

namespace BackStageActivityEventType {
// The firework red-envelope activity opened (true) or was deleted (false).
inline constexpr EventId<bool> SPRING_FIREWORK_OPEN_STATE{"BackStageActivityEventType.SPRING_FIREWORK_OPEN_STATE"};
// Acts closed (or the day changed): the set windows rebuild their lists and close when empty.
inline constexpr EventId<> DELETE_CLOSE_ACT{"BackStageActivityEventType.DELETE_CLOSE_ACT"};
// The first configuration after an added act arrived.
inline constexpr EventId<> ADD_OPEN_ACT{"BackStageActivityEventType.ADD_OPEN_ACT"};
// A race's data changed while the hub shows it; a promote race's while its window shows it.
inline constexpr EventId<> SPORTS_TYPE_DATA_CHANGE{"BackStageActivityEventType.SPORTS_TYPE_DATA_CHANGE"};
inline constexpr EventId<> PROMOTE_ABILITY_DATA_CHANGE{"BackStageActivityEventType.PROMOTE_ABILITY_DATA_CHANGE"};
inline constexpr EventId<> OLDUSERPROMOTE_ABILITY_DATA_CHANGE{
    "BackStageActivityEventType.OLDUSERPROMOTE_ABILITY_DATA_CHANGE"};
inline constexpr EventId<const DragonHaulInfo&> CROSS_DRAGONHAUL_DATABACK{
    "BackStageActivityEventType.CROSS_DRAGONHAUL_DATABACK"};

// Each act's data or operation result changed.
inline constexpr EventId<> DAILY_CHARGE_DATA_CHANGE{"BackStageActivityEventType.DAILY_CHARGE_DATA_CHANGE"};
inline constexpr EventId<> TIME_LIMITED_GOODS_DATA_CHANGE{"BackStageActivityEventType.TIME_LIMITED_GOODS_DATA_CHANGE"};
inline constexpr EventId<> TIME_LIMITED_HEAP_RECHARGE_CHANGE{
    "BackStageActivityEventType.TIME_LIMITED_HEAP_RECHARGE_CHANGE"};
inline constexpr EventId<> TIME_LIMITED_HEAP_CONSUME_CHANGE{
    "BackStageActivityEventType.TIME_LIMITED_HEAP_CONSUME_CHANGE"};
inline constexpr EventId<> REPEAT_CHARGE_DATA_CHANGE{"BackStageActivityEventType.REPEAT_CHARGE_DATA_CHANGE"};
inline constexpr EventId<> SPEND_SCORE_DATA_CHANGE{"BackStageActivityEventType.SPEND_SCORE_DATA_CHANGE"};
inline constexpr EventId<> DAY_NUM_RECHARGE_DATA_CHANGE{"BackStageActivityEventType.DAY_NUM_RECHARGE_DATA_CHANGE"};
inline constexpr EventId<> GROUP_PURCHASE_DATA_CHANGE{"BackStageActivityEventType.GROUP_PURCHASE_DATA_CHANGE"};
inline constexpr EventId<> WISH_WELL_DATA_CHANGE{"BackStageActivityEventType.WISH_WELL_DATA_CHANGE"};
inline constexpr EventId<> ADDUP_LOGIN_DATA_CHANGE{"BackStageActivityEventType.ADDUP_LOGIN_DATA_CHANGE"};
inline constexpr EventId<> PRAY_MONEY_TREE_DATA_CHANGE{"BackStageActivityEventType.PRAY_MONEY_TREE_DATA_CHANGE"};
inline constexpr EventId<> TIME_LIMITED_GOODS_DATA_CHANGE_2{
    "BackStageActivityEventType.TIME_LIMITED_GOODS_DATA_CHANGE_2"};
inline constexpr EventId<> JV_BAO_PEN_DATA_CHANGE{"BackStageActivityEventType.JV_BAO_PEN_DATA_CHANGE"};
inline constexpr EventId<> PRAY_MONEY_TREE_DATA_CHANGE_2{"BackStageActivityEventType.PRAY_MONEY_TREE_DATA_CHANGE_2"};
inline constexpr EventId<> SECRET_KEY_TREASURE_DATA{"BackStageActivityEventType.SECRET_KEY_TREASURE_DATA"};
inline constexpr EventId<> LUCKY_BUY_DATA{"BackStageActivityEventType.LUCKY_BUY_DATA"};
inline constexpr EventId<> DAILY_CONSUME_CHANGE{"BackStageActivityEventType.DAILY_CONSUME_CHANGE"};
inline constexpr EventId<> DAILY_ACCU_CHARGE_CHANGE{"BackStageActivityEventType.DAILY_ACCU_CHARGE_CHANGE"};
inline constexpr EventId<> SPRING_CHARGE_RANK_DATA{"BackStageActivityEventType.SPRING_CHARGE_RANK_DATA"};
inline constexpr EventId<> NEW_CHARGE_RANK_DATA{"BackStageActivityEventType.NEW_CHARGE_RANK_DATA"};
inline constexpr EventId<> NEW_SPEND_RANK_DATA{"BackStageActivityEventType.NEW_SPEND_RANK_DATA"};
inline constexpr EventId<> WORLD_CUP_BOSS_DATA{"BackStageActivityEventType.WORLD_CUP_BOSS_DATA"};
inline constexpr EventId<> SPRING_SPEND_STANDARD_DATA{"BackStageActivityEventType.SPRING_SPEND_STANDARD_DATA"};
inline constexpr EventId<> TIME_LIMIT_ONCE_CHARGE{"BackStageActivityEventType.TIME_LIMIT_ONCE_CHARGE"};
inline constexpr EventId<> NEW_REPEAT_CHARGE_DATA{"BackStageActivityEventType.NEW_REPEAT_CHARGE_DATA"};
inline constexpr EventId<> SPEND_SCORE_DEL_ITEM{"BackStageActivityEventType.SPEND_SCORE_DEL_ITEM"};
inline constexpr EventId<> CONTINOUS_ADDUP_CHARGE_DATA{"BackStageActivityEventType.CONTINOUS_ADDUP_CHARGE_DATA"};
inline constexpr EventId<> NEW_CONTI_ADDUP_CHARGE_DATA{"BackStageActivityEventType.NEW_CONTI_ADDUP_CHARGE_DATA"};
inline constexpr EventId<> CONTINUOUS_LOGIN_DATA{"BackStageActivityEventType.CONTINUOUS_LOGIN_DATA"};
inline constexpr EventId<> CHARGE_GIVE_GIFT_DATA{"BackStageActivityEventType.CHARGE_GIVE_GIFT_DATA"};
inline constexpr EventId<> CONSUME_GIVE_GIFT_DATA{"BackStageActivityEventType.CONSUME_GIVE_GIFT_DATA"};
inline constexpr EventId<> TEN_TIME_GIVE_DATA_CHANGE{"BackStageActivityEventType.TEN_TIME_GIVE_DATA_CHANGE"};
inline constexpr EventId<> SPRING_EXPLORE_GIFT_DATA{"BackStageActivityEventType.SPRING_EXPLORE_GIFT_DATA"};
// The spend-score good a purchase changed (its purchases left already updated).
inline constexpr EventId<const BsSpendScoreGoodsRec&> SPEND_SCORE_UPDATE_ITEM{
    "BackStageActivityEventType.SPEND_SCORE_UPDATE_ITEM"};
inline constexpr EventId<> SECRET_SHOP_DATA{"BackStageActivityEventType.SECRET_SHOP_DATA"};
inline constexpr EventId<> DAY_NUM_SPEND_CHANGE{"BackStageActivityEventType.DAY_NUM_SPEND_CHANGE"};
// The score wheel's and the luck turn's win records (and score) changed; a turn's place arrived.
inline constexpr EventId<> YB_WHEEL_RECORD_DATA_CHANGE{"BackStageActivityEventType.YB_WHEEL_RECORD_DATA_CHANGE"};
inline constexpr EventId<> YB_WHEEL_TURN_PLACE_CHANGE{"BackStageActivityEventType.YB_WHEEL_TURN_PLACE_CHANGE"};
inline constexpr EventId<> LUCK_TURN_WHEEL_RECORD_DATA_CHANGE{
    "BackStageActivityEventType.LUCK_TURN_WHEEL_RECORD_DATA_CHANGE"};
inline constexpr EventId<> LUCK_TURN_WHEEL_TURN_PLACE_CHANGE{
    "BackStageActivityEventType.LUCK_TURN_WHEEL_TURN_PLACE_CHANGE"};
// The rising-cost wheels: (wheel position, state) after an award's state changed; (0, 0) after
// a data record (every cell).
inline constexpr EventId<int, int> NEW_LUCK_TURN_WHEEL_DATA_CHANGE{
    "BackStageActivityEventType.NEW_LUCK_TURN_WHEEL_DATA_CHANGE"};
inline constexpr EventId<int, int> FESTIVAL_NEW_LUCK_TURN_WHEEL_DATA_CHANGE{
    "BackStageActivityEventType.FESTIVAL_NEW_LUCK_TURN_WHEEL_DATA_CHANGE"};
inline constexpr EventId<> NEW_LUCK_TURN_WHEEL_TURN_PLACE_CHANGE{
    "BackStageActivityEventType.NEW_LUCK_TURN_WHEEL_TURN_PLACE_CHANGE"};
inline constexpr EventId<> FESTIVAL_NEW_LUCK_TURN_WHEEL_TURN_PLACE_CHANGE{
    "BackStageActivityEventType.FESTIVAL_NEW_LUCK_TURN_WHEEL_TURN_PLACE_CHANGE"};
// The paybacks' data arrived.
inline constexpr EventId<> ADDUP_SPEND_PAYBACK_DATA{"BackStageActivityEventType.ADDUP_SPEND_PAYBACK_DATA"};
inline constexpr EventId<> ADDUP_RECHARGE_PAYBACK_DATA_CHANGE{
    "BackStageActivityEventType.ADDUP_RECHARGE_PAYBACK_DATA_CHANGE"};
inline constexpr EventId<> MULTI_PAYBACK_DATA{"BackStageActivityEventType.MULTI_PAYBACK_DATA"};
// The happy-shopping cart changed (data or an add, remove or settle answer).
inline constexpr EventId<> HAPPY_SHOP_CART_DATA{"BackStageActivityEventType.HAPPY_SHOP_CART_DATA"};
// The customized gifts' states changed.
inline constexpr EventId<> CUSTOMIZED_GIFT_DATA{"BackStageActivityEventType.CUSTOMIZED_GIFT_DATA"};
// The legendary reputation fires its own: after a data record, and after every result.
inline constexpr EventId<> LEGENDRY_REPUTATION_ALLDATA{"BackStageActivityEventType.LEGENDRY_REPUTATION_ALLDATA"};
inline constexpr EventId<> LEGENDRY_REPUTATION_PERSONAL_DATA{
    "BackStageActivityEventType.LEGENDRY_REPUTATION_PERSONAL_DATA"};
// The rocket build's record, after every data record.
inline constexpr EventId<> BUILD_ROCKET_DATA{"BackStageActivityEventType.BUILD_ROCKET_DATA"};
// The penalty shoot fires its own: a refresh, and a kick's flight.
inline constexpr EventId<> TWELVEYARD_SHOOT_DATA{"BackStageActivityEventType.TWELVEYARD_SHOOT_DATA"};
inline constexpr EventId<> TWELVEYARD_SHOOT_PLAY{"BackStageActivityEventType.TWELVEYARD_SHOOT_PLAY"};
// A row of the customized gift's choice window picked an option: (slot, option).
inline constexpr EventId<int, int> CUSTOMIZED_GIFT_SELECT_EVT{"BackStageActivityEventType.CUSTOMIZED_GIFT_SELECT_EVT"};
// The pick-cell draw's record changed (data or a result).
inline constexpr EventId<> GOLDEN_ANTITHETIC_DATA{"BackStageActivityEventType.GOLDEN_ANTITHETIC_DATA"};
// The worship tree fires its own: a record that dropped no slot, or one that dropped
// (slot, the slots shown before).
inline constexpr EventId<> WORSHIP_TREE_DATA{"BackStageActivityEventType.WORSHIP_TREE_DATA"};
inline constexpr EventId<int, const std::set<int>&> WORSHIP_TREE_PLAY{"BackStageActivityEventType.WORSHIP_TREE_PLAY"};
// The firework red envelopes' data or a send or rob arrived.
inline constexpr EventId<> SPRING_FIREWORK_RED_ENVELOP{"BackStageActivityEventType.SPRING_FIREWORK_RED_ENVELOP"};
// The spring add-up login acts' days changed (the hub's act, the spring window's act).
inline constexpr EventId<> ADDUP_LOGIN_GIFT_DATA_CHANGE{"BackStageActivityEventType.ADDUP_LOGIN_GIFT_DATA_CHANGE"};
inline constexpr EventId<> ADDUP_LOGIN_GIFT_DATA_CHANGE2{"BackStageActivityEventType.ADDUP_LOGIN_GIFT_DATA_CHANGE2"};
// The spring charge payback's sum arrived.
inline constexpr EventId<> SPRING_RECHARGE_PAYBACK_DATA_CHANGE{
    "BackStageActivityEventType.SPRING_RECHARGE_PAYBACK_DATA_CHANGE"};
// The prosperity envelopes' states and the pretty-gift goods changed (data or a result).
inline constexpr EventId<> PROSPERY_RED_EVEV_DATA{"BackStageActivityEventType.PROSPERY_RED_EVEV_DATA"};
inline constexpr EventId<> PRETTY_GIFT_BAG_DATA{"BackStageActivityEventType.PRETTY_GIFT_BAG_DATA"};
// The discount shops: the data-changed events, the limit-buy good a purchase changed (or removed,
// when none is left), and the festival bag a purchase changed.
inline constexpr EventId<> DISCOUNT_LIMIT_BUY_DATA_CHANGE{"BackStageActivityEventType.DISCOUNT_LIMIT_BUY_DATA_CHANGE"};
inline constexpr EventId<const BsDiscountLimitGood&> DISCOUNT_LIMIT_UPDATE_ITEM{
    "BackStageActivityEventType.DISCOUNT_LIMIT_UPDATE_ITEM"};
inline constexpr EventId<> DISCOUNT_LIMIT_DEL_ITEM{"BackStageActivityEventType.DISCOUNT_LIMIT_DEL_ITEM"};
inline constexpr EventId<> DISCOUNT_TREASURE_DATA_CHANGE{"BackStageActivityEventType.DISCOUNT_TREASURE_DATA_CHANGE"};
inline constexpr EventId<> FESTIVAL_LIMIT_BUY_DATA{"BackStageActivityEventType.FESTIVAL_LIMIT_BUY_DATA"};
inline constexpr EventId<const BsFestivalGiftBag&> FESTIVAL_DISCOUNT_LIMIT_UPDATE_ITEM{
    "BackStageActivityEventType.FESTIVAL_DISCOUNT_LIMIT_UPDATE_ITEM"};
// The festival bounty's data arrived (its boss may have died or come back).
inline constexpr EventId<> FESTIVAL_SPECIAL_BOUNTY_DATA{"BackStageActivityEventType.FESTIVAL_SPECIAL_BOUNTY_DATA"};
inline constexpr EventId<> CONVERT_AWARD_DATA{"BackStageActivityEventType.CONVERT_AWARD_DATA"};
inline constexpr EventId<> FIRST_CHARGE_PAYBACK_DATA{"BackStageActivityEventType.FIRST_CHARGE_PAYBACK_DATA"};
inline constexpr EventId<> SUPER_GROUP_PURCHASE_DATA_CHANGE{
    "BackStageActivityEventType.SUPER_GROUP_PURCHASE_DATA_CHANGE"};
// The treasure-drop grids: a data record replaced the grid; a result took cell (row, column),
// with that column's taken count after it; kind 2's counter reached a time threshold.
inline constexpr EventId<> TREASURE_DROP_AWARD_POOL_DATA{"BackStageActivityEventType.TREASURE_DROP_AWARD_POOL_DATA"};
inline constexpr EventId<int, int, int> TREASURE_DROP_CHOUJIANG_BACK{
    "BackStageActivityEventType.TREASURE_DROP_CHOUJIANG_BACK"};
inline constexpr EventId<> TREASURE_DROP_AWARD_POOL_DATA2{"BackStageActivityEventType.TREASURE_DROP_AWARD_POOL_DATA2"};
inline constexpr EventId<int, int, int> TREASURE_DROP_CHOUJIANG_BACK2{
    "BackStageActivityEventType.TREASURE_DROP_CHOUJIANG_BACK2"};
inline constexpr EventId<> TREASURE_DROP_HAD_CNT_ADD2{"BackStageActivityEventType.TREASURE_DROP_HAD_CNT_ADD2"};
// The spend-score exchange's data or an exchange's answer arrived.
inline constexpr EventId<> SPENDSCORE_EXCH_PAYBACK_DATA{"BackStageActivityEventType.SPENDSCORE_EXCH_PAYBACK_DATA"};
// The group orders' data or an open, join, invite or finish arrived.
inline constexpr EventId<> PIN_DAN_DATA_CHANGE{"BackStageActivityEventType.PIN_DAN_DATA_CHANGE"};
// The dice board: a roll's answer (the walk starts), a data change, a second roll's cells.
inline constexpr EventId<> RICH_MAN_DICES{"BackStageActivityEventType.RICH_MAN_DICES"};
inline constexpr EventId<> RICH_MAN_DATA{"BackStageActivityEventType.RICH_MAN_DATA"};
inline constexpr EventId<const std::vector<BsRichManCellRec>&> RICH_MAN_DATA2{
    "BackStageActivityEventType.RICH_MAN_DATA2"};
// The national-day acts' records.
inline constexpr EventId<> MOON_EXPLORE_DATA{"BackStageActivityEventType.MOON_EXPLORE_DATA"};
inline constexpr EventId<> STARSAIL_GIFT_UPDATE_ITEM{"BackStageActivityEventType.STARSAIL_GIFT_UPDATE_ITEM"};
// The moon sign-up's and moon worship's records, the national welfare's and the spend ranking's.
inline constexpr EventId<> MOON_SIGNUP_DATA{"BackStageActivityEventType.MOON_SIGNUP_DATA"};
inline constexpr EventId<> MOONWORSHIP_DATA_UPDATE{"BackStageActivityEventType.MOONWORSHIP_DATA_UPDATE"};
inline constexpr EventId<> NATIONAL_WELFARE_DATA{"BackStageActivityEventType.NATIONAL_WELFARE_DATA"};
inline constexpr EventId<> NATIONALSPENDRANK_DATA{"BackStageActivityEventType.NATIONALSPENDRANK_DATA"};
// The returning-player states, after every data record (and the sign-up's result).
inline constexpr EventId<> OLDUSERBACK_LOGIN_DATA{"BackStageActivityEventType.OLDUSERBACK_LOGIN_DATA"};
inline constexpr EventId<> OLDUSERBACK_ADDUPCHARGE_DATA{"BackStageActivityEventType.OLDUSERBACK_ADDUPCHARGE_DATA"};
inline constexpr EventId<> OLDUSERBACK_INVESTPLAN_DATA{"BackStageActivityEventType.OLDUSERBACK_INVESTPLAN_DATA"};
inline constexpr EventId<> OLDUSERBACK_UPLEVEL_DATA{"BackStageActivityEventType.OLDUSERBACK_UPLEVEL_DATA"};
inline constexpr EventId<> OLDUSERBACK_CALLBACK_DATA{"BackStageActivityEventType.OLDUSERBACK_CALLBACK_DATA"};
inline constexpr EventId<> OLDUSERBACK_FRIENDCHARGE_DATA{"BackStageActivityEventType.OLDUSERBACK_FRIENDCHARGE_DATA"};
inline constexpr EventId<> OLDUSERBACK_SHOP_DATA{"BackStageActivityEventType.OLDUSERBACK_SHOP_DATA"};
inline constexpr EventId<> OLDUSERBACK_RECOMMEND_DATA{"BackStageActivityEventType.OLDUSERBACK_RECOMMEND_DATA"};
// The labour-day daily sign-up, daily active and random boss changed.
inline constexpr EventId<> LABER_SIGNUP_DATA_CHANGE{"BackStageActivityEventType.LABER_SIGNUP_DATA_CHANGE"};
inline constexpr EventId<> LABER_ACTIVE_DATA_CHANGE{"BackStageActivityEventType.LABER_ACTIVE_DATA_CHANGE"};
inline constexpr EventId<> LABER_RADOM_BOSS_DATA{"BackStageActivityEventType.LABER_RADOM_BOSS_DATA"};
// The labour-day rankings' data, and a shop purchase's answer.
inline constexpr EventId<> LABER_FUFEI_CHARGE_DATA{"BackStageActivityEventType.LABER_FUFEI_CHARGE_DATA"};
inline constexpr EventId<> LABER_FUFEI_COST_DATA{"BackStageActivityEventType.LABER_FUFEI_COST_DATA"};
inline constexpr EventId<> LABER_FUFEI_SHOP_DATA{"BackStageActivityEventType.LABER_FUFEI_SHOP_DATA"};
// The labour-day lottery's whole board arrived, or an operation's answer (the whole result).
inline constexpr EventId<> LABER_FUFEI_LOTTERY_DATA_RESET{"BackStageActivityEventType.LABER_FUFEI_LOTTERY_DATA_RESET"};
inline constexpr EventId<const BsLaberLotteryResult&> LABER_FUFEI_LOTTERY_DATA{
    "BackStageActivityEventType.LABER_FUFEI_LOTTERY_DATA"};
// The festival add-up login's tiers changed.
inline constexpr EventId<> FESTIVAL_LOGIN_DATA{"BackStageActivityEventType.FESTIVAL_LOGIN_DATA"};
// The festival add-up charge's amounts or a tier changed.
inline constexpr EventId<> FESTIVAL_ADDUP_CHARGE_DATA{"BackStageActivityEventType.FESTIVAL_ADDUP_CHARGE_DATA"};
// The wish meteor's record changed or a summon's awards arrived.
inline constexpr EventId<> WISH_METEOR_DATA{"BackStageActivityEventType.WISH_METEOR_DATA"};
}  // namespace BackStageActivityEventType
