#pragma once
#include "runtime/event_system.h"

namespace UnlimitExploreEventType {
// The unlimited warehouse's lists were rebuilt from the server's contents.
inline constexpr EventId<> XUNBAO_Bag_Change{"UnlimitExploreEventType.XUNBAO_Bag_Change"};
}  // namespace UnlimitExploreEventType
