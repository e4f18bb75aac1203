/*
 * Builds the mask with the box as its child, so showing, hiding or removing the mask carries the
 * box and its contents along.
 */
#include "game/mainui/componment/mainui_nav_btn_group_panel.h"

#include "game/common/res_path.h"
#include "game/common/xui.h"

MainuiNavBtnGroupPanel::MainuiNavBtnGroupPanel(engine::Node* parent, engine::Size screen, engine::Size box) {
  mask_ = engine::Layout::Create();
  mask_->SetAnchorPoint({0, 0});
  mask_->SetContentSize(screen);
  XUI::AddClickEventListener(mask_.get(), [this](engine::Node*) { Hide(); });
  box_ = engine::ImageView::Create(ResPath::GetMainui("btns_bg"));
  box_->SetScale9Enabled(true);
  box_->SetContentSize(box);
  box_->SetPosition(screen.width / 2, screen.height / 2);
  mask_->AddChild(box_);
  // Starts hidden; Show has to be called before anything appears.
  mask_->SetVisible(false);
  if (parent) parent->AddChild(mask_);
}

MainuiNavBtnGroupPanel::~MainuiNavBtnGroupPanel() {
  // The handler captures this, so it must not outlive the panel.
  mask_->AddClickEventListener(nullptr);
  mask_->RemoveFromParent();
}
