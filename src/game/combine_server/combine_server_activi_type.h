#pragma once
#include "runtime/event_system.h"

namespace CombineServerActiviType {
// The merge event's guild red-envelope entry changed.
inline constexpr EventId<> COMBINE_GUILD_RED_PACK_BTN{"COMBINE_GUILD_RED_PACK_BTN"};
// A common shop's data arrived (CombineServerData::shopData).
inline constexpr EventId<> COMBINE_SERVER_SHOP{"COMBINE_SERVER_SHOP"};
}  // namespace CombineServerActiviType
