#pragma once
#include <string>

#include "runtime/event_system.h"

// The merge celebration's events, each fired right after its model field was replaced.
namespace CombineServerActiviType {
// The login gifts (loginData).
inline constexpr EventId<> LOGIN_DAY{"LOGIN_DAY"};
// The consecutive-recharge record (chargeData).
inline constexpr EventId<> CHARGE_DALIY_CHANGE{"CHARGE_DALIY_CHANGE"};
// The role's recharge rank (myChargeData).
inline constexpr EventId<> CHARGE_RANK{"CHARGE_RANK"};
// A common shop's data arrived (CombineServerData::shopData), whichever shop it is of.
inline constexpr EventId<> COMBINE_SERVER_SHOP{"COMBINE_SERVER_SHOP"};
// The siege red-packet days' guild names (guildDataList).
inline constexpr EventId<> COMBINE_GUILD_NAME{"COMBINE_GUILD_NAME"};
// The merge event's guild red-envelope entry changed.
inline constexpr EventId<> COMBINE_GUILD_RED_PACK_BTN{"COMBINE_GUILD_RED_PACK_BTN"};
// The big boss's killer line of its guide panel (line 4), on every fill.
inline constexpr EventId<std::string> BOSS_BIG_RANK_KILLER{"BOSS_BIG_RANK_KILLER"};
}  // namespace CombineServerActiviType
