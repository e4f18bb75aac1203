#pragma once
// The operator's login notice.
#include "runtime/event_system.h"

namespace GongGaoEvent {
// A non-empty notice was stored under "GAME_UPDATE_NOTE".
inline constexpr EventId<> NOTICE_GONGGAO{"NOTICE_GONGGAO"};
}  // namespace GongGaoEvent
