#pragma once
#include "runtime/event_system.h"

namespace PetEventType {
// The pet gift advert may show (bound by the HUD; nothing fires it).
inline constexpr EventId<> SHOW_PET_GIFT_GONGGAO{"SHOW_PET_GIFT_GONGGAO"};
// Gift-pack states changed: (group, index) of a single purchase, (0, 0) after a full list.
inline constexpr EventId<int, int> PET_GIFT_DATA_CHANGE{"PET_GIFT_DATA_CHANGE"};
// The whole pet and spirit record arrived.
inline constexpr EventId<> PET_SPIRIT_DATA_UPDATE{"PET_SPIRIT_DATA_UPDATE"};
// The pet record changed.
inline constexpr EventId<> PET_DATA_UPDATE{"PET_DATA_UPDATE"};
// The spirit record changed.
inline constexpr EventId<> SPIRIT_DATA_UPDATE{"SPIRIT_DATA_UPDATE"};
// The worn skin or the skin masks changed (before PET_DATA_UPDATE).
inline constexpr EventId<> PET_FASHION_UPDATE{"PET_FASHION_UPDATE"};
// A cheap-pack purchase was answered.
inline constexpr EventId<> PET_CLOSE_GIFTBAG{"PET_CLOSE_GIFTBAG"};
}  // namespace PetEventType
