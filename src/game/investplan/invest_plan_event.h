#pragma once
// Events of the invest plan.
#include "runtime/event_system.h"

namespace InvestPlanEvent {
// A new plan state was stored.
inline constexpr EventId<> InvestPlanDataChange{"InvestPlanDataChange"};
}  // namespace InvestPlanEvent
