#pragma once
// Drives a loading bar towards a percent, at once or as a tween over the total time, with an
// optional effect that trails the fill's end.
#include <cstdint>
#include <functional>

#include "engine/widgets.h"
#include "game/common/server_numbers.h"

class ProgressBar {
 public:
  static constexpr int kTweenTag = 0x5042;

  ProgressBar() = default;
  ~ProgressBar();
  ProgressBar(const ProgressBar&) = delete;
  ProgressBar& operator=(const ProgressBar&) = delete;

  void SetView(engine::LoadingBar* bar);
  engine::LoadingBar* GetView() const { return bar_.get(); }
  // Seconds of a tween over the whole bar (or any distance, see is_abs_distance).
  void SetTotalTime(double seconds) { total_time_ = seconds; }
  // Percent 0 to 100. Animated: tweens from where the bar is; the completion callback runs when
  // the percent is reached (at once when not animated). The last flag is accepted as callers
  // pass it.
  void SetPercent(double percent, bool animate = false, bool flag = false);
  double GetPercent() const;
  // The target of the last SetPercent.
  double GetTargetPercent() const { return target_; }
  void StopTween();
  bool IsTweening() const;
  void SetCompleteCallback(std::function<void()> fn) { on_complete_ = std::move(fn); }
  // The effect rides on the fill's end (on the bar's middle line, moved by the offset) while the
  // bar fills or tweens; it becomes a child of the bar.
  void SetTailEffect(engine::RefPtr<engine::Node> effect, engine::Vec2 offset = {});
  engine::Node* GetTailEffect() const;
  void DeleteMe();

  // True: the tween time is the total time scaled by the distance moved (full bar = total).
  bool is_abs_distance = false;

 private:
  void Complete();

  engine::RefPtr<engine::LoadingBar> bar_;
  engine::RefPtr<engine::Node> tail_;
  double total_time_ = 0;
  double target_ = 0;
  std::function<void()> on_complete_;
};
