#include "game/mainui/gather_bar.h"

#include <algorithm>

#include "core/render_unit.h"
#include "game/common/res_path.h"
#include "game/common/xui_base_view.h"
#include "runtime/status.h"

namespace {
constexpr double kTickSeconds = 0.05;
constexpr double kBarWidth = 300;
}  // namespace

void GatherBar::Build() {
  if (root_) return;
  engine::Node* ui = XuiBaseView::GetUiRoot();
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
  bar_ = engine::LoadingBar::Create(ResPath::GetMainui("gather_prog"), 0);
  bar_->SetName("gather_bar_progress");
  bar_->SetAnchorPoint({0.5, 0.5});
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
  tick_.Cancel();
  if (root_) root_->SetVisible(false);
}

void GatherBar::SetGatherTime(double seconds) {
  if (!root_) return;
  start_ = Status::NowTime;
  seconds_ = std::max(0.0, seconds);
  bar_->SetPercent(0);
  tick_ = GlobalTimerQuest::AddRunQuest([this] { Tick(); }, kTickSeconds);
  Tick();
}

void GatherBar::Tick() {
  double done = seconds_ <= 0 ? 1 : std::clamp((Status::NowTime - start_) / seconds_, 0.0, 1.0);
  if (bar_) bar_->SetPercent(done * 100);
  if (done >= 1) Close();
}

void GatherBar::DeleteMe() {
  tick_.Cancel();
  if (root_) root_->RemoveFromParent();
  root_ = nullptr;
  bar_ = nullptr;
}
