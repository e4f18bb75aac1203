#pragma once
#include "runtime/event_system.h"

namespace VorlanZhanLingEvent {
// The pass record changed (after each of the four answers).
inline constexpr EventId<> VorlanZhanLingDataChange{"VorlanZhanLingDataChange"};
}  // namespace VorlanZhanLingEvent
