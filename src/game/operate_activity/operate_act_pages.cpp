#include "game/operate_activity/operate_act_pages.h"

#include "game/common/tab_index.h"

std::unique_ptr<ActivityPage> MakeOperateActPage(int act_id) {
  switch (act_id) {
    case TabIndex::operact_standard_group:
      return std::make_unique<OperateSportsGroupHostedPage>();
    default:
      return std::make_unique<HostedTabPage>();
  }
}

std::unique_ptr<ActivityPage> MakeOperateSportsActPage() { return std::make_unique<OperateSharedHostedPage>(); }
std::unique_ptr<ActivityPage> MakeOperateMoneyRankPage() { return std::make_unique<OperateSharedHostedPage>(); }
