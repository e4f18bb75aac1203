/*
 * Maps a hub tab to the page class that serves it, by one table of tab, layout entry and maker
 * function. MakeBackStagePage searches the table and calls the maker of the matching row, so a
 * page object comes into being only when its tab is asked for. The table is built on the first
 * call and shared by later ones. The new page is not yet attached to a window: its InitPage still
 * has to be called with the view.
 */
#include "game/back_stage_activity/back_stage_page_rows.h"

#include "game/back_stage_activity/back_stage_conti_addup_pages.h"
#include "game/back_stage_activity/back_stage_convert_award_page.h"
#include "game/back_stage_activity/back_stage_customized_gift.h"
#include "game/back_stage_activity/back_stage_daily_charge_page.h"
#include "game/back_stage_activity/back_stage_discount_pages.h"
#include "game/back_stage_activity/back_stage_day_num_pages.h"
#include "game/back_stage_activity/back_stage_first_charge_payback.h"
#include "game/back_stage_activity/back_stage_give_gift_pages.h"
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
#include "game/back_stage_activity/back_stage_spend_score_pages.h"
#include "game/back_stage_activity/back_stage_shopping_cart.h"
#include "game/back_stage_activity/back_stage_ten_time_page.h"
#include "game/back_stage_activity/back_stage_golden_antithetic_page.h"
#include "game/back_stage_activity/back_stage_treasure_bowl_page.h"
#include "game/back_stage_activity/back_stage_treasure_drop_page.h"
#include "game/back_stage_activity/back_stage_twelve_yard_page.h"
#include "game/back_stage_activity/back_stage_wheel_pages.h"
#include "game/back_stage_activity/back_stage_wish_well_page.h"
#include "game/back_stage_activity/festival_sets/spring_login_page.h"
#include "game/back_stage_activity/festival_sets/spring_notice_pages.h"
#include "game/common/tab_index.h"

namespace {

// Gives each page class a plain function of one common type, so the table can hold makers for
// unrelated classes side by side. A page needs a constructor without arguments and must derive
// from ActivityPage. Pages that need settings supply them in that constructor, as
// BackStageActLimitGoodsPage does by passing its kTraits to BsPackPage.
template <class Page>
std::unique_ptr<ActivityPage> Make() {
  // The pointer to the concrete page converts to a pointer to the base on return. Deleting through
  // the base is right because ActivityPage has a virtual destructor, which the page classes
  // override.
  return std::make_unique<Page>();
}

}  // namespace

// The reference stays valid until the program ends, so callers may keep it or pointers to its
// rows. The vector is const and nothing is added after it is built.
const std::vector<BsPageRow>& BackStagePageRows() {
  // Being local to the function, the table is built when first needed and not during program
  // start, so code that runs early can use it too; the language makes that first build happen once
  // even with several threads. A new page needs its header included above and one row here. Layout
  // entries follow no order and need not match the row's position: the treasure drop row has 39
  // and the next one 38. Keep each tab in one row only, because the search below stops at the
  // first match.
  static const std::vector<BsPageRow> rows{
      {TabIndex::backstageact_accumulate_recharge, 4, &Make<BackStageActAccumuChargePage>},
      {TabIndex::backstageact_accumulate_spend, 5, &Make<BackStageActAccumuSpendPage>},
      {TabIndex::backstageact_daily_charge, 8, &Make<BackStageActDailyAccChargePage>},
      {TabIndex::backstageact_daily_consume, 9, &Make<BackStageActDailyAccConsumePage>},
      {TabIndex::backstageact_yb_wheel, 10, &Make<BackStageActYBWheelPage>},
      {TabIndex::backstageact_luck_turn, 11, &Make<BackStageActLuckTurnPage>},
      {TabIndex::backstageact_repeat_charge, 12, &Make<BackStageRepeatChargePage>},
      {TabIndex::backstageact_new_repeat_charge, 13, &Make<BackStageActNewRepeatChargePage>},
      {TabIndex::backstageact_day_num_charge, 14, &Make<BackStageDayNumChargePage>},
      {TabIndex::backstageact_day_num_spend, 15, &Make<BackStageDayNumSpendPage>},
      {TabIndex::backstageact_secret_shop, 16, &Make<BackStageSecretShopPage>},
      {TabIndex::backstageact_addup_spend_payback, 17, &Make<BackStageAddupSpendPaybackPage>},
      {TabIndex::backstageact_addup_recharge_payback, 18, &Make<SpringBackStageAddupChargePayPage>},
      {TabIndex::backstageact_multi_stage_payback, 19, &Make<BackStageActMultiStagePayback>},
      {TabIndex::backstageact_jvbao_pen, 20, &Make<BackStageJvBaoPenPage>},
      {TabIndex::backstageact_happy_shopping_cart, 21, &Make<BackStageActHappyShoppingPage>},
      {TabIndex::backstageact_treasure_drop, 39, &Make<BackStageActTreasureDropPage>},
      {TabIndex::backstageact_group_purchase, 38, &Make<BackStageGroupPurchasePage>},
      {TabIndex::backstageact_super_group_purchase, 37, &Make<BackStageSuperGroupPurchasePage>},
      {TabIndex::backstageact_wish_well, 36, &Make<BackStageWishWellPage>},
      {TabIndex::backstageact_first_charge_payback, 35, &Make<BackStageFirstChargePaybackPage>},
      {TabIndex::backstageact_convert_award, 34, &Make<BackStageConvertAwardPage>},
      {TabIndex::backstageact_luck_turn_wheel_new, 49, &Make<BackStageActNewLuckTurnPage>},
      // The login, lucky-buy and gift-set pages.
      {TabIndex::backstageact_continuous_login, 22, &Make<BackStageContinuousLoginPage>},
      {TabIndex::backstageact_addup_login, 23, &Make<BackStageActAddupLoginPage>},
      {TabIndex::backstageact_lucky_buy, 24, &Make<BackStageLuckyBuyPage>},
      {TabIndex::backstageact_customized_gift, 25, &Make<BackStageCustomizedGiftPage>},
      {TabIndex::backstageact_limit_time_goods, 26, &Make<BackStageActLimitGoodsPage>},
      {TabIndex::backstageact_limit_time_goods_2, 27, &Make<BackStageActLimitGoodsTwo>},
      {TabIndex::backstageact_time_limit_once_charge, 28, &Make<BackStageActTimeLimitOnceCharge>},
      {TabIndex::backstageact_12yard_shoot, 29, &Make<BackStageTwelveYardShootPage>},
      {TabIndex::backstageact_ten_time_expl_give, 30, &Make<BackStageTenTimeExplGivePage>},
      // The pick-cell draw.
      {TabIndex::backstageact_golden_antithetic, 46, &Make<OperActGoldenAntithetic>},
      // The spend-score pages, add-up plans, give-gift pages, group orders and games.
      {TabIndex::backstageact_spend_score, 32, &Make<BackStageSpendScorePage>},
      {TabIndex::backstageact_spendscore_exch_payback, 33, &Make<BackStageActSpendscoreExchPaybackPage>},
      {TabIndex::backstageact_conti_addup_charge, 62, &Make<BackStageActContiAddupChargePage>},
      {TabIndex::backstageact_charge_give, 63, &Make<BackStageChargeGiveGiftPage>},
      {TabIndex::backstageact_consume_give, 64, &Make<BackStageConsumeGiveGiftPage>},
      {TabIndex::backstageact_pindan_qianggou, 65, &Make<BackStagePinDanQiangGouPage>},
      {TabIndex::backstageact_secret_key_treasure, 66, &Make<BackStageActSecretKeyTreasure>},
      // The daily grade, the discount shops and the pray trees.
      {TabIndex::backstageact_daily_recharge, 2, &Make<BackStageDailyChargePage>},
      {TabIndex::backstageact_discount_limit_buy, 41, &Make<BackStageDiscountLimitBuyPage>},
      {TabIndex::backstageact_discount_treasure, 44, &Make<BackStageDiscountTreasurePage>},
      {TabIndex::backstageact_pray_money_tree, 45, &Make<BackStageActPrayTreePage>},
      {TabIndex::backstageact_pray_money_tree_2, 59, &Make<BackStageActPrayTreePageTwo>},
      // The dice board.
      {TabIndex::backstageact_rich_man, 61, &Make<BackStageRichmanPage>},
      // The spring set's pages the hub holds.
      {TabIndex::backstageact_yb_send_gift, 47, &Make<SpringBackStageYBSendGiftPage>},
      {TabIndex::backstageact_spring_addup_login, 48, &Make<SpringBackStageAddupLoginPage>},
  };
  return rows;
}

// For the tab backstageact_limit_time_goods the search reaches the row with layout entry 26 and
// calls Make for BackStageActLimitGoodsPage. The layout entry plays no part in the search. Each
// call makes a new page, and the caller owns it; asking twice for one tab gives two independent
// pages.
std::unique_ptr<ActivityPage> MakeBackStagePage(int tab) {
  // A linear walk is enough for a table this short, and it leaves the rows free to stand in groups
  // by theme instead of sorted by tab.
  for (const BsPageRow& r : BackStagePageRows())
    if (r.tab == tab) return r.make();
  // An unlisted tab is an ordinary result, not an error, so the caller has to test the pointer
  // before using it.
  return nullptr;
}
