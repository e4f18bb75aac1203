#include "game/operate_activity/operate_charge_draw_twins.h"

#include <vector>

#include "game/common/activity_source.h"
#include "game/operate_activity/boss_draw_pages.h"
#include "game/operate_activity/boss_items.h"
#include "game/operate_activity/operate_activity_event_type.h"

namespace {
namespace E = OperateActivityEventType;
}  // namespace

const RepeatChargeTraits OperateRepeatChargePage::kTraits{
    .sum_space = -10, .sum_scale = 1.2, .rest_mainui_digits = true, .rest_space = -6};

const MultiStagePaybackTraits OperateActMultiStagePayback::kTraits{
    &E::MULTI_PAYBACK_DATA,
    [] { return MakeRenderFactory<OperateActMultiStagePaybackRender>(); },
    [](ListView& list) {
      const OperateActivityData* d = ActivitySource::OperatedData();
      list.SetDataList(d ? d->GetMultiPaybackData() : std::vector<MultiPaybackRow>{});
    },
    [] {
      const OperateActivityData* d = ActivitySource::OperatedData();
      return d ? d->GetMultiPaybackRestAwarCnt() : 3;
    },
    true,
};

const WorldCupBossTraits OperActWorldCupBossPage::kTraits{
    &E::WORLD_CUP_BOSS_DATA,
    [] { return MakeRenderFactory<OperateActWorldCupBossRender>(); },
    OperateActWorldCupBossRender::kW,
    []() -> const nlohmann::json* {
      const OperateActivityData* d = ActivitySource::OperatedData();
      const OperateActCfg* cfg = d ? d->GetActCfgByActID(OPERATE_ACTIVITY_ID::WORLD_CUP_BOSS) : nullptr;
      return cfg ? cfg->config.get() : nullptr;
    },
    []() -> std::optional<WorldCupBossScene> {
      const OperateActivityData* d = ActivitySource::OperatedData();
      const std::optional<WorldCupBossPlace>* place = d ? &d->GetWorldCupBossRefrSceneInfo() : nullptr;
      if (!place || !*place || !(*place)->name) return std::nullopt;
      return WorldCupBossScene{*(*place)->name, (*place)->pos_x, (*place)->pos_y};
    },
    [](ListView& list) {
      const OperateActivityData* d = ActivitySource::OperatedData();
      list.SetDataList(d && d->GetWorldCupBossData() ? *d->GetWorldCupBossData() : std::vector<WorldCupBossGoods>{});
    },
};
