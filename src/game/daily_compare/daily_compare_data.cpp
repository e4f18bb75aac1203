#include "game/daily_compare/daily_compare_data.h"

#include "game/events/welfare_event_type.h"
#include "runtime/script_globals.h"

DailyCompareData& DailyCompareData::Get() { return Globals().Slot<DailyCompareData>(); }

void DailyCompareData::SetDailyCompareId(int id) {
  compare_id_ = id;
  GlobalEventSystem::Fire(WelfareEventType::DAILY_COMPARE_DATA_CHANGE);
}
