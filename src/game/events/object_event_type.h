#pragma once
// Events of scene objects and the main role.
#include <cstdint>

#include "runtime/event_system.h"

namespace ObjectEventType {
// A main-role attribute changed: (OBJ_ATTR key, new value, old value).
inline constexpr EventId<int, std::int64_t, std::int64_t> MAIN_ROLE_ATTR_CHANGE{"MAIN_ROLE_ATTR_CHANGE"};
// The main role's new map cell (x, y).
inline constexpr EventId<int, int> MAIN_ROLE_POS_CHANGE{"MAIN_ROLE_POS_CHANGE"};
}  // namespace ObjectEventType
