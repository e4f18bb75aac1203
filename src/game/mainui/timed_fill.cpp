/*
 * Turns elapsed Status::NowTime into a share clamped to 0..1 and passes it to the callback on each
 * tick.
 */
#include "game/mainui/timed_fill.h"

#include <algorithm>

#include "runtime/status.h"

void TimedFill::Start(double seconds, OnTick on_tick) {
  start_ = Status::NowTime;
  seconds_ = std::max(0.0, seconds);
  on_tick_ = std::move(on_tick);
  tick_ = GlobalTimerQuest::AddRunQuest([this] { Tick(); }, kTickSeconds);
  Tick();
}

void TimedFill::Tick() {
  const double done = seconds_ <= 0 ? 1 : std::clamp((Status::NowTime - start_) / seconds_, 0.0, 1.0);
  // Cancelled before the callback runs, so a Start made inside it keeps its new timer.
  if (done >= 1) tick_.Cancel();
  OnTick fn = on_tick_;  // the callback may start the fill again
  if (fn) fn(done);
}
