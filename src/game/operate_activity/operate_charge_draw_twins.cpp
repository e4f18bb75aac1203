#include "game/operate_activity/operate_charge_draw_twins.h"

#include <vector>

#include "game/common/activity_source.h"
#include "game/operate_activity/boss_draw_pages.h"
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
