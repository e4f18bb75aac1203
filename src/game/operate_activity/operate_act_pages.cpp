#include "game/operate_activity/operate_act_pages.h"

#include "game/common/tab_index.h"
#include "game/operate_activity/ladder_pages.h"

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
    default:
      return std::make_unique<HostedTabPage>();
  }
}

std::unique_ptr<ActivityPage> MakeOperateSportsActPage() { return std::make_unique<OperateSharedHostedPage>(); }
std::unique_ptr<ActivityPage> MakeOperateMoneyRankPage() { return std::make_unique<OperateSharedHostedPage>(); }
