#pragma once
// Events of the compose tracks and the god pot.
#include "runtime/event_system.h"

namespace ComposeEventType {
// (0, true) after a track push: open track pages redraw and play the star-up feedback; a
// progress-bar push sends (0, false), a redraw without feedback.
inline constexpr EventId<int, bool> COMPOSE_UPDATE{"ComposeEventType.COMPOSE_UPDATE"};
inline constexpr EventId<> ActivateAttrsChange{"ComposeEventType.ActivateAttrsChange"};
inline constexpr EventId<> GODPOT_UPGRADE{"ComposeEventType.GODPOT_UPGRADE"};
// No message carries the secret-sword award yet; declared for the pages that will listen.
inline constexpr EventId<> SECRETSWORD_AWARD{"ComposeEventType.SECRETSWORD_AWARD"};
}  // namespace ComposeEventType
