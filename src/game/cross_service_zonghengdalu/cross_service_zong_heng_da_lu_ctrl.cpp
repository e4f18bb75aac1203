#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_ctrl.h"

#include <algorithm>

#include "game/cross_service_activity/cross_activity/cross_scene_ids.h"

bool CrossServiceZongHengDaLuCtrl::IsZongHengDaLuMap(int scene_id) {
  return std::find(ZongHengDaluCrossMapList.begin(), ZongHengDaluCrossMapList.end(), scene_id) !=
         ZongHengDaluCrossMapList.end();
}

bool CrossServiceZongHengDaLuCtrl::IsCrossEndlessTrainScene(int scene_id) {
  return IsCrossTableScene("CrossEndlessTrialsConfig", scene_id);
}
