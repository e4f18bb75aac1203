#include "game/openserviceacitivity/open_service_acitivity_data.h"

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
