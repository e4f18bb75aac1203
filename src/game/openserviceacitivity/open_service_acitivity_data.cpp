#include "game/openserviceacitivity/open_service_acitivity_data.h"

#include <ctime>

#include "game/openserviceacitivity/open_server_activity_event_type.h"

OpenServiceAcitivityData::CanGift OpenServiceAcitivityData::GetCanGiftDataByType(int gift_type) const {
  for (const OpenServerGiftGroup& g : gift_groups) {
    if (g.type != gift_type) continue;
    if (g.bought < g.count) return {true, g.bought + 1};
    return {false, g.count};
  }
  return {};
}

int OpenServiceAcitivityData::GetIndexByType(int gift_type) const {
  int position = 0;
  for (const OpenServerGiftGroup& g : gift_groups) {
    if (!g.open || g.bought >= g.count) continue;
    ++position;
    if (g.type == gift_type) return position;
  }
  return 0;
}

void OpenServiceAcitivityData::SetOpenServerGiftState(std::map<int, OpenServerGiftState> states) {
  open_server_gift_state = std::move(states);
  GlobalEventSystem::Fire(OpenServerActivityEventType::OPENSERVER_GIFT_GIRD_BACK);
}

DateTable OpenServiceAcitivityData::GetDateTable(std::int64_t base, int days) {
  const std::time_t t = static_cast<std::time_t>(base + static_cast<std::int64_t>(days) * 86400);
  std::tm tm{};
  if (!localtime_r(&t, &tm)) return {};
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}
