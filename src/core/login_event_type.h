#pragma once
// Login events fired below the game layer. The login feature adds its own events to this
// namespace in its own header.
#include "runtime/event_system.h"

namespace LoginEventType {
// A touch begins anywhere on the screen, whatever claims it afterwards.
inline constexpr EventId<> SCREEN_CLICK{"SCREEN_CLICK"};
}  // namespace LoginEventType
