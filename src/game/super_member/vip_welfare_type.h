#pragma once
#include "runtime/event_system.h"

namespace VipWelfareType {
// The super member's offer or the role's member type changed.
inline constexpr EventId<> SUPER_MEMBER_DATA_CHANGE{"SUPER_MEMBER_DATA_CHANGE"};
}  // namespace VipWelfareType
