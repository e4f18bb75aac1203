#include "game/bag/bag_ctrl.h"

#include "core/login_event_type.h"

BagCtrl::BagCtrl() : item_data_(std::make_unique<ItemData>()) {
  if (Instance != this) return;
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] {
    item_data_->SetGiftOpenConfig();
    item_data_->SetEquipSuitConfig();
    item_data_->SetEquipUniteSuitConfig();
    item_data_->SetExpItemConfig();
  });
}

BagCtrl::~BagCtrl() = default;

void BagCtrl::PlayAnimationOnGetItem(int item_id) {
  fly_icons_.push_back(item_id);
  while (fly_icons_.size() > kMaxFlyIcons) fly_icons_.pop_front();
}
