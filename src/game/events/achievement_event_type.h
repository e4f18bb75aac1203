#pragma once
// Events of the achievement model.
#include "runtime/event_system.h"

namespace AchievementEventType {
// Any achievement state or counter changed.
inline constexpr EventId<> ACHIEVE_DATA_CHANGE{"ACHIEVE_DATA_CHANGE"};
// The full list was stored (after ACHIEVE_DATA_CHANGE).
inline constexpr EventId<> ACHIEVE_INIT_DATA{"ACHIEVE_INIT_DATA"};
}  // namespace AchievementEventType
