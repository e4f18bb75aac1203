#include "game/operate_activity/operate_act_pages.h"

std::unique_ptr<ActivityPage> MakeOperateActPage(int /*act_id*/) { return std::make_unique<HostedTabPage>(); }
