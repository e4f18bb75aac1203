#pragma once
// The treasure boss: only a red dot, lit while the activity list's third button is active.
#include "game/common/activity_kind.h"

class OperateActivityData;

class OpTreasureBossKind : public ActKindBase {
 public:
  explicit OpTreasureBossKind(OperateActivityData& /*model*/) {}

  bool IsOpActTreasureBossActive();
};

void RegisterTreasureBossSets(OperateActivityData& data);
