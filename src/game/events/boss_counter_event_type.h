#pragma once
// Events of the shared tables that the daily limit counters fire, in a header of their own so
// only their readers depend on it. The guild counters' events are the guild's.
#include "game/events/guild_event_type.h"
#include "runtime/event_system.h"

namespace OtherEventType {
// Mount dungeon entries or bought entries changed; readers re-read both counters.
inline constexpr EventId<> MOUNT_FUBEN_NUM{"MOUNT_FUBEN_NUM"};
inline constexpr EventId<> WUDAOCHANG_NUM{"WUDAOCHANG_NUM"};
}  // namespace OtherEventType
