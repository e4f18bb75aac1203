#pragma once
// The events the window base and the HUD toggles fire or listen to.
#include "core/scene_event_type.h"
#include "game/events/main_ui_event_type.h"
#include "game/events/object_event_type.h"
#include "game/events/other_event_type.h"
