#pragma once
// The dream-dragon boss: only a red dot, lit in its daily window.
#include "game/common/activity_kind.h"

class OperateActivityData;

class OpDreamDragonBossKind : public ActKindBase {
 public:
  explicit OpDreamDragonBossKind(OperateActivityData& model) : model_(model) {}

  bool IsDreamDragonBossRemind();
  // The dot's window, seconds since the server's midnight (15:30 to 16:00, both included).
  static bool IsDreamDragonTime(int seconds) { return seconds >= 55800 && seconds <= 57600; }

 private:
  OperateActivityData& model_;
};
