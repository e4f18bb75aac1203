#pragma once
#include <vector>

#include "runtime/event_system.h"

// One prize of a draw as the server lists it.
struct ExploreAwardItem {
  int item_id = 0;  // 0 for a currency prize, then `type` names the currency
  int type = 0;
  int num = 0;
  int is_bind = 0;
  int is_special = 0;
};

namespace ExploreEventType {
// The warehouse lists were rebuilt from the server's contents.
inline constexpr EventId<> XUNBAO_Bag_Change{"ExploreEventType.XUNBAO_Bag_Change"};
// The prizes of a draw, fired as the result arrives (the model still holds the old counters).
inline constexpr EventId<std::vector<ExploreAwardItem>> XUNBAO_AWARD_BACK{"ExploreEventType.XUNBAO_AWARD_BACK"};
// The gift-pack states changed.
inline constexpr EventId<> GIFT_BAG_DATA_BACK{"ExploreEventType.GIFT_BAG_DATA_BACK"};
}  // namespace ExploreEventType
