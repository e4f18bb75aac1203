#include "game/operate_activity/operate_act_pages.h"

#include "game/common/tab_index.h"
#include "game/operate_activity/boss_draw_pages.h"
#include "game/operate_activity/conti_charge_pages.h"
#include "game/operate_activity/ladder_pages.h"
#include "game/operate_activity/login_shop_pages.h"
#include "game/operate_activity/operate_draw_pages.h"
#include "game/operate_activity/operate_pages.h"

std::unique_ptr<ActivityPage> MakeOperateActPage(int act_id) {
  switch (act_id) {
    case TabIndex::operact_standard_group:
      return std::make_unique<OperateSportsActGroupPage>();
    case TabIndex::operact_day_num_spend:
      return std::make_unique<DayNumSpendPage>();
    case TabIndex::operact_addup_charge_award:
      return std::make_unique<OperActAddupChargeAwardPage>();
    case TabIndex::operact_addup_consume_gift:
      return std::make_unique<OperateAddupConsumeGiftPage>();
    case TabIndex::operact_daily_recharge:
      return std::make_unique<DailyChargePage>();
    case TabIndex::operact_conti_addup_charge:
      return std::make_unique<OperActContiAddupChargePage>();
    case TabIndex::operact_conti_addup_charge_new:
      return std::make_unique<OperActNewContiAddupChargePage>();
    case TabIndex::operact_conti_addup_charge_new2:
      return std::make_unique<OperActNewContiAddupChargePageTwo>();
    case TabIndex::operact_conti_addup_charge_new3:
      return std::make_unique<OperActNewContiAddupChargePageThree>();
    case TabIndex::operact_addup_login:
      return std::make_unique<OperateActAddupLoginPage>();
    case TabIndex::operact_discount_limit_buy:
      return std::make_unique<DiscountLimitBuyPage>();
    case TabIndex::operact_ten_time_expl_give:
      return std::make_unique<TenTimeExplGivePage>();
    case TabIndex::operact_spend_score:
      return std::make_unique<OperateSpendScorePage>();
    case TabIndex::operact_discountpayback_gift_bag:
      return std::make_unique<OperDiscountPaybackGiftBagPage>();
    case TabIndex::operact_pretty_gift_bag:
      return std::make_unique<OperatePrettyGiftBagPage>();
    case TabIndex::operact_dream_dragon_boss:
      return std::make_unique<DreamDragonBossPage>();
    case TabIndex::operact_treasure_boss:
      return std::make_unique<OperateTreasureBossPage>();
    case TabIndex::operact_god_weapon_standard:
      return std::make_unique<GodWeaponStandardPage>();
    case TabIndex::operact_highest_explore:
      return std::make_unique<OperateHighestExplorePage>();
    case TabIndex::operact_pray_money_tree:
      return std::make_unique<OperateActPrayTreePage>();
    case TabIndex::operact_wish_well:
      return std::make_unique<OperateWishWellPage>();
    case TabIndex::operact_pindan_qianggou:
      return std::make_unique<PinDanQiangGouPage>();
    case TabIndex::operact_super_group_purchase:
      return std::make_unique<SuperGroupPurchasePage>();
    case TabIndex::operact_boss_hunter:
      return std::make_unique<OperateBossHunterPage>();
    case TabIndex::operact_boss_atk_income:
      return std::make_unique<OperateActBossAtkIncomePage>();
    case TabIndex::operact_acient_temple:
      return std::make_unique<OperateAcientTemplePage>();
    case TabIndex::operact_carnival_ticket:
      return std::make_unique<OperCarnivalTicketPage>();
    default:
      return std::make_unique<HostedTabPage>();
  }
}

std::unique_ptr<ActivityPage> MakeOperateSportsActPage() { return std::make_unique<OperateSportsActPage>(); }
std::unique_ptr<ActivityPage> MakeOperateMoneyRankPage() { return std::make_unique<OperateMoneyRankPage>(); }
