#include "game/cross_service_escort/cross_service_escort_ctrl.h"

#include "crossserviceescort.pb.h"
#include "engine/log.h"
#include "game/cross_service_activity/cross_service_event.h"

CrossServiceEscortCtrl::CrossServiceEscortCtrl() {
  if (Instance != this) return;
  data_ = std::make_unique<CrossServiceEscortData>();
  REGISTER_PROTOCOL(SCCrossServiceEscortMapInfo, OnCrossServiceEscortMapInfo);
}

CrossServiceEscortCtrl::~CrossServiceEscortCtrl() = default;

void CrossServiceEscortCtrl::OnCrossServiceEscortMapInfo(const SCCrossServiceEscortMapInfo& msg) {
  if (!data_) return;
  std::map<int, CrossServiceEscortMapPos> carts;
  int repeated = 0;
  for (const auto& p : msg.mapposarr()) {
    CrossServiceEscortMapPos pos;
    if (p.has_x()) pos.x = p.x();
    if (p.has_y()) pos.y = p.y();
    pos.mapInfo = p.mapinfo();
    // A key sent twice keeps its last record.
    if (!carts.insert_or_assign(p.index(), pos).second) ++repeated;
  }
  if (repeated) Log("CrossServiceEscortCtrl: ", repeated, " carts sent again under one key, the last kept");
  data_->SetMapInfo(std::move(carts));
  Fire(CrossServiceEvent::CrossServiceEscortMapChange);
}
