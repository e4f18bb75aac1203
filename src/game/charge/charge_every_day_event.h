#pragma once
// Events of the daily limited charge.
#include "runtime/event_system.h"

namespace ChargeEveryDayEvent {
// A new progress record was stored.
inline constexpr EventId<> ChargeEveryDayChange{"ChargeEveryDayChange"};
}  // namespace ChargeEveryDayEvent
