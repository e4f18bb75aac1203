#pragma once
#include "runtime/event_system.h"

namespace ExploreEventType {
// The warehouse lists were rebuilt from the server's contents.
inline constexpr EventId<> XUNBAO_Bag_Change{"ExploreEventType.XUNBAO_Bag_Change"};
}  // namespace ExploreEventType
