#pragma once
// Events the skill model fires, in the shared namespaces its listeners name.
#include "runtime/event_system.h"

namespace OtherEventType {
// The learnt-skill list arrived (after every login).
inline constexpr EventId<> INIT_SKILL_LIST{"INIT_SKILL_LIST"};
// Area aiming started with the skill id, or ended (0).
inline constexpr EventId<int> AREA_SKILL_ID_CHANGE{"AREA_SKILL_ID_CHANGE"};
}  // namespace OtherEventType

namespace ObjectEventType {
// The main role used the skill; its cooldown runs.
inline constexpr EventId<int> MAIN_ROLE_USE_SKILL{"MAIN_ROLE_USE_SKILL"};
// The common cooldown changed.
inline constexpr EventId<> MAIN_ROLE_COMMON_CD_CHANGE{"MAIN_ROLE_COMMON_CD_CHANGE"};
}  // namespace ObjectEventType
