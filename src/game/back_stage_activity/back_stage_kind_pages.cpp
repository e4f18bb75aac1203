/*
 * Maps a window name and an act id to the page drawn for that act. One table holds the hub, the
 * spring, labour and national-day windows and the two returning-player windows; each row carries
 * the factory that builds a page class and the event name listed with it, or an empty one. A page
 * request hands that table to the shared row lookup, which picks the row and yields the page, or
 * null when no row fits. The table is built on first use and stays constant afterwards, so the
 * lookup keeps no other state here.
 */
#include "game/back_stage_activity/back_stage_kind_pages.h"

#include "game/back_stage_activity/back_stage_act_id.h"
#include "game/back_stage_activity/back_stage_conti_addup_pages.h"
#include "game/back_stage_activity/back_stage_convert_award_page.h"
#include "game/back_stage_activity/back_stage_customized_gift.h"
#include "game/back_stage_activity/back_stage_daily_charge_page.h"
#include "game/back_stage_activity/back_stage_day_num_pages.h"
#include "game/back_stage_activity/back_stage_discount_pages.h"
#include "game/back_stage_activity/back_stage_festival_charge_pages.h"
#include "game/back_stage_activity/back_stage_festival_pages.h"
#include "game/back_stage_activity/back_stage_first_charge_payback.h"
#include "game/back_stage_activity/back_stage_give_gift_pages.h"
#include "game/back_stage_activity/back_stage_golden_antithetic_page.h"
#include "game/back_stage_activity/back_stage_group_order_pages.h"
#include "game/back_stage_activity/back_stage_group_purchase_pages.h"
#include "game/back_stage_activity/back_stage_ladder_pages.h"
#include "game/back_stage_activity/back_stage_login_pages.h"
#include "game/back_stage_activity/back_stage_lucky_buy_page.h"
#include "game/back_stage_activity/back_stage_pack_pages.h"
#include "game/back_stage_activity/back_stage_payback_pages.h"
#include "game/back_stage_activity/back_stage_pray_tree_pages.h"
#include "game/back_stage_activity/back_stage_repeat_charge_pages.h"
#include "game/back_stage_activity/back_stage_richman_page.h"
#include "game/back_stage_activity/back_stage_rising_wheel_pages.h"
#include "game/back_stage_activity/back_stage_secret_key_page.h"
#include "game/back_stage_activity/back_stage_secret_shop_page.h"
#include "game/back_stage_activity/back_stage_shopping_cart.h"
#include "game/back_stage_activity/back_stage_spend_score_pages.h"
#include "game/back_stage_activity/back_stage_sports_pages.h"
#include "game/back_stage_activity/back_stage_ten_time_page.h"
#include "game/back_stage_activity/back_stage_treasure_bowl_page.h"
#include "game/back_stage_activity/back_stage_treasure_drop_page.h"
#include "game/back_stage_activity/back_stage_twelve_yard_page.h"
#include "game/back_stage_activity/back_stage_wheel_pages.h"
#include "game/back_stage_activity/back_stage_wish_well_page.h"
#include "game/back_stage_activity/festival_sets/spring_firework.h"
#include "game/back_stage_activity/festival_sets/spring_gift_pages.h"
#include "game/back_stage_activity/festival_sets/spring_login_page.h"
#include "game/back_stage_activity/festival_sets/spring_notice_pages.h"
#include "game/back_stage_activity/festival_sets/spring_payback_page.h"
#include "game/back_stage_activity/festival_sets/spring_rank_page.h"
#include "game/back_stage_activity/festival_sets/spring_spend_page.h"
#include "game/back_stage_activity/laber_festival_acts/laber_boss_promote_pages.h"
#include "game/back_stage_activity/laber_festival_acts/laber_daily_pages.h"
#include "game/back_stage_activity/laber_festival_acts/laber_lottery_page.h"
#include "game/back_stage_activity/laber_festival_acts/laber_paid_pages.h"
#include "game/back_stage_activity/national_day_acts/dragon_haul.h"
#include "game/back_stage_activity/national_day_acts/nati_boss_treasure_page.h"
#include "game/back_stage_activity/national_day_acts/nati_moon_explore_page.h"
#include "game/back_stage_activity/national_day_acts/nati_moon_pages.h"
#include "game/back_stage_activity/national_day_acts/nati_periphery_pages.h"
#include "game/back_stage_activity/national_day_acts/nati_rocket_page.h"
#include "game/back_stage_activity/national_day_acts/nati_rotate_panel_page.h"
#include "game/back_stage_activity/national_day_acts/nati_star_sail_pages.h"
#include "game/back_stage_activity/national_day_acts/nati_welfare_pages.h"
#include "game/back_stage_activity/national_day_acts/periphery_events.h"
#include "game/back_stage_activity/olduser_back_acts/olduser_plan_pages.h"
#include "game/back_stage_activity/olduser_back_acts/olduser_recommend_page.h"
#include "game/back_stage_activity/olduser_back_acts/olduser_shop_page.h"
#include "game/back_stage_activity/olduser_back_acts/olduser_tier_pages.h"
#include "game/common/rotate_panel_award_result_wnd.h"
#include "game/common/tab_index.h"
#include "game/common/view_name.h"
#include "game/events/back_stage_activity_event_type.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
// Thirteen rows use this window, under both LABER_ and FESTIVAL_ act ids. They stop after the
// event name, so the two trailing numbers the hub and spring rows spell out keep their defaults
// here. SPRING_MONSTER_COME is among them with a page class of its own, although the spring window
// lists the same id too.
constexpr std::string_view kLaber = ViewName::LaberFestivalView;
// Ten rows use this window, three of them with no event name: DRAGON_HAUL, NATIONAL_REDENVELOPRAIN
// and MULTITIME_CHARGE. DEFEND_CITY, BOSS_TREASURE and ROTATE_PANEL_AWARD have page classes from
// the same national-day family but are registered under kHub, so asking this window for one of
// those three gives null.
constexpr std::string_view kNational = ViewName::NationalDayActs;
// Holds the login, add-up charge, shop, recommend, invest-plan and level-up rows, six in all. An
// OLDUSERBACK_ prefix on an act id does not prove that it belongs here, because two ids with that
// prefix are registered under kOldUserActive instead.
constexpr std::string_view kOldUserBack = ViewName::OldUserBackView;
// Holds just OLDUSERBACK_BACKFRIENDCHARGE and OLDUSERBACK_CALLBACK. Their names suggest the window
// above, but the window is part of the key: looking up OLDUSERBACK_CALLBACK with kOldUserBack
// finds nothing, and with this view it finds BackStageOldUserCallbackPage.
constexpr std::string_view kOldUserActive = ViewName::OldUserActiveView;
// Most rows belong to this window, and it is the one whose rows take tab indices as act ids; its
// three national-day rows take BACK_STAGE_ACT_ID values in the same column. Both sources therefore
// share one number range here, and a new tab must not reuse an id that another hub row already
// has. Some spring and national-day page classes are hosted here as well, so the class name does
// not tell which window a page is in.
constexpr std::string_view kHub = ViewName::BackStageActivity;
// Twelve rows use this window, and like the hub's they end in a layout number. Those numbers count
// within the window: 9 is ADDUP_LOGIN_GET_GIFT2 here but the daily-consume tab in the hub, so an
// entry number means nothing without its window. The sequence runs 7, then 9 to 19, and need not
// be closed up when a row is added.
constexpr std::string_view kSpring = ViewName::SpringFestival;
namespace T = TabIndex;

}  // namespace

// The window and the act id form the key together, since an act id alone can repeat:
// SPRING_MONSTER_COME gives SpringMonsterComePage in the spring window and
// BackStageLaberOnTimeBossPage in the labour one. Keep each pair unique, because a lookup returns
// a single page and a second row with the same pair could not be reached as well. Adding a page
// takes the header of its class among the includes and one row here; without the row the window
// gets null for that act.
const std::vector<ActKindPageRow>& BackStageKindPageRows() {
  // A function-local static is built once, on the first call, and the language makes concurrent
  // first callers wait for it. A row reads: act id, window, factory, event name, then in the hub
  // and spring rows a 0 and the layout entry. The factory is the address of a MakeKindPage
  // instance, so building the table creates no page. {} in the event column means that the row
  // names no event. Paired activities need their own event: backstageact_limit_time_goods goes
  // with TIME_LIMITED_GOODS_DATA_CHANGE, backstageact_limit_time_goods_2 with
  // TIME_LIMITED_GOODS_DATA_CHANGE_2. Entry numbers do not ascend down the hub's rows (21 is
  // followed by 39), and the two rank tabs at the top share entry 40, so neither number nor
  // position can be derived from the other.
  static const std::vector<ActKindPageRow> rows{
      // The hub: the tab is the act id; consecutive rows of one layout entry share it.
      {T::backstageact_new_charge_rank, kHub, &MakeKindPage<BackStageActNewChargeRankPage>,
       E::NEW_CHARGE_RANK_DATA.name, 0, 40},
      {T::backstageact_new_spend_rank, kHub, &MakeKindPage<BackStageActNewSpendRankPage>, E::NEW_SPEND_RANK_DATA.name,
       0, 40},
      {T::backstageact_boss_atk_income, kHub, &MakeKindPage<BackStageActBossAtkIncomePage>, {}, 0, 42},
      {T::backstageact_world_cup_boss, kHub, &MakeKindPage<BackStageActWorldCupBossPage>, E::WORLD_CUP_BOSS_DATA.name,
       0, 43},
      {T::backstageact_accumulate_recharge, kHub, &MakeKindPage<BackStageActAccumuChargePage>,
       E::TIME_LIMITED_HEAP_RECHARGE_CHANGE.name, 0, 4},
      {T::backstageact_accumulate_spend, kHub, &MakeKindPage<BackStageActAccumuSpendPage>,
       E::TIME_LIMITED_HEAP_CONSUME_CHANGE.name, 0, 5},
      {T::backstageact_daily_charge, kHub, &MakeKindPage<BackStageActDailyAccChargePage>,
       E::DAILY_ACCU_CHARGE_CHANGE.name, 0, 8},
      {T::backstageact_daily_consume, kHub, &MakeKindPage<BackStageActDailyAccConsumePage>,
       E::DAILY_CONSUME_CHANGE.name, 0, 9},
      {T::backstageact_yb_wheel, kHub, &MakeKindPage<BackStageActYBWheelPage>, {}, 0, 10},
      {T::backstageact_luck_turn, kHub, &MakeKindPage<BackStageActLuckTurnPage>, {}, 0, 11},
      {T::backstageact_repeat_charge, kHub, &MakeKindPage<BackStageRepeatChargePage>, E::REPEAT_CHARGE_DATA_CHANGE.name,
       0, 12},
      {T::backstageact_new_repeat_charge, kHub, &MakeKindPage<BackStageActNewRepeatChargePage>,
       E::NEW_REPEAT_CHARGE_DATA.name, 0, 13},
      {T::backstageact_day_num_charge, kHub, &MakeKindPage<BackStageDayNumChargePage>,
       E::DAY_NUM_RECHARGE_DATA_CHANGE.name, 0, 14},
      {T::backstageact_day_num_spend, kHub, &MakeKindPage<BackStageDayNumSpendPage>, E::DAY_NUM_SPEND_CHANGE.name, 0,
       15},
      {T::backstageact_secret_shop, kHub, &MakeKindPage<BackStageSecretShopPage>, E::SECRET_SHOP_DATA.name, 0, 16},
      {T::backstageact_addup_spend_payback, kHub, &MakeKindPage<BackStageAddupSpendPaybackPage>,
       E::ADDUP_SPEND_PAYBACK_DATA.name, 0, 17},
      {T::backstageact_addup_recharge_payback, kHub, &MakeKindPage<SpringBackStageAddupChargePayPage>,
       E::ADDUP_RECHARGE_PAYBACK_DATA_CHANGE.name, 0, 18},
      {T::backstageact_multi_stage_payback, kHub, &MakeKindPage<BackStageActMultiStagePayback>,
       E::MULTI_PAYBACK_DATA.name, 0, 19},
      {T::backstageact_jvbao_pen, kHub, &MakeKindPage<BackStageJvBaoPenPage>, E::JV_BAO_PEN_DATA_CHANGE.name, 0, 20},
      {T::backstageact_happy_shopping_cart, kHub, &MakeKindPage<BackStageActHappyShoppingPage>,
       E::HAPPY_SHOP_CART_DATA.name, 0, 21},
      {T::backstageact_treasure_drop, kHub, &MakeKindPage<BackStageActTreasureDropPage>, {}, 0, 39},
      {T::backstageact_group_purchase, kHub, &MakeKindPage<BackStageGroupPurchasePage>,
       E::GROUP_PURCHASE_DATA_CHANGE.name, 0, 38},
      {T::backstageact_super_group_purchase, kHub, &MakeKindPage<BackStageSuperGroupPurchasePage>,
       E::SUPER_GROUP_PURCHASE_DATA_CHANGE.name, 0, 37},
      {T::backstageact_wish_well, kHub, &MakeKindPage<BackStageWishWellPage>, E::WISH_WELL_DATA_CHANGE.name, 0, 36},
      {T::backstageact_first_charge_payback, kHub, &MakeKindPage<BackStageFirstChargePaybackPage>,
       E::FIRST_CHARGE_PAYBACK_DATA.name, 0, 35},
      {T::backstageact_convert_award, kHub, &MakeKindPage<BackStageConvertAwardPage>, E::CONVERT_AWARD_DATA.name, 0,
       34},
      {T::backstageact_luck_turn_wheel_new, kHub, &MakeKindPage<BackStageActNewLuckTurnPage>,
       E::NEW_LUCK_TURN_WHEEL_DATA_CHANGE.name, 0, 49},
      // The login, lucky-buy and gift-set pages.
      {T::backstageact_continuous_login, kHub, &MakeKindPage<BackStageContinuousLoginPage>,
       E::CONTINUOUS_LOGIN_DATA.name, 0, 22},
      {T::backstageact_addup_login, kHub, &MakeKindPage<BackStageActAddupLoginPage>, E::ADDUP_LOGIN_DATA_CHANGE.name, 0,
       23},
      {T::backstageact_lucky_buy, kHub, &MakeKindPage<BackStageLuckyBuyPage>, E::LUCKY_BUY_DATA.name, 0, 24},
      {T::backstageact_customized_gift, kHub, &MakeKindPage<BackStageCustomizedGiftPage>, E::CUSTOMIZED_GIFT_DATA.name,
       0, 25},
      {T::backstageact_limit_time_goods, kHub, &MakeKindPage<BackStageActLimitGoodsPage>,
       E::TIME_LIMITED_GOODS_DATA_CHANGE.name, 0, 3},
      {T::backstageact_limit_time_goods_2, kHub, &MakeKindPage<BackStageActLimitGoodsTwo>,
       E::TIME_LIMITED_GOODS_DATA_CHANGE_2.name, 0, 27},
      {T::backstageact_time_limit_once_charge, kHub, &MakeKindPage<BackStageActTimeLimitOnceCharge>,
       E::TIME_LIMIT_ONCE_CHARGE.name, 0, 28},
      {T::backstageact_12yard_shoot, kHub, &MakeKindPage<BackStageTwelveYardShootPage>, {}, 0, 29},
      {T::backstageact_ten_time_expl_give, kHub, &MakeKindPage<BackStageTenTimeExplGivePage>,
       E::TEN_TIME_GIVE_DATA_CHANGE.name, 0, 30},
      // The pick-cell draw.
      {T::backstageact_golden_antithetic, kHub, &MakeKindPage<OperActGoldenAntithetic>, E::GOLDEN_ANTITHETIC_DATA.name,
       0, 46},
      // The spend-score pages, add-up plans, give-gift pages, group orders and games.
      {T::backstageact_spend_score, kHub, &MakeKindPage<BackStageSpendScorePage>, E::SPEND_SCORE_DATA_CHANGE.name, 0,
       32},
      {T::backstageact_spendscore_exch_payback, kHub, &MakeKindPage<BackStageActSpendscoreExchPaybackPage>,
       E::SPENDSCORE_EXCH_PAYBACK_DATA.name, 0, 33},
      {T::backstageact_conti_addup_charge, kHub, &MakeKindPage<BackStageActContiAddupChargePage>,
       E::CONTINOUS_ADDUP_CHARGE_DATA.name, 0, 62},
      {T::backstageact_charge_give, kHub, &MakeKindPage<BackStageChargeGiveGiftPage>, E::CHARGE_GIVE_GIFT_DATA.name, 0,
       63},
      {T::backstageact_consume_give, kHub, &MakeKindPage<BackStageConsumeGiveGiftPage>, E::CONSUME_GIVE_GIFT_DATA.name,
       0, 64},
      {T::backstageact_pindan_qianggou, kHub, &MakeKindPage<BackStagePinDanQiangGouPage>, E::PIN_DAN_DATA_CHANGE.name,
       0, 65},
      {T::backstageact_secret_key_treasure, kHub, &MakeKindPage<BackStageActSecretKeyTreasure>,
       E::SECRET_KEY_TREASURE_DATA.name, 0, 66},
      // The daily grade, the discount shops and the pray trees.
      {T::backstageact_daily_recharge, kHub, &MakeKindPage<BackStageDailyChargePage>, E::DAILY_CHARGE_DATA_CHANGE.name,
       0, 2},
      {T::backstageact_discount_limit_buy, kHub, &MakeKindPage<BackStageDiscountLimitBuyPage>,
       E::DISCOUNT_LIMIT_BUY_DATA_CHANGE.name, 0, 41},
      {T::backstageact_discount_treasure, kHub, &MakeKindPage<BackStageDiscountTreasurePage>,
       E::DISCOUNT_TREASURE_DATA_CHANGE.name, 0, 44},
      {T::backstageact_pray_money_tree, kHub, &MakeKindPage<BackStageActPrayTreePage>,
       E::PRAY_MONEY_TREE_DATA_CHANGE.name, 0, 45},
      {T::backstageact_pray_money_tree_2, kHub, &MakeKindPage<BackStageActPrayTreePageTwo>,
       E::PRAY_MONEY_TREE_DATA_CHANGE_2.name, 0, 59},
      // The dice board.
      {T::backstageact_rich_man, kHub, &MakeKindPage<BackStageRichmanPage>, {}, 0, 61},
      // The national-day shops and notices that belong to no set.
      {ID::DEFEND_CITY, kHub, &MakeKindPage<NatiBackStageDefendCityPage>, {}, 0, 69},
      {ID::BOSS_TREASURE, kHub, &MakeKindPage<NatiBackStageBossTreasurePage>, E::BOSS_TREASURE_DATA.name, 0, 70},
      {ID::ROTATE_PANEL_AWARD, kHub, &MakeKindPage<NatiBackStageRotatePanelAwardPage>, {}, 0, 71},
      // The spring set's pages the hub holds.
      {T::backstageact_yb_send_gift, kHub, &MakeKindPage<SpringBackStageYBSendGiftPage>, {}, 0, 47},
      {T::backstageact_spring_addup_login, kHub, &MakeKindPage<SpringBackStageAddupLoginPage>,
       E::ADDUP_LOGIN_GIFT_DATA_CHANGE.name, 0, 48},
      // The spring window's pages, in its layout's order.
      {ID::PROSPERY_RED_EVEV, kSpring, &MakeKindPage<SpringBackStageProsperyRedEnvePage>,
       E::PROSPERY_RED_EVEV_DATA.name, 0, 7},
      {ID::ADDUP_LOGIN_GET_GIFT2, kSpring, &MakeKindPage<SpringBackStageAddupLoginPageTwo>,
       E::ADDUP_LOGIN_GIFT_DATA_CHANGE2.name, 0, 9},
      {ID::TREASURE_DROP2, kSpring, &MakeKindPage<BackStageActTreasureDropPageTwo>, {}, 0, 10},
      {ID::MONEY_SEND_GOD_COME, kSpring, &MakeKindPage<SpringMoneySendGodPage>, {}, 0, 11},
      {ID::SPRING_MONSTER_COME, kSpring, &MakeKindPage<SpringMonsterComePage>, {}, 0, 12},
      {ID::SPRING_PRETTY_GIFT, kSpring, &MakeKindPage<BackStageSpringPrettyGiftPage>, E::PRETTY_GIFT_BAG_DATA.name, 0,
       13},
      {ID::FIREWORK_RED_ENVELOP, kSpring, &MakeKindPage<SpringFireworkRedEnvelopPage>,
       E::SPRING_FIREWORK_RED_ENVELOP.name, 0, 14},
      {ID::SPRING_CHARGE_RANK, kSpring, &MakeKindPage<SpringAddupChargeRankPage>, E::SPRING_CHARGE_RANK_DATA.name, 0,
       15},
      {ID::SPRING_ADDUP_CHARGE_PAYBACK, kSpring, &MakeKindPage<BackStageSpringChargePaybackPage>,
       E::SPRING_RECHARGE_PAYBACK_DATA_CHANGE.name, 0, 16},
      {ID::SPRING_SPEND_STANDARD, kSpring, &MakeKindPage<SpringAddupSpendPage>, E::SPRING_SPEND_STANDARD_DATA.name, 0,
       17},
      {ID::SPRING_EXPLORE_GIFT, kSpring, &MakeKindPage<BackStageSpringExploreGivePage>,
       E::SPRING_EXPLORE_GIFT_DATA.name, 0, 18},
      {ID::CONTINUOUS_ADDUP_CHARGE_NEW, kSpring, &MakeKindPage<BackStageActNewContiAddupChargePage>,
       E::NEW_CONTI_ADDUP_CHARGE_DATA.name, 0, 19},
      {ID::LABER_DAILY_SIGNUP, kLaber, &MakeKindPage<BackStageLaberDailySignupPage>, E::LABER_SIGNUP_DATA_CHANGE.name},
      {ID::LABER_DAILY_ACTIVE, kLaber, &MakeKindPage<BackStageLaberDailyActivePage>, E::LABER_ACTIVE_DATA_CHANGE.name},
      {ID::LABER_RANDOM_BOSS, kLaber, &MakeKindPage<BackStageLaberRandomBossPage>, E::LABER_RADOM_BOSS_DATA.name},
      {ID::SPRING_MONSTER_COME, kLaber, &MakeKindPage<BackStageLaberOnTimeBossPage>, {}},
      {ID::LABER_FUFEI_CHARGE, kLaber, &MakeKindPage<LaberFestivalFuFeiPage1>, E::LABER_FUFEI_CHARGE_DATA.name},
      {ID::LABER_FUFEI_COST, kLaber, &MakeKindPage<LaberFestivalFuFeiPage2>, E::LABER_FUFEI_COST_DATA.name},
      {ID::LABER_FUFEI_SHOP, kLaber, &MakeKindPage<LaberFestivalFuFeiPage3>, E::LABER_FUFEI_SHOP_DATA.name},
      {ID::LABER_FUFEI_LOTTERY, kLaber, &MakeKindPage<LaberFestivalFuFeiPage4>, E::LABER_FUFEI_LOTTERY_DATA.name},
      {ID::FESTIVAL_LOGIN, kLaber, &MakeKindPage<BackStageFestivalAddupLoginPage>, E::FESTIVAL_LOGIN_DATA.name},
      {ID::FESTIVAL_SPECIAL_BOUNTY, kLaber, &MakeKindPage<BackStageActFestivalBountyBossPage>,
       E::FESTIVAL_SPECIAL_BOUNTY_DATA.name},
      {ID::FESTIVAL_CHARGE, kLaber, &MakeKindPage<BackStageActFestivalNewContiAddupChargePage>,
       E::FESTIVAL_ADDUP_CHARGE_DATA.name},
      {ID::FESTIVAL_LIMIT_BUY, kLaber, &MakeKindPage<BackStageFestivalDiscountLimitBuyPage>,
       E::FESTIVAL_LIMIT_BUY_DATA.name},
      {ID::FESTIVAL_LUCK_TURN, kLaber, &MakeKindPage<BackStageActFestivalNewLuckTurnPage>,
       E::FESTIVAL_NEW_LUCK_TURN_WHEEL_DATA_CHANGE.name},
      {ID::BUILD_ROCKET, kNational, &MakeKindPage<NatiBackStageBuildRocketPage>, E::BUILD_ROCKET_DATA.name},
      {ID::MOON_EXPLORE, kNational, &MakeKindPage<NatiBackStageMoonExplorePage>, E::MOON_EXPLORE_DATA.name},
      {ID::DRAGON_HAUL, kNational, &MakeKindPage<NatiBackStageDragonHaulPage>, {}},
      {ID::STAR_SAIL_GIFT, kNational, &MakeKindPage<NatiBackStageStarSailGiftPage>, E::STARSAIL_GIFT_UPDATE_ITEM.name},
      {ID::NATIONAL_REDENVELOPRAIN, kNational, &MakeKindPage<NatiBackStageRedEnvelopRainPage>, {}},
      {ID::MULTITIME_CHARGE, kNational, &MakeKindPage<NatiBackStageMultiTimeChargePage>, {}},
      {ID::MOON_SIGNUP, kNational, &MakeKindPage<NatiBackStageMoonSignupPage>, E::MOON_SIGNUP_DATA.name},
      {ID::MOON_WORSHIP, kNational, &MakeKindPage<NatiBackStageMoonWorshipPage>, E::MOONWORSHIP_DATA_UPDATE.name},
      {ID::NATIONAL_WELFARE, kNational, &MakeKindPage<NatiBackStageNationalWelfarePage>, E::NATIONAL_WELFARE_DATA.name},
      {ID::NATIONAL_SPENDRANK, kNational, &MakeKindPage<NationalSpendRankPage>, E::NATIONALSPENDRANK_DATA.name},
      {ID::OLDUSERBACK_LOGIN, kOldUserBack, &MakeKindPage<BackStageOldUserBackLoginPage>,
       E::OLDUSERBACK_LOGIN_DATA.name},
      {ID::OLDUSERBACK_ADDUPCHARGE, kOldUserBack, &MakeKindPage<BackStageOldUserBackAddupChargePage>,
       E::OLDUSERBACK_ADDUPCHARGE_DATA.name},
      {ID::OLDUSERBACK_SHOP, kOldUserBack, &MakeKindPage<BackStageOldUserShopPage>, E::OLDUSERBACK_SHOP_DATA.name},
      {ID::OLDUSERBACK_RECOMMEND, kOldUserBack, &MakeKindPage<BackStageOldUserRecommendFriendPage>,
       E::OLDUSERBACK_RECOMMEND_DATA.name},
      {ID::OLDUSERBACK_INVESTPLAN, kOldUserBack, &MakeKindPage<BackStageOldUserInvestPlanPage>,
       E::OLDUSERBACK_INVESTPLAN_DATA.name},
      {ID::OLDUSERBACK_UPLEVEL, kOldUserBack, &MakeKindPage<BackStageOldUserUpLevelPage>,
       E::OLDUSERBACK_UPLEVEL_DATA.name},
      {ID::OLDUSERBACK_BACKFRIENDCHARGE, kOldUserActive, &MakeKindPage<BackStageOldUserFriendChargePage>,
       E::OLDUSERBACK_FRIENDCHARGE_DATA.name},
      {ID::OLDUSERBACK_CALLBACK, kOldUserActive, &MakeKindPage<BackStageOldUserCallbackPage>,
       E::OLDUSERBACK_CALLBACK_DATA.name},
  };
  // Every call returns a reference to the same vector. Nothing changes it after it is built, so
  // references to its rows stay valid until the program's statics are destroyed, and callers can
  // iterate over it without copying. Code that ran during that teardown could no longer rely on
  // it.
  return rows;
}

// The caller owns the returned page and has to test it before use, since null is an ordinary
// answer for an act the window draws without a page from this table. With ViewName::SpringFestival
// and SPRING_CHARGE_RANK the result is a SpringAddupChargeRankPage; the same id with
// ViewName::NationalDayActs matches no row and gives null. For the hub, pass the tab index as
// act_id, for example TabIndex::backstageact_wish_well for the wish-well page.
std::unique_ptr<ActivityPage> MakeBackStageKindPage(std::string_view window, int act_id) {
  // This plain call with three arguments goes to the lookup over a row table, while the
  // MakeKindPage<Page> instances in the rows are the factories it can choose from; the two share a
  // name but do different jobs. The first request also pays for building the table. The result is
  // passed on unchanged, null included, with no fallback page and no second try in another window,
  // so a wrong window name shows up as a missing page rather than as an error.
  return MakeKindPage(BackStageKindPageRows(), window, act_id);
}
