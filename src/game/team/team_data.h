#pragma once
// The role's team as far as the HUD needs it: the member count (0 without a team).
#include <cstdint>
#include <vector>

#include "runtime/event_system.h"
#include "runtime/singleton_slot.h"

namespace TeamEvent {
// A member of the team moved.
inline constexpr EventId<> TEAM_MEMBER_POS_CHANGE{"TEAM_MEMBER_POS_CHANGE"};
}  // namespace TeamEvent

class TeamData : public Singleton<TeamData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[TeamData]:Attempt to create singleton twice!";

  int GetMemberNum() const { return member_num_; }
  // Stores the count (below 0 counts as 0) and fires TEAM_INFO_CHANGE.
  void SetMemberNum(int n);

  // A member of the role's team where it stands.
  struct TeamMember {
    std::int64_t role_id = 0;
    int scene_id = 0;
    struct {
      int x = 0;
      int y = 0;
    } pos_info;
  };
  // Replaces the members and fires TEAM_MEMBER_POS_CHANGE.
  void SetTeamMemberList(std::vector<TeamMember> list);
  std::vector<TeamMember> GetTeamMemberBySceneID(int scene_id) const;

 private:
  int member_num_ = 0;
  std::vector<TeamMember> members_;
};
