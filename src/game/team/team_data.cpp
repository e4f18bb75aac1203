#include "game/team/team_data.h"

#include "game/events/other_event_type.h"

void TeamData::SetMemberNum(int n) {
  member_num_ = n < 0 ? 0 : n;
  GlobalEventSystem::Fire(OtherEventType::TEAM_INFO_CHANGE);
}
