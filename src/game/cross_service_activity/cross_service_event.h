#pragma once
#include "runtime/event_system.h"

namespace CrossServiceEvent {
// The client went to or came back from a cross server.
inline constexpr EventId<> CrossServiceStateChange{"CrossServiceStateChange"};
// A cross-server activity changed its state.
inline constexpr EventId<> CrossServiceActivityStateChange{"CrossServiceActivityStateChange"};
// The escort carts, the boss temple or the map sponsorship changed (the small map's labels).
inline constexpr EventId<> CrossServiceEscortMapChange{"CrossServiceEscortMapChange"};
// The land war's small map told its open camp count.
inline constexpr EventId<> CrossServiceZongHengDaLuSmallMapCampNumChange{
    "CrossServiceZongHengDaLuSmallMapCampNumChange"};
// The cross-server escort's gift record arrived.
inline constexpr EventId<> CrossServiceEscortGiftStateChange{"CrossServiceEscortGiftStateChange"};
// The boss temple's record arrived.
inline constexpr EventId<> CrossServiceActivityDataBack{"CrossServiceActivityDataBack"};
// The cross tower's floor record, a floor ranking, or the floors' reward states arrived (the
// records stay in the hub's model).
inline constexpr EventId<> CrossPataNpcViewDataBack{"CrossPataNpcViewDataBack"};
inline constexpr EventId<> CrossPataRankViewDataBack{"CrossPataRankViewDataBack"};
inline constexpr EventId<> CrossPataRankViewGetStateBack{"CrossPataRankViewGetStateBack"};
}  // namespace CrossServiceEvent
