/*
 * Stores what the HUD and other pages ask about the super member; each setter writes first and
 * then fires one shared event, so listeners read the new state.
 */
#include "game/super_member/super_member_data.h"

#include "game/super_member/vip_welfare_type.h"

void SuperMemberData::SetShowSuperMemberIcon(bool flag) {
  is_show_icon_ = flag;
  GlobalEventSystem::Fire(VipWelfareType::SUPER_MEMBER_DATA_CHANGE);
}

void SuperMemberData::SetRoleSuperMemberType(int type) {
  member_type_ = type;
  GlobalEventSystem::Fire(VipWelfareType::SUPER_MEMBER_DATA_CHANGE);
}

void SuperMemberData::SetSuperMemberActiveState(int member_type, bool active) {
  // A set makes repeats harmless: activating a type twice keeps one entry, and erasing an absent
  // one does nothing, though the event still fires.
  if (active) active_types_.insert(member_type);
  else active_types_.erase(member_type);
  GlobalEventSystem::Fire(VipWelfareType::SUPER_MEMBER_DATA_CHANGE);
}
