/*
 * Numbers the back-stage activities, gathers four groups of them into arrays, and checks part of
 * them against the hub's tab indexes while compiling. The constants come first because the arrays
 * and the assertions are built from them. An id in none of the arrays belongs to no shared group,
 * and an id without an assertion is not tied to a tab here. A new activity therefore needs a free
 * number, an array entry if it joins a group, and an assertion if it has a tab in the hub.
 */
#pragma once
// Act ids of the server-configured (back-stage) activities and the kind lists the framework
// sorts them by. The hub window's tab index is the act id (static_asserts below keep the tab
// list in step).
#include <array>

#include "game/common/tab_index.h"

namespace BACK_STAGE_ACT_ID {
// Each value is written out, not counted by an enum, so adding or removing a line never shifts the
// others. The numbers rise through the list but leave gaps, and nothing here compares them with
// one another, so a new id has to be checked against the list by eye. Zero names no activity; it
// is also what an ActivitySource holds in act_id until one is set.
inline constexpr int DAILY_RECHARGE = 1;
inline constexpr int TIME_LIMIT_GOODS = 2;
inline constexpr int ACCUMULATE_RECHARGE = 3;
inline constexpr int ACCUMULATE_SPEND = 4;
inline constexpr int REPEAT_CHARGE = 5;
inline constexpr int SPEND_SCORE = 6;
inline constexpr int DAY_NUM_CHARGE = 7;
inline constexpr int GROUP_PURCHASE = 8;
inline constexpr int WISH_WELL = 9;
inline constexpr int ADDUP_LOGIN = 10;
inline constexpr int YB_WHEEL = 11;
inline constexpr int PRAY_MONEY_TREE = 12;
inline constexpr int LUCK_TURN = 13;
// The ids ending in _2 are full ids of their own and cannot be computed from the first: this one
// is 12 above TIME_LIMIT_GOODS, while PRAY_MONEY_TREE_2 is only 4 above PRAY_MONEY_TREE.
inline constexpr int TIME_LIMIT_GOODS_2 = 14;
inline constexpr int JVBAO_PEN = 15;
inline constexpr int PRAY_MONEY_TREE_2 = 16;
inline constexpr int TREASURE_DROP = 17;
inline constexpr int SECRET_KEY_TREASURE = 18;
inline constexpr int LUCKY_BUY = 19;
inline constexpr int DAILY_SPEND = 20;
inline constexpr int DAILY_CHARGE = 21;
inline constexpr int DAY_NUM_SPEND = 22;
inline constexpr int SUPER_GROUP_PURCHASE = 23;
inline constexpr int DISCOUNT_LIMIT_BUY = 24;
inline constexpr int DISCOUNT_TREASURE = 25;
inline constexpr int PINGDAN_QIANGGOU = 26;
inline constexpr int TIME_LIMIT_ONCE_CHARGE = 27;
inline constexpr int NEW_CHARGE_RANK = 28;
inline constexpr int NEW_SPEND_RANK = 29;
inline constexpr int BOSS_ATK_INCOME = 30;
inline constexpr int CONVERT_AWARD = 31;
inline constexpr int CONTINUOUS_LOGIN = 32;
inline constexpr int CHARGE_GIVE_GIFT = 33;
inline constexpr int CONSUME_GIVE_GIFT = 34;
inline constexpr int TEN_TIME_EXPLORE_GIVE = 35;
// Its assertion stands apart from its neighbours', after the one for BUILD_ROCKET. With it, the
// ids 1 to 53 are all tied to a tab.
inline constexpr int DRAGON_HAUL = 36;
inline constexpr int ADDUP_LOGIN_GET_GIFT = 37;
inline constexpr int YB_SEND_GIFT = 38;
inline constexpr int ADDUP_CHARGE_PAYBACK = 39;
inline constexpr int ADDUP_SPEND_PAYBACK = 40;
inline constexpr int SECRET_SHOP = 41;
inline constexpr int WORLD_CUP_BOSS = 42;
inline constexpr int CONTINUOUS_ADDUP_CHARGE = 43;
inline constexpr int NEW_REPEAT_CHARGE = 44;
inline constexpr int SPENDSCORE_EXCH_PAYBACK = 45;
inline constexpr int HAPPY_SHOPPING_CART = 46;
inline constexpr int MULTI_STAGE_PAYBACK = 47;
inline constexpr int FIRST_CHARGE_PAYBACK = 48;
// LUCK_TURN (13), this id (49) and FESTIVAL_LUCK_TURN (109) are three separate activities, each
// with its own tab assertion, so a test for one does not cover the others.
inline constexpr int NEW_LUCK_TURN = 49;
inline constexpr int CUSTOMIZED_GIFT = 50;
inline constexpr int GOLDEN_ANTITHETIC = 51;
inline constexpr int RICH_MAN = 52;
inline constexpr int TWELVE_YARD_SHOOT = 53;
// Separate from CONTINUOUS_ADDUP_CHARGE (43), which is the one tied to the tab
// backstageact_conti_addup_charge. From 54 up to 111 only a few ids have an assertion: 72, 74, 82,
// 83, 92 and 109.
inline constexpr int CONTINUOUS_ADDUP_CHARGE_NEW = 54;
inline constexpr int LOGIN_SEND_GIFT = 55;
inline constexpr int BOSS_TREASURE = 56;
inline constexpr int ROTATE_PANEL_AWARD = 57;
inline constexpr int LEGENDRY_REPUTATION = 58;
inline constexpr int RECHARGE_REBATE = 59;
inline constexpr int WORSHIP_TREE = 60;
inline constexpr int WISH_METEOR = 61;
inline constexpr int DEFEND_CITY = 62;
// The numbering jumps from 62 to 70. Code that walks the ids as a range, or sizes a table by them,
// has to expect numbers that name no activity; further gaps follow at 89, 112 to 119, 135 to 149,
// and 168 and 169.
inline constexpr int PROSPERY_RED_EVEV = 70;
// Pairs by name with ADDUP_LOGIN_GET_GIFT (37), yet the tab backstageact_spring_addup_login is
// tied to 37 and not to this id.
inline constexpr int ADDUP_LOGIN_GET_GIFT2 = 71;
inline constexpr int TREASURE_DROP2 = 72;
inline constexpr int MONEY_SEND_GOD_COME = 73;
inline constexpr int FIREWORK_RED_ENVELOP = 74;
inline constexpr int SPRING_CHARGE_RANK = 75;
inline constexpr int SPRING_SPEND_STANDARD = 76;
inline constexpr int SPRING_PRETTY_GIFT = 77;
inline constexpr int SPRING_EXPLORE_GIFT = 78;
// Not the same activity as ADDUP_CHARGE_PAYBACK (39); only 39 has a tab assertion below.
inline constexpr int SPRING_ADDUP_CHARGE_PAYBACK = 79;
inline constexpr int MULTITIME_CHARGE = 80;
inline constexpr int NATIONAL_SPENDRANK = 81;
inline constexpr int BUILD_ROCKET = 82;
inline constexpr int MOON_EXPLORE = 83;
inline constexpr int STAR_SAIL_GIFT = 84;
inline constexpr int MOON_WORSHIP = 85;
inline constexpr int MOON_SIGNUP = 86;
inline constexpr int NATIONAL_WELFARE = 87;
inline constexpr int NATIONAL_REDENVELOPRAIN = 88;
inline constexpr int LABER_FUFEI_CHARGE = 90;
inline constexpr int LABER_FUFEI_SHOP = 91;
inline constexpr int LABER_FUFEI_LOTTERY = 92;
inline constexpr int LABER_DAILY_SIGNUP = 93;
inline constexpr int LABER_DAILY_ACTIVE = 94;
inline constexpr int LABER_FUFEI_COST = 95;
inline constexpr int LABER_ONTIME_BOSS = 96;
// The ids 97 to 104 are the eight entries of kPromoteAbility, in the same order. That array's size
// is written out by hand: one entry too many fails to compile, but a size larger than the list
// compiles and fills the rest with 0, which is no activity's id. The same holds for the other
// three arrays.
inline constexpr int LABER_STARSTONE_PROM = 97;
inline constexpr int LABER_WING_PROM = 98;
inline constexpr int LABER_DRGONPULSE_PROM = 99;
inline constexpr int LABER_WASHUP_PROM = 100;
inline constexpr int LABER_MOUNT_PROM = 101;
inline constexpr int LABER_METASPRITE_PROM = 102;
inline constexpr int LABER_WASHRUNE_PROM = 103;
inline constexpr int LABER_IDENTIFYRUNE_PROM = 104;
inline constexpr int SPRING_MONSTER_COME = 105;
inline constexpr int FESTIVAL_LOGIN = 106;
inline constexpr int FESTIVAL_CHARGE = 107;
inline constexpr int FESTIVAL_LIMIT_BUY = 108;
inline constexpr int FESTIVAL_LUCK_TURN = 109;
inline constexpr int FESTIVAL_SPECIAL_BOUNTY = 110;
// Sits after the FESTIVAL_ ids, away from the other LABER_ ones, so the prefix does not mark a
// range: testing for 90 to 111 would also take in SPRING_MONSTER_COME and the five FESTIVAL_ ids.
inline constexpr int LABER_RANDOM_BOSS = 111;
// The ids 120 to 134 form an unbroken run, and each of them is tied to a tab by an assertion at
// the end of the file.
inline constexpr int OLDUSERBACK_LOGIN = 120;
inline constexpr int OLDUSERBACK_ADDUPCHARGE = 121;
// Promote number n has the id 121 + n, so number 4 is 125. These seven ids, 122 to 128, are the
// whole of kOldUserPromote; the neighbours LOGIN, ADDUPCHARGE and INVESTPLAN share the prefix but
// are not in it.
inline constexpr int OLDUSERBACK_PROMOTE1 = 122;
inline constexpr int OLDUSERBACK_PROMOTE2 = 123;
inline constexpr int OLDUSERBACK_PROMOTE3 = 124;
inline constexpr int OLDUSERBACK_PROMOTE4 = 125;
inline constexpr int OLDUSERBACK_PROMOTE5 = 126;
inline constexpr int OLDUSERBACK_PROMOTE6 = 127;
inline constexpr int OLDUSERBACK_PROMOTE7 = 128;
inline constexpr int OLDUSERBACK_INVESTPLAN = 129;
inline constexpr int OLDUSERBACK_UPLEVEL = 130;
inline constexpr int OLDUSERBACK_SHOP = 131;
inline constexpr int OLDUSERBACK_RECOMMEND = 132;
inline constexpr int OLDUSERBACK_CALLBACK = 133;
inline constexpr int OLDUSERBACK_BACKFRIENDCHARGE = 134;
// The ids 150 to 167 are the 18 entries of kSportsType, with no gap. A new race also has to be
// added to that array and its size raised, or code that goes by the array will not count it as a
// race.
inline constexpr int EXP_SPORTS = 150;
inline constexpr int BOSS_SPORTS = 151;
inline constexpr int BLOOD_SPORTS = 152;
inline constexpr int SHIELD_SPORTS = 153;
inline constexpr int DIAMOND_SPORTS = 154;
inline constexpr int SEALBEAD_SPORTS = 155;
inline constexpr int INJECT_SPORTS = 156;
inline constexpr int SWING_SPORTS = 157;
// For the eight races from EXP to SWING the daily id is the plain one plus 8: BLOOD_SPORTS is 152
// and DAILY_BLOOD_SPORTS is 160. The soul stone pair below does not follow this.
inline constexpr int DAILY_EXP_SPORTS = 158;
inline constexpr int DAILY_BOSS_SPORTS = 159;
inline constexpr int DAILY_BLOOD_SPORTS = 160;
inline constexpr int DAILY_SHIELD_SPORTS = 161;
inline constexpr int DAILY_DIAMOND_SPORTS = 162;
inline constexpr int DAILY_SEALBEAD_SPORTS = 163;
inline constexpr int DAILY_INJECT_SPORTS = 164;
inline constexpr int DAILY_SWING_SPORTS = 165;
// Breaks the step of 8: the daily id comes right after it, 167.
inline constexpr int SOUL_STONE_SPORTS = 166;
inline constexpr int DAILY_SOUL_STONE_SPORTS = 167;
// The ids 170 to 197 are the 28 entries of kSportsRank, also without a gap. Up to
// DAILY_SWING_SPORTS_RANK (185) a ranking is its race's id plus 20, so SEALBEAD_SPORTS at 155 has
// its ranking at 175.
inline constexpr int EXP_SPORTS_RANK = 170;
inline constexpr int BOSS_SPORTS_RANK = 171;
inline constexpr int BLOOD_SPORTS_RANK = 172;
inline constexpr int SHIELD_SPORTS_RANK = 173;
inline constexpr int DIAMOND_SPORTS_RANK = 174;
inline constexpr int SEALBEAD_SPORTS_RANK = 175;
inline constexpr int INJECT_SPORTS_RANK = 176;
inline constexpr int SWING_SPORTS_RANK = 177;
inline constexpr int DAILY_EXP_SPORTS_RANK = 178;
inline constexpr int DAILY_BOSS_SPORTS_RANK = 179;
inline constexpr int DAILY_BLOOD_SPORTS_RANK = 180;
inline constexpr int DAILY_SHIELD_SPORTS_RANK = 181;
inline constexpr int DAILY_DIAMOND_SPORTS_RANK = 182;
inline constexpr int DAILY_SEALBEAD_SPORTS_RANK = 183;
inline constexpr int DAILY_INJECT_SPORTS_RANK = 184;
inline constexpr int DAILY_SWING_SPORTS_RANK = 185;
// The step of 20 ends before this id. Adding 20 to SOUL_STONE_SPORTS (166) gives 186, which is
// this recharge ranking and not the soul stone one, so a ranking must not be computed from its
// race's id in general. The four ids 186 to 189 have no race among the SPORTS ids but are still in
// kSportsRank.
inline constexpr int RECHARGE_RANK = 186;
inline constexpr int SPEND_RANK = 187;
inline constexpr int GREATE_RECHARGE_RANK = 188;
inline constexpr int GREATE_SPEND_RANK = 189;
// Here the distance from race to ranking is 24: 166 goes with 190, and the daily 167 with 191.
inline constexpr int SOUL_STONE_SPORTS_RANK = 190;
inline constexpr int DAILY_SOUL_STONE_SPORTS_RANK = 191;
// Second rankings exist for six races only; EXP, BOSS and SWING have none, nor do the daily races.
// From BLOOD to INJECT the id is the first ranking's plus 20, as with 172 and 192.
inline constexpr int BLOOD_SPORTS_RANK_2 = 192;
inline constexpr int SHIELD_SPORTS_RANK_2 = 193;
inline constexpr int DIAMOND_SPORTS_RANK_2 = 194;
inline constexpr int SEALBEAD_SPORTS_RANK_2 = 195;
inline constexpr int INJECT_SPORTS_RANK_2 = 196;
// The last entry is 7 above its first ranking, 190. The step of 20 would lead here from
// SWING_SPORTS_RANK (177), which has no second ranking.
inline constexpr int SOUL_STONE_SPORTS_RANK_2 = 197;
}  // namespace BACK_STAGE_ACT_ID

namespace back_stage_kinds {
namespace ID = BACK_STAGE_ACT_ID;

// Races: one shared handler set taking the act id.
inline constexpr std::array<int, 18> kSportsType{
    ID::EXP_SPORTS,           ID::BOSS_SPORTS,           ID::BLOOD_SPORTS,
    ID::SHIELD_SPORTS,        ID::DIAMOND_SPORTS,        ID::SEALBEAD_SPORTS,
    ID::INJECT_SPORTS,        ID::SWING_SPORTS,          ID::DAILY_EXP_SPORTS,
    ID::DAILY_BOSS_SPORTS,    ID::DAILY_BLOOD_SPORTS,    ID::DAILY_SHIELD_SPORTS,
    ID::DAILY_DIAMOND_SPORTS, ID::DAILY_SEALBEAD_SPORTS, ID::DAILY_INJECT_SPORTS,
    ID::DAILY_SWING_SPORTS,   ID::SOUL_STONE_SPORTS,     ID::DAILY_SOUL_STONE_SPORTS};
// Rankings: one shared handler set taking the act id.
inline constexpr std::array<int, 28> kSportsRank{ID::EXP_SPORTS_RANK,
                                                 ID::BOSS_SPORTS_RANK,
                                                 ID::BLOOD_SPORTS_RANK,
                                                 ID::SHIELD_SPORTS_RANK,
                                                 ID::DIAMOND_SPORTS_RANK,
                                                 ID::SEALBEAD_SPORTS_RANK,
                                                 ID::INJECT_SPORTS_RANK,
                                                 ID::SWING_SPORTS_RANK,
                                                 ID::DAILY_EXP_SPORTS_RANK,
                                                 ID::DAILY_BOSS_SPORTS_RANK,
                                                 ID::DAILY_BLOOD_SPORTS_RANK,
                                                 ID::DAILY_SHIELD_SPORTS_RANK,
                                                 ID::DAILY_DIAMOND_SPORTS_RANK,
                                                 ID::DAILY_SEALBEAD_SPORTS_RANK,
                                                 ID::DAILY_INJECT_SPORTS_RANK,
                                                 ID::DAILY_SWING_SPORTS_RANK,
                                                 ID::RECHARGE_RANK,
                                                 ID::SPEND_RANK,
                                                 ID::GREATE_RECHARGE_RANK,
                                                 ID::GREATE_SPEND_RANK,
                                                 ID::SOUL_STONE_SPORTS_RANK,
                                                 ID::DAILY_SOUL_STONE_SPORTS_RANK,
                                                 ID::BLOOD_SPORTS_RANK_2,
                                                 ID::SHIELD_SPORTS_RANK_2,
                                                 ID::DIAMOND_SPORTS_RANK_2,
                                                 ID::SEALBEAD_SPORTS_RANK_2,
                                                 ID::INJECT_SPORTS_RANK_2,
                                                 ID::SOUL_STONE_SPORTS_RANK_2};
// Labour-day promote races.
inline constexpr std::array<int, 8> kPromoteAbility{
    ID::LABER_STARSTONE_PROM, ID::LABER_WING_PROM,       ID::LABER_DRGONPULSE_PROM, ID::LABER_WASHUP_PROM,
    ID::LABER_MOUNT_PROM,     ID::LABER_METASPRITE_PROM, ID::LABER_WASHRUNE_PROM,   ID::LABER_IDENTIFYRUNE_PROM};
// Returning-player promote races.
inline constexpr std::array<int, 7> kOldUserPromote{
    ID::OLDUSERBACK_PROMOTE1, ID::OLDUSERBACK_PROMOTE2, ID::OLDUSERBACK_PROMOTE3, ID::OLDUSERBACK_PROMOTE4,
    ID::OLDUSERBACK_PROMOTE5, ID::OLDUSERBACK_PROMOTE6, ID::OLDUSERBACK_PROMOTE7};
}  // namespace back_stage_kinds

// Each assertion ties one tab index to one act id, so the hub can use its tab index as the act id
// without a lookup table. If either side changes alone, any source that includes this header stops
// compiling; a renumbered activity has to be changed in both places together. The check covers the
// pairs written here and no others.
static_assert(TabIndex::backstageact_daily_recharge == BACK_STAGE_ACT_ID::DAILY_RECHARGE);
static_assert(TabIndex::backstageact_limit_time_goods == BACK_STAGE_ACT_ID::TIME_LIMIT_GOODS);
static_assert(TabIndex::backstageact_accumulate_recharge == BACK_STAGE_ACT_ID::ACCUMULATE_RECHARGE);
static_assert(TabIndex::backstageact_accumulate_spend == BACK_STAGE_ACT_ID::ACCUMULATE_SPEND);
static_assert(TabIndex::backstageact_repeat_charge == BACK_STAGE_ACT_ID::REPEAT_CHARGE);
static_assert(TabIndex::backstageact_spend_score == BACK_STAGE_ACT_ID::SPEND_SCORE);
static_assert(TabIndex::backstageact_day_num_charge == BACK_STAGE_ACT_ID::DAY_NUM_CHARGE);
static_assert(TabIndex::backstageact_group_purchase == BACK_STAGE_ACT_ID::GROUP_PURCHASE);
static_assert(TabIndex::backstageact_wish_well == BACK_STAGE_ACT_ID::WISH_WELL);
static_assert(TabIndex::backstageact_addup_login == BACK_STAGE_ACT_ID::ADDUP_LOGIN);
static_assert(TabIndex::backstageact_yb_wheel == BACK_STAGE_ACT_ID::YB_WHEEL);
static_assert(TabIndex::backstageact_pray_money_tree == BACK_STAGE_ACT_ID::PRAY_MONEY_TREE);
static_assert(TabIndex::backstageact_luck_turn == BACK_STAGE_ACT_ID::LUCK_TURN);
static_assert(TabIndex::backstageact_limit_time_goods_2 == BACK_STAGE_ACT_ID::TIME_LIMIT_GOODS_2);
static_assert(TabIndex::backstageact_jvbao_pen == BACK_STAGE_ACT_ID::JVBAO_PEN);
static_assert(TabIndex::backstageact_pray_money_tree_2 == BACK_STAGE_ACT_ID::PRAY_MONEY_TREE_2);
static_assert(TabIndex::backstageact_treasure_drop == BACK_STAGE_ACT_ID::TREASURE_DROP);
static_assert(TabIndex::backstageact_secret_key_treasure == BACK_STAGE_ACT_ID::SECRET_KEY_TREASURE);
static_assert(TabIndex::backstageact_lucky_buy == BACK_STAGE_ACT_ID::LUCKY_BUY);
// The two sides do not always use the same words: consume on the tab side is SPEND on the id side.
// The number, 20 here, is what links them, so search by it when a name has no match.
static_assert(TabIndex::backstageact_daily_consume == BACK_STAGE_ACT_ID::DAILY_SPEND);
static_assert(TabIndex::backstageact_daily_charge == BACK_STAGE_ACT_ID::DAILY_CHARGE);
static_assert(TabIndex::backstageact_day_num_spend == BACK_STAGE_ACT_ID::DAY_NUM_SPEND);
static_assert(TabIndex::backstageact_super_group_purchase == BACK_STAGE_ACT_ID::SUPER_GROUP_PURCHASE);
static_assert(TabIndex::backstageact_discount_limit_buy == BACK_STAGE_ACT_ID::DISCOUNT_LIMIT_BUY);
static_assert(TabIndex::backstageact_discount_treasure == BACK_STAGE_ACT_ID::DISCOUNT_TREASURE);
static_assert(TabIndex::backstageact_pindan_qianggou == BACK_STAGE_ACT_ID::PINGDAN_QIANGGOU);
static_assert(TabIndex::backstageact_time_limit_once_charge == BACK_STAGE_ACT_ID::TIME_LIMIT_ONCE_CHARGE);
static_assert(TabIndex::backstageact_new_charge_rank == BACK_STAGE_ACT_ID::NEW_CHARGE_RANK);
static_assert(TabIndex::backstageact_new_spend_rank == BACK_STAGE_ACT_ID::NEW_SPEND_RANK);
static_assert(TabIndex::backstageact_boss_atk_income == BACK_STAGE_ACT_ID::BOSS_ATK_INCOME);
static_assert(TabIndex::backstageact_convert_award == BACK_STAGE_ACT_ID::CONVERT_AWARD);
static_assert(TabIndex::backstageact_continuous_login == BACK_STAGE_ACT_ID::CONTINUOUS_LOGIN);
static_assert(TabIndex::backstageact_charge_give == BACK_STAGE_ACT_ID::CHARGE_GIVE_GIFT);
static_assert(TabIndex::backstageact_consume_give == BACK_STAGE_ACT_ID::CONSUME_GIVE_GIFT);
static_assert(TabIndex::backstageact_ten_time_expl_give == BACK_STAGE_ACT_ID::TEN_TIME_EXPLORE_GIVE);
// The tab's name says spring, but the id is the plain ADDUP_LOGIN_GET_GIFT, 37. None of the ids
// that begin with SPRING_ has an assertion in this list.
static_assert(TabIndex::backstageact_spring_addup_login == BACK_STAGE_ACT_ID::ADDUP_LOGIN_GET_GIFT);
static_assert(TabIndex::backstageact_yb_send_gift == BACK_STAGE_ACT_ID::YB_SEND_GIFT);
static_assert(TabIndex::backstageact_addup_recharge_payback == BACK_STAGE_ACT_ID::ADDUP_CHARGE_PAYBACK);
static_assert(TabIndex::backstageact_addup_spend_payback == BACK_STAGE_ACT_ID::ADDUP_SPEND_PAYBACK);
static_assert(TabIndex::backstageact_secret_shop == BACK_STAGE_ACT_ID::SECRET_SHOP);
static_assert(TabIndex::backstageact_world_cup_boss == BACK_STAGE_ACT_ID::WORLD_CUP_BOSS);
static_assert(TabIndex::backstageact_conti_addup_charge == BACK_STAGE_ACT_ID::CONTINUOUS_ADDUP_CHARGE);
static_assert(TabIndex::backstageact_new_repeat_charge == BACK_STAGE_ACT_ID::NEW_REPEAT_CHARGE);
static_assert(TabIndex::backstageact_spendscore_exch_payback == BACK_STAGE_ACT_ID::SPENDSCORE_EXCH_PAYBACK);
static_assert(TabIndex::backstageact_happy_shopping_cart == BACK_STAGE_ACT_ID::HAPPY_SHOPPING_CART);
static_assert(TabIndex::backstageact_multi_stage_payback == BACK_STAGE_ACT_ID::MULTI_STAGE_PAYBACK);
static_assert(TabIndex::backstageact_first_charge_payback == BACK_STAGE_ACT_ID::FIRST_CHARGE_PAYBACK);
// The tab for id 49, not for LUCK_TURN, whose own tab is checked further up against 13.
static_assert(TabIndex::backstageact_luck_turn_wheel_new == BACK_STAGE_ACT_ID::NEW_LUCK_TURN);
static_assert(TabIndex::backstageact_customized_gift == BACK_STAGE_ACT_ID::CUSTOMIZED_GIFT);
static_assert(TabIndex::backstageact_golden_antithetic == BACK_STAGE_ACT_ID::GOLDEN_ANTITHETIC);
static_assert(TabIndex::backstageact_rich_man == BACK_STAGE_ACT_ID::RICH_MAN);
static_assert(TabIndex::backstageact_12yard_shoot == BACK_STAGE_ACT_ID::TWELVE_YARD_SHOOT);
// From here to the returning-player tabs the ids no longer rise: 82, 36, 109, 74, 92, 83, 72. The
// order has no effect, since each line is checked by itself.
static_assert(TabIndex::backstageact_build_rocket == BACK_STAGE_ACT_ID::BUILD_ROCKET);
static_assert(TabIndex::backstageact_dragon_haul == BACK_STAGE_ACT_ID::DRAGON_HAUL);
static_assert(TabIndex::backstageact_festival_luck_turn == BACK_STAGE_ACT_ID::FESTIVAL_LUCK_TURN);
static_assert(TabIndex::backstageact_firework_red_envelop == BACK_STAGE_ACT_ID::FIREWORK_RED_ENVELOP);
static_assert(TabIndex::backstageact_laber_lottery == BACK_STAGE_ACT_ID::LABER_FUFEI_LOTTERY);
static_assert(TabIndex::backstageact_moon_explore == BACK_STAGE_ACT_ID::MOON_EXPLORE);
static_assert(TabIndex::backstageact_treasure_drop2 == BACK_STAGE_ACT_ID::TREASURE_DROP2);
// From here the lines follow the ids again, 120 to 134. The seven promote tabs are checked one by
// one, so they must keep the consecutive numbers that kOldUserPromote lists.
static_assert(TabIndex::backstageact_olduserback_login == BACK_STAGE_ACT_ID::OLDUSERBACK_LOGIN);
static_assert(TabIndex::backstageact_olduserback_addupcharge == BACK_STAGE_ACT_ID::OLDUSERBACK_ADDUPCHARGE);
static_assert(TabIndex::backstageact_olduserback_promote1 == BACK_STAGE_ACT_ID::OLDUSERBACK_PROMOTE1);
static_assert(TabIndex::backstageact_olduserback_promote2 == BACK_STAGE_ACT_ID::OLDUSERBACK_PROMOTE2);
static_assert(TabIndex::backstageact_olduserback_promote3 == BACK_STAGE_ACT_ID::OLDUSERBACK_PROMOTE3);
static_assert(TabIndex::backstageact_olduserback_promote4 == BACK_STAGE_ACT_ID::OLDUSERBACK_PROMOTE4);
static_assert(TabIndex::backstageact_olduserback_promote5 == BACK_STAGE_ACT_ID::OLDUSERBACK_PROMOTE5);
static_assert(TabIndex::backstageact_olduserback_promote6 == BACK_STAGE_ACT_ID::OLDUSERBACK_PROMOTE6);
static_assert(TabIndex::backstageact_olduserback_promote7 == BACK_STAGE_ACT_ID::OLDUSERBACK_PROMOTE7);
static_assert(TabIndex::backstageact_olduserback_investplan == BACK_STAGE_ACT_ID::OLDUSERBACK_INVESTPLAN);
static_assert(TabIndex::backstageact_olduserback_uplevel == BACK_STAGE_ACT_ID::OLDUSERBACK_UPLEVEL);
static_assert(TabIndex::backstageact_olduserback_shop == BACK_STAGE_ACT_ID::OLDUSERBACK_SHOP);
static_assert(TabIndex::backstageact_olduserback_recommend == BACK_STAGE_ACT_ID::OLDUSERBACK_RECOMMEND);
static_assert(TabIndex::backstageact_olduserback_callback == BACK_STAGE_ACT_ID::OLDUSERBACK_CALLBACK);
// The highest id tied to a tab, 134. The races and rankings, from 150 up, have no line here, so a
// tab index meant to equal one of those ids would need its own assertion to be held in step.
static_assert(TabIndex::backstageact_olduserback_friendcharge == BACK_STAGE_ACT_ID::OLDUSERBACK_BACKFRIENDCHARGE);
