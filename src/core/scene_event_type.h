#pragma once
// Scene events fired by the stage's map helper. The scene feature adds its own events to this
// namespace in its own header.
#include <cstdint>

#include "runtime/event_system.h"

namespace SceneEventType {
// A player or own-role count on a tile changed; the argument is the tile's position handle.
inline constexpr EventId<std::int64_t> SCENE_CELL_ROLE_REF{"SCENE_CELL_ROLE_REF"};
// The scene change has completed.
inline constexpr EventId<> SCENE_CHANGE_COMPLETE{"SCENE_CHANGE_COMPLETE"};
}  // namespace SceneEventType
