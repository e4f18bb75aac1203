#pragma once
// Events of the full resource package download.
#include "runtime/event_system.h"

namespace CompleteBagEvent {
// One more file was registered.
inline constexpr EventId<> CAL_TOTOL_SIZE{"CAL_TOTOL_SIZE"};
// (has_loaded, total_file), at most once a second while the download runs.
inline constexpr EventId<int, int> PROGRESS{"PROGRESS"};
// (has_loaded, total_file), once at the end.
inline constexpr EventId<int, int> COMPLETE{"COMPLETE"};
}  // namespace CompleteBagEvent
