#pragma once
#include "runtime/event_system.h"

namespace PetEventType {
// The pet gift advert may show.
inline constexpr EventId<> SHOW_PET_GIFT_GONGGAO{"SHOW_PET_GIFT_GONGGAO"};
// The pet gifts' states changed.
inline constexpr EventId<> PET_GIFT_DATA_CHANGE{"PET_GIFT_DATA_CHANGE"};
// The pet record changed: its spirit fields, or the rest.
inline constexpr EventId<> PET_SPIRIT_DATA_UPDATE{"PET_SPIRIT_DATA_UPDATE"};
inline constexpr EventId<> PET_DATA_UPDATE{"PET_DATA_UPDATE"};
}  // namespace PetEventType
