#pragma once
// Scene events: the map helper's tile counts, the scene's loading states and its changes.
#include <cstdint>

#include "runtime/event_system.h"

namespace SceneEventType {
// A player or own-role count on a tile changed; the argument is the tile's position handle.
inline constexpr EventId<std::int64_t> SCENE_CELL_ROLE_REF{"SCENE_CELL_ROLE_REF"};
// The scene entered its loading state: (scene id). The loading screen waits for it.
inline constexpr EventId<int> SCENE_LOADING_STATE_ENTER{"SCENE_LOADING_STATE_ENTER"};
// The loading screen closed, or a scene change without one finished loading; the scene shows.
inline constexpr EventId<> SCENE_LOADING_STATE_QUIT{"SCENE_LOADING_STATE_QUIT"};
// The scene change has completed: (scene id, scene type of the scene list).
inline constexpr EventId<int, int> SCENE_CHANGE_COMPLETE{"SCENE_CHANGE_COMPLETE"};
// The map area under the main role changed (another area, or none).
inline constexpr EventId<> SCENE_AREA_ATTR_CHANGE{"SCENE_AREA_ATTR_CHANGE"};
// The server's area effects (effect areas, ring ranges) changed.
inline constexpr EventId<> SCENE_AREA_EFFECT_CHANGE{"SCENE_AREA_EFFECT_CHANGE"};
// The scene's check_all_hide_range changed.
inline constexpr EventId<> SCENE_ROLE_RANGE_CHANGE{"SCENE_ROLE_RANGE_CHANGE"};
}  // namespace SceneEventType
