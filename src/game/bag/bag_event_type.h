#pragma once
// Events of the bag controller and the bag data model.
#include "game/common/item_series.h"
#include "runtime/event_system.h"

namespace KnapsackEventType {
// A confirmed use started the cooldown of the item's group (the item id).
inline constexpr EventId<int> KNAPSACK_ITEM_CD{"KnapsackEventType.KNAPSACK_ITEM_CD"};
}  // namespace KnapsackEventType

namespace BagItemEventType {
// An item's durability changed (its serial).
inline constexpr EventId<ItemSeries> RESOURCE_CARD_PROG_CHANGE{"BagItemEventType.RESOURCE_CARD_PROG_CHANGE"};
}  // namespace BagItemEventType

namespace SmeltEquipment {
inline constexpr EventId<> Smelt_Record{"SmeltEquipment.Smelt_Record"};
inline constexpr EventId<> Smelt_Personal_result{"SmeltEquipment.Smelt_Personal_result"};
}  // namespace SmeltEquipment

namespace MoHunMiBaoEvent {
inline constexpr EventId<> MoHunMiBaoDailyAttrBack{"MoHunMiBaoEvent.MoHunMiBaoDailyAttrBack"};
}  // namespace MoHunMiBaoEvent
