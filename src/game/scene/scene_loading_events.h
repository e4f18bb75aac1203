#pragma once
// The scene's loading states, which the loading screen waits for and answers.
#include "runtime/event_system.h"

namespace SceneEventType {
// The scene entered its loading state (the main role's scene is known).
inline constexpr EventId<> SCENE_LOADING_STATE_ENTER{"SCENE_LOADING_STATE_ENTER"};
// The loading screen closed; the scene shows.
inline constexpr EventId<> SCENE_LOADING_STATE_QUIT{"SCENE_LOADING_STATE_QUIT"};
}  // namespace SceneEventType
