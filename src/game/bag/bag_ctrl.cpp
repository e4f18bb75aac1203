#include "game/bag/bag_ctrl.h"

BagCtrl::BagCtrl() : item_data_(std::make_unique<ItemData>()) {}

BagCtrl::~BagCtrl() = default;

void BagCtrl::PlayAnimationOnGetItem(int item_id) {
  fly_icons_.push_back(item_id);
  while (fly_icons_.size() > kMaxFlyIcons) fly_icons_.pop_front();
}
