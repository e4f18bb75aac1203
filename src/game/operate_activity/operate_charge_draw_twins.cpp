#include "game/operate_activity/operate_charge_draw_twins.h"

const RepeatChargeTraits OperateRepeatChargePage::kTraits{
    .sum_space = -10, .sum_scale = 1.2, .rest_mainui_digits = true, .rest_space = -6};
