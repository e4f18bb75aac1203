#pragma once
// The role's team as far as the HUD needs it: the member count (0 without a team).
#include "runtime/singleton_slot.h"

class TeamData : public Singleton<TeamData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[TeamData]:Attempt to create singleton twice!";

  int GetMemberNum() const { return member_num_; }
  // Stores the count (below 0 counts as 0) and fires TEAM_INFO_CHANGE.
  void SetMemberNum(int n);

 private:
  int member_num_ = 0;
};
