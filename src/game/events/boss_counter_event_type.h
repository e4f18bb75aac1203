#pragma once
// Events of the shared tables that the daily limit counters fire, in a header of their own so
// only their readers depend on it.
#include "runtime/event_system.h"

namespace OtherEventType {
// Mount dungeon entries or bought entries changed; readers re-read both counters.
inline constexpr EventId<> MOUNT_FUBEN_NUM{"MOUNT_FUBEN_NUM"};
inline constexpr EventId<> WUDAOCHANG_NUM{"WUDAOCHANG_NUM"};
}  // namespace OtherEventType

namespace GuildEventType {
// (daily maximum, uses left)
inline constexpr EventId<int, int> LimitTime_Storage{"LimitTime_Storage"};
inline constexpr EventId<int, int> Guild_NS_Call_Time{"Guild_NS_Call_Time"};
inline constexpr EventId<> Guild_Boss_Goto_Num_BACK{"Guild_Boss_Goto_Num_BACK"};
}  // namespace GuildEventType
