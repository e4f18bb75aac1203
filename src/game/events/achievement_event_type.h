#pragma once
// Events of the achievement model.
#include "runtime/event_system.h"

namespace AchievementEventType {
// Any achievement state or counter changed.
inline constexpr EventId<> ACHIEVE_DATA_CHANGE{"ACHIEVE_DATA_CHANGE"};
// The full list was stored (after ACHIEVE_DATA_CHANGE).
inline constexpr EventId<> ACHIEVE_INIT_DATA{"ACHIEVE_INIT_DATA"};
// A state changed: the achievement's id, or -1 after a full state (id 0 exists).
inline constexpr EventId<int> ACHIEVE_STATE_CHANGE{"ACHIEVE_STATE_CHANGE"};
// A claim was accepted: the id and the server's result.
inline constexpr EventId<int, int> ACHIEVE_REWAED_CHANGE{"ACHIEVE_REWAED_CHANGE"};
// The limited task's states or counters changed.
inline constexpr EventId<> LIMIT_TASK_DATA_CHANGE{"LIMIT_TASK_DATA_CHANGE"};
// A limited-task claim (id, result), or (-1, 0) from the stage's time check.
inline constexpr EventId<int, int> LIMIT_TASK_REWAED_CHANGE{"LIMIT_TASK_REWAED_CHANGE"};
}  // namespace AchievementEventType
