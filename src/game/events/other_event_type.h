#pragma once
// Events that belong to no single feature: red dots and the day change.
#include <string>

#include "runtime/event_system.h"

namespace OtherEventType {
// A red-dot count changed: (remind name, new count).
inline constexpr EventId<std::string, int> REMIND_CAHANGE{"REMIND_CAHANGE"};
// A group's summed count changed: (group name, new count).
inline constexpr EventId<std::string, int> REMINDGROUP_CAHANGE{"REMINDGROUP_CAHANGE"};
// Every server-age push but the first of a run.
inline constexpr EventId<> PASS_DAY{"PASS_DAY"};
// Every server-age push.
inline constexpr EventId<> TIME_DAY{"TIME_DAY"};
// A window opened or closed.
inline constexpr EventId<> VIEW_VISIBLE_CHANGE{"VIEW_VISIBLE_CHANGE"};
}  // namespace OtherEventType
