#include "game/mainui/mainui_cross_service_3v3_revive_pane.h"

#include "core/render_unit.h"
#include "game/common/res_path.h"

void MainuiCrossService3v3RevivePane::Init(MainuiMultiLayout* root) {
  MainuiPart::Init(root);
  if (!root || !root->TextLayout()) return;
  const double w = HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetWidth() : 0;
  const double h = HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetHeight() : 0;
  pane_ = engine::Layout::Create();
  pane_->SetName("revive_pane_3v3");
  pane_->SetAnchorPoint({0.5, 0.5});
  pane_->SetContentSize({300, 60});
  pane_->SetPosition(w / 2, h / 2);
  pane_->SetVisible(false);
  for (int i = 0; i < 2; ++i) {
    bars_[i] = engine::LoadingBar::Create(ResPath::GetMainui("gather_prog"), 0);
    bars_[i]->SetContentSize({292, 16});
    bars_[i]->SetPosition(150, 15 + i * 30);
    pane_->AddChild(bars_[i]);
  }
  root->TextLayout()->AddChild(pane_, 999);
}

void MainuiCrossService3v3RevivePane::DeleteMe() {
  fill_.Stop();
  if (pane_) pane_->RemoveFromParent();
  pane_ = nullptr;
  bars_[0] = bars_[1] = nullptr;
  MainuiPart::DeleteMe();
}

void MainuiCrossService3v3RevivePane::SetShowRevivePane(double seconds) {
  if (!pane_) return;
  if (seconds <= 0) {
    // Nothing to wait for: the revive part goes at once rather than staying up forever.
    fill_.Stop();
    pane_->SetVisible(false);
    return;
  }
  pane_->SetVisible(true);
  fill_.Start(seconds, [this](double done) {
    for (auto& b : bars_)
      if (b) b->SetPercent(done * 100);
    if (done >= 1 && pane_) pane_->SetVisible(false);
  });
}

void MainuiCrossService3v3RevivePane::SetShow(bool show) {
  if (show || !pane_) return;
  fill_.Stop();
  pane_->SetVisible(false);
}
