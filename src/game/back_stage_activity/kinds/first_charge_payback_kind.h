/*
 * Instantiates the shared first-charge payback template for this model and activity id, and
 * declares its registration.
 */
#pragma once
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/common/first_charge_payback_kind.h"

using BsFirstChargePaybackKind = FirstChargePaybackKind<BackStageActivityData, BACK_STAGE_ACT_ID::FIRST_CHARGE_PAYBACK>;

void RegisterBsFirstChargePaybackKind(BackStageActivityData& model);
