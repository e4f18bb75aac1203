#pragma once
// Events of the guild: the screens that follow its data bind these.
#include "runtime/event_system.h"

namespace GuildEventType {
// The own guild's record arrived.
inline constexpr EventId<> Guild_INFO_BACK{"GuildEventType.Guild_INFO_BACK"};
inline constexpr EventId<> Guild_Boss_State_BACK{"GuildEventType.Guild_Boss_State_BACK"};
inline constexpr EventId<> Guild_Task_BACK{"GuildEventType.Guild_Task_BACK"};
inline constexpr EventId<> Guild_DONATE_DATA_CHAGNE{"GuildEventType.Guild_DONATE_DATA_CHAGNE"};
// The guild's level changed after an upgrade.
inline constexpr EventId<> UpGuild_Result{"GuildEventType.UpGuild_Result"};
inline constexpr EventId<> Guild_GROUP_BUY_DATA_CHANGE{"GuildEventType.Guild_GROUP_BUY_DATA_CHANGE"};
inline constexpr EventId<> Guild_SHOP_DATA_CHANGE{"GuildEventType.Guild_SHOP_DATA_CHANGE"};
inline constexpr EventId<> Guild_PRIVILEGE_DATA_CHANGE{"GuildEventType.Guild_PRIVILEGE_DATA_CHANGE"};
// Daily limit counters of the guild: (daily maximum, uses left).
inline constexpr EventId<int, int> LimitTime_Storage{"LimitTime_Storage"};
inline constexpr EventId<int, int> Guild_NS_Call_Time{"Guild_NS_Call_Time"};
inline constexpr EventId<> Guild_Boss_Goto_Num_BACK{"Guild_Boss_Goto_Num_BACK"};
}  // namespace GuildEventType
