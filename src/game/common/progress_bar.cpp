#include "game/common/progress_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/action.h"

ProgressBar::~ProgressBar() { DeleteMe(); }

void ProgressBar::DeleteMe() {
  StopTween();
  bar_ = nullptr;
  on_complete_ = nullptr;
}

void ProgressBar::SetView(engine::LoadingBar* bar) {
  StopTween();
  bar_ = engine::RefPtr<engine::LoadingBar>(bar);
  target_ = bar ? bar->GetPercent() : 0;
}

double ProgressBar::GetPercent() const { return bar_ ? bar_->GetPercent() : 0; }

void ProgressBar::StopTween() {
  if (bar_) bar_->StopActionByTag(kTweenTag);
}

bool ProgressBar::IsTweening() const { return bar_ && bar_->GetActionByTag(kTweenTag) != nullptr; }

void ProgressBar::SetPercent(double percent, bool animate, bool /*flag*/) {
  percent = std::clamp(percent, 0.0, 100.0);
  target_ = percent;
  if (!bar_) return;
  StopTween();
  const double distance = std::abs(percent - bar_->GetPercent());
  const double seconds = is_abs_distance ? total_time_ * distance / 100 : total_time_;
  if (!animate || seconds <= 0 || distance == 0 || !engine::ActionManager::Current()) {
    bar_->SetPercent(percent);
    Complete();
    return;
  }
  auto seq = engine::Sequence::Create(
      {engine::ProgressTo::Create(seconds, percent), engine::CallFunc::Create([this] { Complete(); })});
  seq->SetTag(kTweenTag);
  bar_->RunAction(seq);
}

void ProgressBar::Complete() {
  if (!on_complete_) return;
  std::function<void()> fn = on_complete_;
  fn();
}
