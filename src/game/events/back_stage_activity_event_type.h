#pragma once
// Events of the back-stage activities.
#include "runtime/event_system.h"

namespace BackStageActivityEventType {
// The firework red-envelope activity opened (true) or was deleted (false).
inline constexpr EventId<bool> SPRING_FIREWORK_OPEN_STATE{"SPRING_FIREWORK_OPEN_STATE"};
}  // namespace BackStageActivityEventType
