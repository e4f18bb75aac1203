/*
 * Maps an activity tab to the page object that draws it. The lookup key is a window name together
 * with an act id, and the answer comes from one table whose rows carry a page factory and, where
 * there is one, the name of the data event that goes with the page. MakeOperateActPage turns a key
 * into a new page owned by the caller and falls back to a hosted page when the table gives
 * nothing. The sports and money-rank pages have no row and are made by their own functions.
 */
#include "game/operate_activity/operate_act_pages.h"

#include "game/common/tab_index.h"
#include "game/common/view_name.h"
#include "game/operate_activity/boss_draw_pages.h"
#include "game/operate_activity/conti_charge_pages.h"
#include "game/operate_activity/ladder_pages.h"
#include "game/operate_activity/login_shop_pages.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "game/operate_activity/operate_draw_pages.h"
#include "game/operate_activity/operate_pages.h"
#include "game/operate_activity/spring_festival/spring_festival_activity_view.h"
#include "game/operate_activity/spring_festival/spring_festival_pages.h"

namespace {

namespace E = OperateActivityEventType;
// The window names used as half of the lookup key. A row filed under the wrong one is not found
// when the right window asks, and that tab then gets a hosted page.
constexpr std::string_view kOpenDay = ViewName::OperateActivity;
constexpr std::string_view kWeekDay = ViewName::WeekendsActivity;
// Taken from the spring view class itself rather than from ViewName, so the rows follow that class
// if its name changes.
constexpr std::string_view kSpring = TimeDefSpringFestivalActView::kName;
namespace T = TabIndex;

}  // namespace

// A row gives the act id, the window, the factory and the event name, which is left as {} where
// the row ties no event to its page. Two more values are optional. The fifth names another act:
// operact_acient_temple gives operact_spend_score there and also uses the spend-score event, so
// the two must be changed together. The spring rows put 0 in that place to reach the sixth, which
// runs from 2 to 7 in layout order.
const std::vector<ActKindPageRow>& OperateKindPageRows() {
  // A function-local static is built once, on the first call, so the event names are read then and
  // not during start-up initialisation.
  static const std::vector<ActKindPageRow> rows{
      {TabIndex::operact_standard_group, kOpenDay, &MakeKindPage<OperateSportsActGroupPage>,
       E::SPORTS_TYPE_DATA_CHANGE.name},
      {TabIndex::operact_day_num_spend, kOpenDay, &MakeKindPage<DayNumSpendPage>, E::DAY_NUM_SPEND_CHANGE.name},
      {TabIndex::operact_addup_charge_award, kOpenDay, &MakeKindPage<OperActAddupChargeAwardPage>,
       E::ADDUP_CHARGE_AWARD_DATA.name},
      {TabIndex::operact_addup_consume_gift, kOpenDay, &MakeKindPage<OperateAddupConsumeGiftPage>,
       E::ADDUP_CONSUME_GIFT_DATA.name},
      {TabIndex::operact_daily_recharge, kWeekDay, &MakeKindPage<DailyChargePage>, E::DAILY_CHARGE_DATA_CHANGE.name},
      {TabIndex::operact_conti_addup_charge, kOpenDay, &MakeKindPage<OperActContiAddupChargePage>,
       E::CONTINOUS_ADDUP_CHARGE_DATA.name},
      {TabIndex::operact_conti_addup_charge_new, kOpenDay, &MakeKindPage<OperActNewContiAddupChargePage>,
       E::NEW_CONTI_ADDUP_CHARGE_DATA.name},
      {TabIndex::operact_conti_addup_charge_new2, kOpenDay, &MakeKindPage<OperActNewContiAddupChargePageTwo>,
       E::NEW_CONTI_ADDUP_CHARGE_DATA2.name},
      {TabIndex::operact_conti_addup_charge_new3, kOpenDay, &MakeKindPage<OperActNewContiAddupChargePageThree>,
       E::NEW_CONTI_ADDUP_CHARGE_DATA3.name},
      {TabIndex::operact_addup_login, kWeekDay, &MakeKindPage<OperateActAddupLoginPage>,
       E::ADDUP_LOGIN_DATA_CHANGE.name},
      {TabIndex::operact_discount_limit_buy, kOpenDay, &MakeKindPage<DiscountLimitBuyPage>,
       E::DISCOUNT_LIMIT_BUY_DATA_CHANGE.name},
      {TabIndex::operact_ten_time_expl_give, kWeekDay, &MakeKindPage<TenTimeExplGivePage>,
       E::TEN_TIME_GIVE_DATA_CHANGE.name},
      {TabIndex::operact_spend_score, kWeekDay, &MakeKindPage<OperateSpendScorePage>, E::SPEND_SCORE_DATA_CHANGE.name},
      {TabIndex::operact_discountpayback_gift_bag, kWeekDay, &MakeKindPage<OperDiscountPaybackGiftBagPage>,
       E::DISCOUNT_PAYBACK_GIFT_BAG_DATA.name},
      {TabIndex::operact_pretty_gift_bag, kOpenDay, &MakeKindPage<OperatePrettyGiftBagPage>,
       E::PRETTY_GIFT_BAG_DATA.name},
      {TabIndex::operact_dream_dragon_boss, kOpenDay, &MakeKindPage<DreamDragonBossPage>, {}},
      {TabIndex::operact_treasure_boss, kOpenDay, &MakeKindPage<OperateTreasureBossPage>, {}},
      {TabIndex::operact_god_weapon_standard, kOpenDay, &MakeKindPage<GodWeaponStandardPage>,
       E::GOD_WEAPON_STANDARD.name},
      {TabIndex::operact_highest_explore, kOpenDay, &MakeKindPage<OperateHighestExplorePage>, {}},
      {TabIndex::operact_pray_money_tree, kOpenDay, &MakeKindPage<OperateActPrayTreePage>,
       E::PRAY_MONEY_TREE_DATA_CHANGE.name},
      {TabIndex::operact_wish_well, kOpenDay, &MakeKindPage<OperateWishWellPage>, E::WISH_WELL_DATA_CHANGE.name},
      {TabIndex::operact_pindan_qianggou, kWeekDay, &MakeKindPage<PinDanQiangGouPage>, E::PIN_DAN_DATA_CHANGE.name},
      {TabIndex::operact_super_group_purchase, kOpenDay, &MakeKindPage<SuperGroupPurchasePage>,
       E::SUPER_GROUP_PURCHASE_DATA_CHANGE.name},
      {TabIndex::operact_boss_hunter, kOpenDay, &MakeKindPage<OperateBossHunterPage>, E::BOSS_HUNTER_DATA.name},
      {TabIndex::operact_boss_atk_income, kOpenDay, &MakeKindPage<OperateActBossAtkIncomePage>, {}},
      {TabIndex::operact_legendry_reputation, kOpenDay, &MakeKindPage<NatiLegendryReputationPage>,
       E::LEGENDRY_REPUTATION_ALLDATA.name},
      {TabIndex::operact_acient_temple, kWeekDay, &MakeKindPage<OperateAcientTemplePage>,
       E::SPEND_SCORE_DATA_CHANGE.name, TabIndex::operact_spend_score},
      {TabIndex::operact_carnival_ticket, kWeekDay, &MakeKindPage<OperCarnivalTicketPage>,
       E::WEEKEND_CARNIVAL_TICKET_ACTIVITY_DATA.name},
      // The spring window's pages, in its layout's order.
      {T::operact_spring_addup_login, kSpring, &MakeKindPage<SpringAddupLoginPage>,
       E::ADDUP_LOGIN_GIFT_DATA_CHANGE.name, 0, 2},
      {T::operact_charge_give, kSpring, &MakeKindPage<SpringChargeGiveGiftPage>, E::CHARGE_GIVE_GIFT_DATA.name, 0, 3},
      {T::operact_consume_give, kSpring, &MakeKindPage<SpringConsumeGiveGiftPage>, E::CONSUME_GIVE_GIFT_DATA.name, 0,
       4},
      {T::operact_yb_send_gift, kSpring, &MakeKindPage<SpringYBSendGiftPage>, {}, 0, 5},
      {T::operact_prospery_red_enev, kSpring, &MakeKindPage<SpringProsperyRedEnvePage>, {}, 0, 6},
      {T::operact_addup_recharge_payback, kSpring, &MakeKindPage<SpringAddupChargePayPage>,
       E::ADDUP_RECHARGE_PAYBACK_DATA_CHANGE.name, 0, 7},
  };
  // The vector lives until the program ends, so callers may keep the reference or pointers to
  // rows.
  return rows;
}

// Both arguments must match a row: operact_addup_login is filed under the week-day window, so
// asking for it with the open-day name yields the fallback page.
std::unique_ptr<ActivityPage> MakeOperateActPage(std::string_view window, int act_id) {
  // The page is declared inside the condition, so a null result from the table lookup simply falls
  // through to the next line.
  if (std::unique_ptr<ActivityPage> page = MakeKindPage(OperateKindPageRows(), window, act_id)) return page;
  // The caller gets a page object even for an act without a row and need not test for null.
  return std::make_unique<HostedTabPage>();
}

// Takes no act id because one page class serves a family of acts. MakeOperateActPage cannot stand
// in for this function or the next, since the table lists neither class.
std::unique_ptr<ActivityPage> MakeOperateSportsActPage() { return std::make_unique<OperateSportsActPage>(); }
std::unique_ptr<ActivityPage> MakeOperateMoneyRankPage() { return std::make_unique<OperateMoneyRankPage>(); }
