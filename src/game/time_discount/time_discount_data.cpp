/*
 * Stores the new groups before firing the change event, so listeners already read the new values.
 */
#include "game/time_discount/time_discount_data.h"

#include "game/time_discount/time_discount_event.h"
#include "runtime/event_system.h"

void TimeDiscountData::SetAllData(std::map<std::string, TimeDiscountGroup, std::less<>> groups) {
  groups_ = std::move(groups);
  GlobalEventSystem::Fire(TimeDiscountEvent::TimeDiscountDataChange);
}
