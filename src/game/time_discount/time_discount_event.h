/*
 * Defines the argument-free event after which listeners read the groups again.
 */
#pragma once
#include "runtime/event_system.h"

namespace TimeDiscountEvent {
inline constexpr EventId<> TimeDiscountDataChange{"TimeDiscountDataChange"};
}  // namespace TimeDiscountEvent
