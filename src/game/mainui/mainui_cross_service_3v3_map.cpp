#include "game/mainui/mainui_cross_service_3v3_map.h"

void MainuiCrossService3v3Map::Init(MainuiMultiLayout* root) {
  MainuiPart::Init(root);
  if (!root || !root->TextLayout()) return;
  container_ = engine::Layout::Create();
  container_->SetName("MainuiCrossService3v3Map");
  container_->SetVisible(false);
  root->TextLayout()->AddChild(container_, 999);
}

void MainuiCrossService3v3Map::DeleteMe() {
  if (container_) container_->RemoveFromParent();
  container_ = nullptr;
  MainuiPart::DeleteMe();
}

void MainuiCrossService3v3Map::SetShow(bool show) {
  if (container_) container_->SetVisible(show);
}
