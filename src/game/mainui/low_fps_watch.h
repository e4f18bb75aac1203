#pragma once
// The frame rate on the real clock (client time runs a fixed step a frame, so it cannot tell a
// slow machine). An average below kLowFps over the last kWindow seconds raises the warning; an
// average back at kRecoverFps or more clears it. The gap keeps a rate near the limit from
// flickering the hint.
#include <deque>
#include <functional>

#include "runtime/runner.h"

class LowFpsWatch : public RunObj {
 public:
  static constexpr double kWindow = 5.0;
  static constexpr double kLowFps = 15.0;
  static constexpr double kRecoverFps = 25.0;

  // Told each time the warning rises (true) or clears (false).
  explicit LowFpsWatch(std::function<void(bool)> on_change);

  void Update(double now, double elapsed) override;
  bool Raised() const { return raised_; }

 private:
  std::function<void(bool)> on_change_;
  std::deque<double> frames_;  // real-clock times of the frames inside the window
  double start_ = 0;
  bool started_ = false;
  bool raised_ = false;
};
