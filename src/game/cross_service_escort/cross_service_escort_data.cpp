#include "game/cross_service_escort/cross_service_escort_data.h"

#include "game/cross_service_activity/cross_service_event.h"

void CrossServiceEscortData::SetMapInfo(std::vector<CrossServiceEscortMapInfo> list) {
  map_info_ = std::move(list);
  GlobalEventSystem::Fire(CrossServiceEvent::CrossServiceEscortMapChange);
}
