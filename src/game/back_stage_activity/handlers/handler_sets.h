#pragma once
// Every state-set file's registration, run by the model's constructor.
class BackStageActivityData;

#define BS_HANDLER_SETS(fn) void fn(BackStageActivityData& data);
#include "game/back_stage_activity/handlers/handler_sets.inc"
#undef BS_HANDLER_SETS

struct BackStageHandlerSets {
  static void RegisterAll(BackStageActivityData& data) {
#define BS_HANDLER_SETS(fn) fn(data);
#include "game/back_stage_activity/handlers/handler_sets.inc"
#undef BS_HANDLER_SETS
  }
};
