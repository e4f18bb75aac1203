#pragma once
// Events of scene objects and the main role. Objects travel as their object ids, never as
// pointers: a listener looks the object up again (Scene::GetObjectByObjId).
#include <cstdint>

#include "runtime/event_system.h"

namespace ObjectEventType {
// A main-role attribute changed: (OBJ_ATTR key, new value, old value).
inline constexpr EventId<int, std::int64_t, std::int64_t> MAIN_ROLE_ATTR_CHANGE{"MAIN_ROLE_ATTR_CHANGE"};
// The main role's new map cell (x, y).
inline constexpr EventId<int, int> MAIN_ROLE_POS_CHANGE{"MAIN_ROLE_POS_CHANGE"};
// The main role's drawn position in world pixels (x, y), every frame it moves.
inline constexpr EventId<double, double> MAIN_ROLE_REAL_POS_CHANGE{"MAIN_ROLE_REAL_POS_CHANGE"};
// The main role set out on a walk (its path is in GetPathPosList).
inline constexpr EventId<> MAIN_ROLE_PATH{"MAIN_ROLE_PATH"};
// The main role's walk ended (arrived or stopped).
inline constexpr EventId<> MAIN_ROLE_MOVE_END{"MAIN_ROLE_MOVE_END"};
// The main role's HP fell from above 0 to 0 or less, or rose from 0 above it.
inline constexpr EventId<> MAIN_ROLE_DEAD{"MAIN_ROLE_DEAD"};
inline constexpr EventId<> MAIN_ROLE_REALIVE{"MAIN_ROLE_REALIVE"};
// Auto-fight switched on (true) or off.
inline constexpr EventId<bool> GUAJI_TYPE_CHANGE{"GUAJI_TYPE_CHANGE"};
// Auto-escort switched on (true) or off.
inline constexpr EventId<bool> AUTO_ESCOET_CHANGE{"AUTO_ESCOET_CHANGE"};
// The main role used the skill; its cooldown runs.
inline constexpr EventId<int> MAIN_ROLE_USE_SKILL{"MAIN_ROLE_USE_SKILL"};
// The common cooldown changed.
inline constexpr EventId<> MAIN_ROLE_COMMON_CD_CHANGE{"MAIN_ROLE_COMMON_CD_CHANGE"};
// The main role selected an object (its id), or nothing (0).
inline constexpr EventId<std::int64_t> BE_SELECT{"BE_SELECT"};

// A scene object (not the main role) appeared, was removed, or its HP fell to 0 or less.
inline constexpr EventId<std::int64_t> OBJ_CREATE{"OBJ_CREATE"};
inline constexpr EventId<std::int64_t> OBJ_DELETE{"OBJ_DELETE"};
inline constexpr EventId<std::int64_t> OBJ_DEAD{"OBJ_DEAD"};
// An attribute of a scene object (not the main role) changed: (object id, OBJ_ATTR key, value).
inline constexpr EventId<std::int64_t, int, std::int64_t> OBJ_ATTR_CHANGE{"OBJ_ATTR_CHANGE"};
// A scene object's owner ("ascription") and protection changed: its object id.
inline constexpr EventId<std::int64_t> OBJ_ASCRIPTION_CHANGE{"OBJ_ASCRIPTION_CHANGE"};
// A scene object's buffs changed (its object id; the main role's too).
inline constexpr EventId<std::int64_t> OBJ_BUFF_CHANGE{"OBJ_BUFF_CHANGE"};
// The main role may act (true) or is paralysed.
inline constexpr EventId<bool> OBJ_PARALLIZED_CHANGE{"OBJ_PARALLIZED_CHANGE"};
// The main role was hit: the attacker's object id.
inline constexpr EventId<std::int64_t> MAIN_ROLE_BE_ATTACK{"MAIN_ROLE_BE_ATTACK"};
// The main role started (true) or stopped mining.
inline constexpr EventId<bool> MAIN_ROLE_MINING_STATE{"MAIN_ROLE_MINING_STATE"};
}  // namespace ObjectEventType
