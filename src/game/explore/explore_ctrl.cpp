#include "game/explore/explore_ctrl.h"

#include "explore.pb.h"
#include "game/explore/explore_event_type.h"

ExploreCtrl::ExploreCtrl() {
  if (Instance != this) return;
  data_ = std::make_unique<ExploreData>();
  REGISTER_PROTOCOL(SCWearHouseDataFrom, OnWearHouseDataFrom);
}

ExploreCtrl::~ExploreCtrl() = default;

void ExploreCtrl::SendWarehouseDataReq() { SendProtocol(NewProtocol<CSReturnWarehouseDataReq>()); }

void ExploreCtrl::OnWearHouseDataFrom(const SCWearHouseDataFrom& msg) {
  data_->SetWarehouseRecords(msg.items());
  GlobalEventSystem::Fire(ExploreEventType::XUNBAO_Bag_Change);
}
