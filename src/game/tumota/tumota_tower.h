#pragma once
// The tower and the endless battle's inspires, as the server answers: the buff time left and
// the inspires taken.
#include <optional>

#include "runtime/event_system.h"

namespace TumotaEvent {
inline constexpr EventId<> TumotaDataChange{"TumotaDataChange"};
inline constexpr EventId<> EndlessBattleDataChange{"EndlessBattleDataChange"};
}  // namespace TumotaEvent

struct TumotaTowerData {
  int leftTimes = 0;  // seconds of buff left, never negative
  std::optional<int> curTimes;
  int endless_leftTimes = 0;
  std::optional<int> endless_curTimes;
};
