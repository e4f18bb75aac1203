#pragma once
// Events of the task feature.
#include "runtime/event_system.h"

namespace TaskEvent {
// The automatic task run started (ExeTask with auto).
inline constexpr EventId<> StartAutoTask{"TaskEvent.StartAutoTask"};
// A main quest whose fight positions the tracker offers (its id), and the offer's end.
inline constexpr EventId<int> OpenRecommendFightPos{"TaskEvent.OpenRecommendFightPos"};
inline constexpr EventId<> CloseRecommendFightPos{"TaskEvent.CloseRecommendFightPos"};
}  // namespace TaskEvent
