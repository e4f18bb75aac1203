#include "game/kunshouzhidou/kun_shou_zhi_dou_ctrl.h"

#include "game/cross_service_activity/cross_activity/cross_scene_ids.h"

bool KunShouZhiDouCtrl::IsKunShouZhiDouMap(int scene_id) { return IsCrossTableScene("CrossBeastBattleCfg", scene_id); }
