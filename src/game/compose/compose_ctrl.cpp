#include "game/compose/compose_ctrl.h"

#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_name.h"
#include "game/other/other_data.h"
#include "runtime/fun_open_rules.h"

bool ComposeData::IsShowDoubleKnifeAdvertsIcon() {
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  return day >= 5 && day <= 14;
}

ComposeCtrl::ComposeCtrl() {
  if (Instance != this) return;
  FunOpenRules::Set(ViewName::DoubleKnifeAdvertsView, ComposeData::IsShowDoubleKnifeAdvertsIcon);
}

void ComposeCtrl::CheckEqByItem() {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::EqMoDian);
}
