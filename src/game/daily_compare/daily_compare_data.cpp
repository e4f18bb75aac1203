#include "game/daily_compare/daily_compare_data.h"

#include "game/events/welfare_event_type.h"

void DailyCompareData::SetDailyCompareId(int id) {
  state_.compareId = id;
  GlobalEventSystem::Fire(WelfareEventType::DAILY_COMPARE_DATA_CHANGE);
}
