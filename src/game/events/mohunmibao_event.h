#pragma once
// Events of the boss-coin treasure: its reminder value, and its window opening.
#include "runtime/event_system.h"

namespace MoHunMiBaoEvent {
inline constexpr EventId<int> MoHunMiBaoRimind{"MoHunMiBaoRimind"};
inline constexpr EventId<> MoHunMiBaoWinOpen{"MoHunMiBaoWinOpen"};
}  // namespace MoHunMiBaoEvent
