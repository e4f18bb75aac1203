#pragma once
#include "runtime/event_system.h"

namespace GemstoneEvent {
// One slot's sockets changed (the slot position); the full list fires nothing.
inline constexpr EventId<int> GemstoneDataChange{"GemstoneDataChange"};
}  // namespace GemstoneEvent
