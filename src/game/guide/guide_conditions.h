#pragma once
// Condition tests of the tutorial that read models of other features: the owner of the model
// registers the test for its condition kind when it is built. A kind without a registered test
// fails, as any condition without a test does. Per run of the game layer.
#include <cstdint>
#include <functional>
#include <optional>

#include "game/guide/client_guide_cfg.h"

class GuideConditions {
 public:
  using Test = std::function<bool(const ClientGuideCondition&)>;

  // A later test for the kind replaces the earlier one; an empty one removes it.
  static void Set(int type, Test fn);
  static void Clear(int type);
  // Null when no test is registered for the kind.
  static const Test* Get(int type);

  // How a compared condition sets a quantity against its value: any other operator fails.
  static bool CheckMaxCount(std::optional<int> op, std::int64_t quantity, std::int64_t value);
  // The condition's value compared with the quantity by its operator; false without a number.
  static bool Compared(const ClientGuideCondition& c, std::int64_t quantity);
};
