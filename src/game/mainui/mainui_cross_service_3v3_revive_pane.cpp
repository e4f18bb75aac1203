#include "game/mainui/mainui_cross_service_3v3_revive_pane.h"

#include <algorithm>

#include "core/render_unit.h"
#include "game/common/res_path.h"
#include "runtime/status.h"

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
  tick_.Cancel();
  if (pane_) pane_->RemoveFromParent();
  pane_ = nullptr;
  bars_[0] = bars_[1] = nullptr;
  MainuiPart::DeleteMe();
}

void MainuiCrossService3v3RevivePane::SetShowRevivePane(double seconds) {
  if (!pane_) return;
  start_ = Status::NowTime;
  seconds_ = std::max(0.0, seconds);
  pane_->SetVisible(true);
  tick_ = GlobalTimerQuest::AddRunQuest([this] { Tick(); }, 0.05);
  Tick();
}

void MainuiCrossService3v3RevivePane::Tick() {
  const double done = seconds_ <= 0 ? 1 : std::clamp((Status::NowTime - start_) / seconds_, 0.0, 1.0);
  for (auto& b : bars_)
    if (b) b->SetPercent(done * 100);
  if (done >= 1) {
    tick_.Cancel();
    if (pane_) pane_->SetVisible(false);
  }
}
