#include "game/cross_service_activity/cross_activity/cross_activity_ctrl.h"

#include "cross_activity.pb.h"
#include "game/cross_service_activity/cross_service_event.h"

CrossActivityCtrl::CrossActivityCtrl() {
  if (Instance != this) return;
  REGISTER_PROTOCOL(CSCrossServerBossTempleMapDataBack, OnBossTempleMap);
}

CrossActivityCtrl::~CrossActivityCtrl() = default;

void CrossActivityCtrl::ReqCrossServerBossTempleMap() {
  if (!Instance) return;
  Instance->SendProtocol(Instance->NewProtocol<CSCrossServerBossTempleMapReq>());
}

void CrossActivityCtrl::ReqCSGoToPatrolBoss() {
  if (!Instance) return;
  Instance->SendProtocol(Instance->NewProtocol<CSGoToPatrolBoss>());
}

void CrossActivityCtrl::OnBossTempleMap(const CSCrossServerBossTempleMapDataBack& msg) {
  if (!CrossActivityData::Instance) return;
  std::vector<CrossActivityData::BossTempleMapRecord> list;
  for (const auto& row : msg.maplist()) list.push_back({row.mapinfo(), row.guild_id()});
  CrossActivityData::Instance->BossTempleMapData = std::move(list);
  Fire(CrossServiceEvent::CrossServiceEscortMapChange);
}
