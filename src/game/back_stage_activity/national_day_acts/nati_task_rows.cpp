/*
 * Goes to a task's target first and closes the national window after it; without a target the
 * window stays open.
 */
#include "game/back_stage_activity/national_day_acts/nati_task_rows.h"

#include "game/activity/activity_ctrl.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"

void GoToAchieveTaskTarget(std::optional<int> tele_id) {
  if (!tele_id) return;
  ActivityCtrl::DoTelActionByTelId(*tele_id);
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::NationalDayActs);
}
