#pragma once
// The recycle window's event of the shared table, in a header of its own so only its readers
// depend on it.
#include "runtime/event_system.h"

namespace OtherEventType {
// The recycle reward claims arrived: (daily maximum, uses left).
inline constexpr EventId<int, int> RECYCLE_GETREWARD_NUM{"RECYCLE_GETREWARD_NUM"};
}  // namespace OtherEventType
