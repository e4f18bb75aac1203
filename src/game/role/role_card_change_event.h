#pragma once
// Events of the role card's simple properties.
#include <cstdint>

#include "runtime/event_system.h"

namespace ROLECARDCHANGEEVENT {
// A simple property the server answered: (kind, value).
inline constexpr EventId<int, std::int64_t> ROLE_PROPERTY_CHANGE{"ROLE_PROPERTY_CHANGE"};
}  // namespace ROLECARDCHANGEEVENT
