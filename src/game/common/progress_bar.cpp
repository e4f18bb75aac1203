/*
 * Moves a loading bar to a percent and keeps an optional effect at the end of its fill. SetPercent
 * either sets the bar at once or runs a tagged tween followed by the completion callback, and the
 * tag lets a later call find and stop it. The effect hangs on an anchor node that is the bar's
 * child and places itself from the bar's current percent, so it must follow after each change.
 */
#include "game/common/progress_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/action.h"

namespace {
// Holds the tail effect at the fill's end of its parent bar.
class TailAnchor : public engine::Node {
 public:
  engine::Vec2 offset;

  void Follow() {
    const auto* bar = dynamic_cast<const engine::LoadingBar*>(GetParent());
    if (!bar) return;
    const engine::Size s = bar->GetContentSize();
    // On a bar 200 wide at 25 percent the fill is 50, so the anchor stands at x 50 for direction
    // Left and at 150 otherwise.
    const double filled = s.width * std::clamp(bar->GetPercent(), 0.0, 100.0) / 100;
    const double x = bar->GetDirection() == engine::LoadingBar::Direction::Left ? filled : s.width - filled;
    SetPosition(x + offset.x, s.height / 2 + offset.y);
  }
  const char* Kind() const override { return "TailAnchor"; }
};

// The bar's percent towards a target, with the tail moved in the same step.
class BarTween : public engine::ActionInterval {
 public:
  BarTween(double seconds, double to, engine::RefPtr<engine::Node> tail)
      : ActionInterval(seconds), to_(to), tail_(std::move(tail)) {}
  engine::RefPtr<engine::Action> Clone() const override {
    return engine::RefPtr<engine::Action>(new BarTween(duration_, to_, tail_));
  }
  void StartWithTarget(engine::Node* target) override {
    ActionInterval::StartWithTarget(target);
    bar_ = dynamic_cast<engine::LoadingBar*>(target);
    // Read at the start rather than at construction, so the tween leaves from where the bar then
    // is.
    from_ = bar_ ? bar_->GetPercent() : 0;
  }
  void Update(double t) override {
    if (!target_ || !bar_) return;
    // The last step sets the target itself, free of rounding. From 20 to 80, t 0.5 gives 50.
    bar_->SetPercent(t >= 1 ? to_ : from_ + (to_ - from_) * t);
    if (auto* anchor = dynamic_cast<TailAnchor*>(tail_.get())) anchor->Follow();
  }

 private:
  double to_, from_ = 0;
  engine::RefPtr<engine::Node> tail_;
  engine::LoadingBar* bar_ = nullptr;
};
}  // namespace

ProgressBar::~ProgressBar() { DeleteMe(); }

void ProgressBar::DeleteMe() {
  // First, while bar_ is still set: the running sequence holds `this` for its completion call.
  StopTween();
  if (tail_) tail_->RemoveFromParent();
  tail_ = nullptr;
  bar_ = nullptr;
  on_complete_ = nullptr;
}

void ProgressBar::SetView(engine::LoadingBar* bar) {
  StopTween();
  bar_ = engine::RefPtr<engine::LoadingBar>(bar);
  target_ = bar ? bar->GetPercent() : 0;
  if (tail_ && bar) {
    tail_->RemoveFromParent();
    bar->AddChild(tail_, 1);
    // The cast holds because SetTailEffect puts nothing but a TailAnchor into tail_.
    static_cast<TailAnchor*>(tail_.get())->Follow();
  }
}

void ProgressBar::SetTailEffect(engine::RefPtr<engine::Node> effect, engine::Vec2 offset) {
  if (tail_) tail_->RemoveFromParent();
  tail_ = nullptr;
  if (!effect) return;
  auto anchor = engine::MakeRef<TailAnchor>();
  anchor->offset = offset;
  anchor->AddChild(effect);
  tail_ = anchor;
  if (bar_) {
    bar_->AddChild(tail_, 1);
    anchor->Follow();
  }
}

engine::Node* ProgressBar::GetTailEffect() const {
  // Gives the caller's effect, not the anchor around it.
  if (!tail_ || tail_->GetChildren().empty()) return nullptr;
  return tail_->GetChildren().front().get();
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
  // A tween stopped here never reaches its completion call; the new one reports instead.
  StopTween();
  const double distance = std::abs(percent - bar_->GetPercent());
  // With a total of 2 seconds, a move from 20 to 70 takes 2 * 50 / 100 = 1 second when scaled by
  // distance.
  const double seconds = is_abs_distance ? total_time_ * distance / 100 : total_time_;
  // Without an action manager no tween would advance, so the percent is set directly.
  if (!animate || seconds <= 0 || distance == 0 || !engine::ActionManager::Current()) {
    bar_->SetPercent(percent);
    if (tail_) static_cast<TailAnchor*>(tail_.get())->Follow();
    Complete();
    return;
  }
  auto seq = engine::Sequence::Create({engine::RefPtr<engine::FiniteTimeAction>(new BarTween(seconds, percent, tail_)),
                                       engine::CallFunc::Create([this] { Complete(); })});
  seq->SetTag(kTweenTag);
  bar_->RunAction(seq);
}

void ProgressBar::Complete() {
  if (!on_complete_) return;
  // Called through a copy, since the callback may replace or clear on_complete_ while it runs.
  std::function<void()> fn = on_complete_;
  fn();
}
