/*
 * Binds the shared first-charge payback template to this activity's model and id, adding no
 * behaviour.
 */
#pragma once
#include "game/common/first_charge_payback_kind.h"
#include "game/operate_activity/operate_activity_data.h"

using OpFirstChargePaybackKind = FirstChargePaybackKind<OperateActivityData, OPERATE_ACTIVITY_ID::FIRST_CHARGE_PAYBACK>;

void RegisterOpFirstChargePaybackSets(OperateActivityData& data);
