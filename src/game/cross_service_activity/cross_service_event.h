#pragma once
#include "runtime/event_system.h"

namespace CrossServiceEvent {
// The client went to or came back from a cross server.
inline constexpr EventId<> CrossServiceStateChange{"CrossServiceStateChange"};
// A cross-server activity changed its state.
inline constexpr EventId<> CrossServiceActivityStateChange{"CrossServiceActivityStateChange"};
// An escort, boss-temple or sponsorship map list arrived.
inline constexpr EventId<> CrossServiceEscortMapChange{"CrossServiceEscortMapChange"};
// The land war's small map reported its open camps.
inline constexpr EventId<> CrossServiceZongHengDaLuSmallMapCampNumChange{
    "CrossServiceZongHengDaLuSmallMapCampNumChange"};
}  // namespace CrossServiceEvent
