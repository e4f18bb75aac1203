/*
 * Registers an act that has only a remind check, with no data, update or clear step. The check
 * reads the activity controller's button list on each call, so nothing here can go stale.
 */
#include "game/operate_activity/kinds/treasure_boss_kind.h"

#include <vector>

#include "game/activity/activity_ctrl.h"
#include "game/common/remind_name.h"
#include "game/operate_activity/operate_activity_data.h"

namespace ID = OPERATE_ACTIVITY_ID;

bool OpTreasureBossKind::IsOpActTreasureBossActive() {
  if (!ActivityCtrl::Instance) return false;
  const std::vector<ActivityBtnStateEntry>& list = ActivityCtrl::Instance->GetActivityBtnStateList();
  // The size test comes first, as a shorter list has no third entry to read.
  return list.size() >= 3 && list[2].state == 1;
}

void RegisterTreasureBossSets(OperateActivityData& data) {
  auto& k = data.Kind<OpTreasureBossKind>();
  data.RegisterRow(ID::TREASURE_BOSS, {.remind = [&k](int) { return k.IsOpActTreasureBossActive(); },
                                       .remind_name = RemindName::OpActTreasureBoss,
                                       .names = "treasure boss"});
}
