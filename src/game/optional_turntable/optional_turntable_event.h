#pragma once
// The turntable's events, members of the welfare events: its data, a draw's result and the
// offers were stored; the selection panel's marks of a grade changed (the grade).
#include "runtime/event_system.h"

namespace WelfareEventType {
inline constexpr EventId<> OPTIONAL_TURNTABLE_DATA_CHANGE{"OPTIONAL_TURNTABLE_DATA_CHANGE"};
inline constexpr EventId<> OPTIONAL_TURNTABLE_RESULT_CHANGE{"OPTIONAL_TURNTABLE_RESULT_CHANGE"};
inline constexpr EventId<> OPTIONAL_TURNTABLE_CAN_SELECT_DATA_CHANGE{"OPTIONAL_TURNTABLE_CAN_SELECT_DATA_CHANGE"};
inline constexpr EventId<int> OPTIONAL_TURNTABLE_SELECT_NUM_CHANGE{"OPTIONAL_TURNTABLE_SELECT_NUM_CHANGE"};
}  // namespace WelfareEventType
