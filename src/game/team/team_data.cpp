/*
 * Stores the member count and list; each setter fires its event after writing, so handlers read
 * the new value.
 */
#include "game/team/team_data.h"

#include "game/events/other_event_type.h"

void TeamData::SetMemberNum(int n) {
  member_num_ = n < 0 ? 0 : n;
  GlobalEventSystem::Fire(OtherEventType::TEAM_INFO_CHANGE);
}

void TeamData::SetTeamMemberList(std::vector<TeamMember> list) {
  members_ = std::move(list);
  GlobalEventSystem::Fire(TeamEvent::TEAM_MEMBER_POS_CHANGE);
}

// Returns copies, which stay valid after SetTeamMemberList; empty when no member is in the scene.
std::vector<TeamData::TeamMember> TeamData::GetTeamMemberBySceneID(int scene_id) const {
  std::vector<TeamMember> out;
  for (const TeamMember& m : members_)
    if (m.scene_id == scene_id) out.push_back(m);
  return out;
}
