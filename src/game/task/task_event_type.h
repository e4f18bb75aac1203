#pragma once
// Events of the task feature.
#include "runtime/event_system.h"

namespace TaskEvent {
// The automatic task run started (ExeTask with auto).
inline constexpr EventId<> StartAutoTask{"TaskEvent.StartAutoTask"};
}  // namespace TaskEvent
