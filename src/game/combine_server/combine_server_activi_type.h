#pragma once
#include "runtime/event_system.h"

namespace CombineServerActiviType {
// The merge event's guild red-envelope entry changed.
inline constexpr EventId<> COMBINE_GUILD_RED_PACK_BTN{"COMBINE_GUILD_RED_PACK_BTN"};
}  // namespace CombineServerActiviType
