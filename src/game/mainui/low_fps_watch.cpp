/*
 * Averages the real-clock frame times of the last five seconds and calls back when the result
 * crosses a limit.
 */
#include "game/mainui/low_fps_watch.h"

#include <utility>

#include "runtime/status.h"

LowFpsWatch::LowFpsWatch(std::function<void(bool)> on_change) : on_change_(std::move(on_change)) {
  Runner::AddRunObj(this);
}

void LowFpsWatch::Update(double /*now*/, double /*elapsed*/) {
  const double t = Status::HIGH_TIME_NOW;
  if (!started_) {
    started_ = true;
    start_ = t;
  }
  frames_.push_back(t);
  while (!frames_.empty() && frames_.front() <= t - kWindow) frames_.pop_front();
  if (t - start_ < kWindow) return;  // no full window yet
  const double fps = static_cast<double>(frames_.size()) / kWindow;
  // At 80 frames in the window the rate is 16: no raise, but a raised warning stays.
  const bool raise = raised_ ? fps < kRecoverFps : fps < kLowFps;
  if (raise == raised_) return;
  raised_ = raise;
  if (on_change_) on_change_(raise);
}
