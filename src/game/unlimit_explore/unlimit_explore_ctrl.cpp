/*
 * Asks the server for the warehouse contents, stores the answer in the model and announces the
 * change.
 */
#include "game/unlimit_explore/unlimit_explore_ctrl.h"

#include "explore.pb.h"
#include "game/unlimit_explore/unlimit_explore_event_type.h"

UnlimitExploreCtrl::UnlimitExploreCtrl() {
  // The handler is registered only where data_ has been created, so it can use data_ without a
  // null check.
  if (Instance != this) return;
  data_ = std::make_unique<UnlimitExploreData>();
  REGISTER_PROTOCOL(SCUnlimitWearHouseDataFrom, OnUnlimitWearHouseDataFrom);
}

UnlimitExploreCtrl::~UnlimitExploreCtrl() = default;

void UnlimitExploreCtrl::SendWarehouseDataReq() { SendProtocol(NewProtocol<CSUnlimitReturnWarehouseDataReq>()); }

void UnlimitExploreCtrl::OnUnlimitWearHouseDataFrom(const SCUnlimitWearHouseDataFrom& msg) {
  // Stored before the event fires, so listeners read the new contents.
  data_->SetWarehouseRecords(msg.items());
  GlobalEventSystem::Fire(UnlimitExploreEventType::XUNBAO_Bag_Change);
}
