#pragma once
// Events of the charge-welfare states.
#include "runtime/event_system.h"

namespace ChargeAwardGiftEvent {
// The daily gift and charge-day claim states were replaced.
inline constexpr EventId<> ChargeAwardGiftDataBack{"ChargeAwardGiftDataBack"};
// The 648 gift's state arrived.
inline constexpr EventId<> Gift648DataBack{"Gift648DataBack"};
}  // namespace ChargeAwardGiftEvent
