#pragma once
// The super member as the HUD asks it: whether its entry is offered and the role's member type
// (0: none). The feature's own messages set both.
#include <set>

#include "runtime/singleton_slot.h"

class SuperMemberData : public Singleton<SuperMemberData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[SuperMemberData]:Attempt to create singleton twice!";

  bool IsShowSuperMemberIcon() const { return is_show_icon_; }
  int GetRoleSuperMemberType() const { return member_type_; }
  // Each fires SUPER_MEMBER_DATA_CHANGE.
  void SetShowSuperMemberIcon(bool flag);
  void SetRoleSuperMemberType(int type);
  // Whether the member kind's bonus runs now (the forge pages count `add` attributes only then).
  bool GetSuperMemberActiveStateByMemberType(int member_type) const { return active_types_.count(member_type) > 0; }
  // Fires SUPER_MEMBER_DATA_CHANGE.
  void SetSuperMemberActiveState(int member_type, bool active);

 private:
  bool is_show_icon_ = false;
  int member_type_ = 0;
  std::set<int> active_types_;
};
