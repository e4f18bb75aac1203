#pragma once
// Input events the stage fires once input has started (HandleRenderUnit::InitEvent).
#include "engine/input.h"
#include "engine/node.h"
#include "runtime/event_system.h"

namespace LayerEventType {
// A touch that no widget claimed, and its later phases (the touch in screen space).
inline constexpr EventId<engine::Touch> TOUCH_BEGAN{"TOUCH_BEGAN"};
inline constexpr EventId<engine::Touch> TOUCH_MOVED{"TOUCH_MOVED"};
inline constexpr EventId<engine::Touch> TOUCH_ENDED{"TOUCH_ENDED"};
inline constexpr EventId<engine::Touch> TOUCH_CANCELLED{"TOUCH_CANCELLED"};
inline constexpr EventId<engine::KeyCode> KEYBOARD_PRESS{"KEYBOARD_PRESS"};
inline constexpr EventId<engine::KeyCode> KEYBOARD_RELEASED{"KEYBOARD_RELEASED"};
inline constexpr EventId<double, double, double> ACCELEROMETER{"ACCELEROMETER"};
}  // namespace LayerEventType
