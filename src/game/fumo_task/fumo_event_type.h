#pragma once
// Events of the bounty quest.
#include "runtime/event_system.h"

namespace FumoEventType {
// The task whose info arrived (0 when none is named).
inline constexpr EventId<int> FUMO_INFO_CHANGE_BACK{"FumoEventType.FUMO_INFO_CHANGE_BACK"};
// The result of an answered operation: 0 a star refresh that raised the level, 1 otherwise.
inline constexpr EventId<int> FUMO_VIEW_OPERATE_BACK{"FumoEventType.FUMO_VIEW_OPERATE_BACK"};
}  // namespace FumoEventType
