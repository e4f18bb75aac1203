#include "game/hunji_eq/hun_ji_eq_ctrl.h"

#include "game/common/view_name.h"
#include "game/role/role_data.h"
#include "runtime/fun_open_rules.h"

HunJiEqCtrl::HunJiEqCtrl() {
  if (Instance != this) return;
  FunOpenRules::Set(ViewName::HunJiEqView,
                    [] { return HunJiEqCtrl::Instance && HunJiEqCtrl::Instance->IsShowHunJiEqBtn(); });
}

bool HunJiEqCtrl::IsShowHunJiEqBtn() const {
  if (!RoleData::Instance) return true;
  for (int k = 0; k < kPositions; ++k)
    if (RoleData::Instance->IsOpenEqByType(k) == 0) return true;
  return false;
}
