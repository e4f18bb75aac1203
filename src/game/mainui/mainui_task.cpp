#include "game/mainui/mainui_task.h"

#include "core/render_unit.h"
#include "game/mainui/mainui_view.h"
#include "runtime/script_globals.h"

void MainuiTask::Init(MainuiMultiLayout* root) {
  MainuiPart::Init(root);
  const double h = HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetHeight() : 0;
  // Below the head bar, from the left edge.
  layout_ = MainuiMultiLayout::CreateMultiLayout(VIEW_BORDER_RECT.l + 10, h - 200, {0, 1}, {240, 220}, root, 0);
  team_.Init(layout_.get());
}

void MainuiTask::DeleteMe() {
  team_.DeleteMe();
  if (layout_) layout_->removeFromParent();
  layout_.reset();
  MainuiPart::DeleteMe();
}

void MainuiTask::SetVisible(bool flag) {
  if (layout_) layout_->setVisible(flag && !Globals().IS_ON_CROSSSERVER);
}

void MainuiTask::RemindGroupChange(const std::string& /*group*/, int /*count*/) {}
