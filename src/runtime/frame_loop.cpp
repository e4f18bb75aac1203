/*
 * Runs a frame in fixed order, with the clocks set first so that hooks and the runtime read the
 * new time. While the hooks are walked, hooks_ keeps its size: removals only mark entries and
 * additions wait in added_, and Tick settles both at the end.
 */
#include "runtime/frame_loop.h"

#include <algorithm>

#include "runtime/runtime.h"
#include "runtime/status.h"

FrameLoop::FrameLoop(std::function<double()> hires_clock) : hires_(std::move(hires_clock)) {}

// Growing hooks_ during a frame could move the very hook that is running.
std::uint64_t FrameLoop::AddHook(Phase phase, Hook hook) {
  (in_frame_ ? added_ : hooks_).push_back({++last_id_, phase, std::move(hook)});
  return last_id_;
}

void FrameLoop::RemoveHook(std::uint64_t id) {
  auto match = [&](const Entry& e) { return e.id == id; };
  added_.erase(std::remove_if(added_.begin(), added_.end(), match), added_.end());
  for (Entry& e : hooks_) {
    // Ids start at 1, which leaves 0 free as the mark.
    if (e.id == id) e.id = 0;  // swept after the frame; the walk skips it
  }
  if (!in_frame_)
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [](const Entry& e) { return e.id == 0; }), hooks_.end());
}

void FrameLoop::RunPhase(Phase phase, double now, double dt) {
  for (Entry& e : hooks_) {
    if (e.id && e.phase == phase) e.hook(now, dt);
  }
}

void FrameLoop::Tick(double now) {
  const double dt = frames_ ? now - last_now_ : 0.0;
  last_now_ = now;
  ++frames_;
  Status::NowTime = now;
  Status::HIGH_TIME_NOW = hires_ ? hires_() : now;
  in_frame_ = true;
  RunPhase(Phase::Early, now, dt);
  if (runtime_) runtime_->Tick(now);
  RunPhase(Phase::Late, now, dt);
  in_frame_ = false;
  hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [](const Entry& e) { return e.id == 0; }), hooks_.end());
  for (Entry& e : added_) hooks_.push_back(std::move(e));
  added_.clear();
}
