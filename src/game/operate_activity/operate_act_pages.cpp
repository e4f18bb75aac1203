#include "game/operate_activity/operate_act_pages.h"

#include "game/common/tab_index.h"
#include "game/operate_activity/boss_draw_pages.h"
#include "game/operate_activity/conti_charge_pages.h"
#include "game/operate_activity/ladder_pages.h"
#include "game/operate_activity/login_shop_pages.h"

std::unique_ptr<ActivityPage> MakeOperateActPage(int act_id) {
  switch (act_id) {
    case TabIndex::operact_standard_group:
      return std::make_unique<OperateSportsGroupHostedPage>();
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

std::unique_ptr<ActivityPage> MakeOperateSportsActPage() { return std::make_unique<OperateSharedHostedPage>(); }
std::unique_ptr<ActivityPage> MakeOperateMoneyRankPage() { return std::make_unique<OperateSharedHostedPage>(); }
