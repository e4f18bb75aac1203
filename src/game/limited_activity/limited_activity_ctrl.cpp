/*
 * Only writes the closed activity's id to the log.
 */
#include "game/limited_activity/limited_activity_ctrl.h"

#include "engine/log.h"

void LimitedActivityCtrl::CloseAct(int act_id) { Log("LimitedActivityCtrl: close act ", act_id); }
