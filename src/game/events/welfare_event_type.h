#pragma once
// Events of the welfare awards that the HUD's icons follow.
#include "runtime/event_system.h"

namespace WelfareEventType {
// The timed free award's state arrived.
inline constexpr EventId<> TIME_FREE_AWARD_DATA_CHANGE{"TIME_FREE_AWARD_DATA_CHANGE"};
// The seven-day login awards changed.
inline constexpr EventId<> SEVEN_DAYS_LOGIN_DATA_CHANGE{"SEVEN_DAYS_LOGIN_DATA_CHANGE"};
}  // namespace WelfareEventType
