#include "game/compose/compose_ctrl.h"

#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"

void ComposeCtrl::CheckEqByItem() {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::EqMoDian);
}
