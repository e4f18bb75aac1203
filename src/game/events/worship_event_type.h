#pragma once
// Events of the worship activity.
#include <string>

#include "runtime/event_system.h"

namespace WorShipEventType {
// The area the role stands in changed (its name).
inline constexpr EventId<std::string> Area_Change{"WorShipEventType.Area_Change"};
}  // namespace WorShipEventType
