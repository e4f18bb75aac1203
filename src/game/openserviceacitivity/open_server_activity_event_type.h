#pragma once
#include "runtime/event_system.h"

namespace OpenServerActivityEventType {
// The race ranking changed (its change type), a moment after the server said so.
inline constexpr EventId<int> OPENSERVER_ATHLETIC_RANK_CHANGE{"OPENSERVER_ATHLETIC_RANK_CHANGE"};
// The open-server gift groups' purchase states were stored.
inline constexpr EventId<> OPENSERVER_GIFT_GIRD_BACK{"OPENSERVER_GIFT_GIRD_BACK"};
// The new-server boss groups changed.
inline constexpr EventId<> OPENSERVER_NATIONAL_BOSS_DATA{"OPENSERVER_NATIONAL_BOSS_DATA"};
}  // namespace OpenServerActivityEventType
