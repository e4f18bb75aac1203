#pragma once
// The events the window base and the HUD toggles fire or listen to. The bus matches events by
// name and argument types, so these stay compatible with the feature event headers.
#include "runtime/event_system.h"

namespace OtherEventType {
// A window opened or closed.
inline constexpr EventId<> VIEW_VISIBLE_CHANGE{"VIEW_VISIBLE_CHANGE"};
}  // namespace OtherEventType

namespace SceneEventType {
inline constexpr EventId<> SCENE_CHANGE_COMPLETE{"SCENE_CHANGE_COMPLETE"};
}  // namespace SceneEventType

namespace ObjectEventType {
// The main role's new map cell (x, y).
inline constexpr EventId<int, int> MAIN_ROLE_POS_CHANGE{"MAIN_ROLE_POS_CHANGE"};
}  // namespace ObjectEventType

namespace MainUIEventType {
// The bottom navigation area opened (true) or closed.
inline constexpr EventId<bool> BOTTOMAREA_TOGGLE{"BOTTOMAREA_TOGGLE"};
// The top-right icon area expanded (true) or collapsed; the second value: by its arrow.
inline constexpr EventId<bool, bool> RIGHTAREA_TOGGLE{"RIGHTAREA_TOGGLE"};
}  // namespace MainUIEventType
