/*
 * Creates the bar on first use and keeps it hidden between gathers. Open must come before
 * SetGatherTime, which does nothing without nodes; from then on the fill's callback moves the bar
 * and closes it at the end.
 */
#include "game/mainui/gather_bar.h"

#include "core/render_unit.h"
#include "game/common/res_path.h"
#include "game/common/xui_base_view.h"
#include "game/mainui/hud_centred.h"

namespace {
constexpr double kBarWidth = 300;
}  // namespace

void GatherBar::Build() {
  // Repeated opens reuse the same nodes.
  if (root_) return;
  engine::Node* ui = XuiBaseView::GetUiRoot();
  // Without a UI root nothing is made, and the next Open tries again.
  if (!ui) return;
  double w = HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetWidth() : 0;
  double h = HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetHeight() : 0;
  root_ = engine::Layout::Create();
  root_->SetName("gather_bar");
  root_->SetAnchorPoint({0.5, 0.5});
  root_->SetContentSize({kBarWidth, 24});
  root_->SetPosition(w / 2, h * 0.3);
  root_->SetBackGroundColor({20, 20, 20});
  root_->SetBackGroundColorOpacity(180);
  bar_ = Centred<engine::LoadingBar>(ResPath::GetMainui("gather_prog"), 0);
  bar_->SetName("gather_bar_progress");
  bar_->SetContentSize({kBarWidth - 8, 16});
  bar_->SetPosition(kBarWidth / 2, 12);
  root_->AddChild(bar_);
  root_->SetVisible(false);
  ui->AddChild(root_, 100);
}

void GatherBar::Open() {
  Build();
  if (root_) root_->SetVisible(true);
}

void GatherBar::Close() {
  // Stopping the fill keeps an interrupted gather from moving the hidden bar.
  fill_.Stop();
  if (root_) root_->SetVisible(false);
}

void GatherBar::SetGatherTime(double seconds) {
  if (!root_) return;
  fill_.Start(seconds, [this](double done) {
    // The callback reports a fraction: 0.25 becomes 25 percent.
    if (bar_) bar_->SetPercent(done * 100);
    if (done >= 1) Close();
  });
}

void GatherBar::DeleteMe() {
  // The callback captures this, so it is stopped before the nodes go.
  fill_.Stop();
  if (root_) root_->RemoveFromParent();
  root_ = nullptr;
  bar_ = nullptr;
}
