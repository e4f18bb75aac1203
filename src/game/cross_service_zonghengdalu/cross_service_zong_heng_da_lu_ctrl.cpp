#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_ctrl.h"

#include <algorithm>

#include "game/activity/activity_ctrl.h"
#include "game/cross_service_activity/cross_activity/cross_scene_ids.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_data.h"

bool CrossServiceZongHengDaLuCtrl::IsZongHengDaLuMap(int scene_id) {
  return std::find(ZongHengDaluCrossMapList.begin(), ZongHengDaluCrossMapList.end(), scene_id) !=
         ZongHengDaluCrossMapList.end();
}

bool CrossServiceZongHengDaLuCtrl::IsCrossEndlessTrainScene(int scene_id) {
  return IsCrossTableScene("CrossEndlessTrialsConfig", scene_id);
}

void CrossServiceZongHengDaLuCtrl::CheckOpenActivity() {
  const std::optional<ZongHengDaLuActSchedule> running = CrossServiceZongHengDaLuData::GetActOpenStateInfo();
  if (!running || running->id == open_act_id_) return;
  open_act_id_ = running->id;
  ++tips_asks_;
  // Asked for its side effect on the two-activities notice only.
  if (ActivityCtrl::Instance) (void)ActivityCtrl::Instance->IsCanShowActivityTips();
}

bool CrossServiceZongHengDaLuCtrl::IsUseZongHengDaLuFuHuo(int scene_id) {
  return IsZongHengDaLuMap(scene_id) && std::find(ZongHengDaluCommonlyFuHuo.begin(), ZongHengDaluCommonlyFuHuo.end(),
                                                  scene_id) == ZongHengDaluCommonlyFuHuo.end();
}

CrossServiceZongHengDaLuCtrl::CrossServiceZongHengDaLuCtrl() {
  if (Instance != this) return;
  cd_tip_view_ = MakeView<EndlessTrainCdTipView>();
  REGISTER_PROTOCOL(SCZongHengDaLuSmallMapData, OnSCZongHengDaLuSmallMapData);
}

void CrossServiceZongHengDaLuCtrl::SendGetZongHengSmallMapData() {
  SendProtocol(NewProtocol<CSReqGetZongHengSmallMapData>());
}

void CrossServiceZongHengDaLuCtrl::OnSCZongHengDaLuSmallMapData(const SCZongHengDaLuSmallMapData& msg) {
  CrossServiceZongHengDaLuData::SetOpenCampNum(msg.campnum());
  Fire(CrossServiceEvent::CrossServiceZongHengDaLuSmallMapCampNumChange);
}
