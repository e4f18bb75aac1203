/*
 * Creates the super member data along with its controller, but only in the instance that holds the
 * singleton slot.
 */
#include "game/super_member/super_member_ctrl.h"

SuperMemberCtrl::SuperMemberCtrl() {
  if (Instance != this) return;
  data_ = std::make_unique<SuperMemberData>();
}

SuperMemberCtrl::~SuperMemberCtrl() = default;
