#pragma once
#include <string>

#include "runtime/event_system.h"

namespace CombineServerActiviType {
// The merge event's guild red-envelope entry changed.
inline constexpr EventId<> COMBINE_GUILD_RED_PACK_BTN{"COMBINE_GUILD_RED_PACK_BTN"};
// A common shop's data arrived (CombineServerData::shopData).
inline constexpr EventId<> COMBINE_SERVER_SHOP{"COMBINE_SERVER_SHOP"};
// The big boss's killer line of its guide panel (line 4), on every fill.
inline constexpr EventId<std::string> BOSS_BIG_RANK_KILLER{"BOSS_BIG_RANK_KILLER"};
}  // namespace CombineServerActiviType
