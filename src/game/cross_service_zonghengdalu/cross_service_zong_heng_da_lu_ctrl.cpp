#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_ctrl.h"

#include <algorithm>

#include "game/cross_service_activity/cross_activity/cross_scene_ids.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_data.h"
#include "zonghengdalu.pb.h"

bool CrossServiceZongHengDaLuCtrl::IsZongHengDaLuMap(int scene_id) {
  return std::find(ZongHengDaluCrossMapList.begin(), ZongHengDaluCrossMapList.end(), scene_id) !=
         ZongHengDaluCrossMapList.end();
}

bool CrossServiceZongHengDaLuCtrl::IsCrossEndlessTrainScene(int scene_id) {
  return IsCrossTableScene("CrossEndlessTrialsConfig", scene_id);
}

CrossServiceZongHengDaLuCtrl::CrossServiceZongHengDaLuCtrl() {
  if (Instance != this) return;
  REGISTER_PROTOCOL(SCZongHengDaLuSmallMapData, OnSmallMapData);
}

CrossServiceZongHengDaLuCtrl::~CrossServiceZongHengDaLuCtrl() = default;

void CrossServiceZongHengDaLuCtrl::SendGetZongHengSmallMapData() {
  if (!Instance) return;
  Instance->SendProtocol(Instance->NewProtocol<CSReqGetZongHengSmallMapData>());
}

void CrossServiceZongHengDaLuCtrl::OnSmallMapData(const SCZongHengDaLuSmallMapData& msg) {
  CrossServiceZongHengDaLuData::SetOpenCampNum(msg.campnum());
  Fire(CrossServiceEvent::CrossServiceZongHengDaLuSmallMapCampNumChange);
}
