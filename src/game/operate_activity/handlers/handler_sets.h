#pragma once
// Every handler-set file's registration, run by the model's constructor before the controller
// registers the red dots.
class OperateActivityData;

#define HANDLER_SETS(fn) void fn(OperateActivityData& data);
#include "game/operate_activity/handlers/handler_sets.inc"
#undef HANDLER_SETS

struct OperateActHandlerSets {
  static void RegisterAll(OperateActivityData& data) {
#define HANDLER_SETS(fn) fn(data);
#include "game/operate_activity/handlers/handler_sets.inc"
#undef HANDLER_SETS
  }
};
