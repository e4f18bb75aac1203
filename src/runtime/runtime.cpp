/*
 * Points each service's current pointer at its own member, then drives the services in a fixed
 * order each frame.
 */
#include "runtime/runtime.h"

namespace {
Runtime* g_runtime = nullptr;
}

Runtime::Runtime() {
  g_runtime = this;
  SetCurrentGlobals(&globals);
  EventBus::SetCurrent(&events);
  TimerQuest::SetCurrent(&timers);
  RunnerList::SetCurrent(&runner);
  CountDowns::SetCurrent(&countdowns);
  StepPool::SetCurrent(&steps);
}

Runtime::~Runtime() {
  // A newer Runtime may have taken over; its pointers must stay.
  if (g_runtime == this) {
    g_runtime = nullptr;
    SetCurrentGlobals(nullptr);
  }
}

Runtime* Runtime::Current() { return g_runtime; }

void Runtime::Tick(double now) {
  // The first tick has no earlier time to subtract.
  const double elapsed = ticked_ ? now - last_ : 0.0;
  last_ = now;
  ticked_ = true;
  events.FlushNextFrame();
  runner.Update(now, elapsed);
  timers.Update(now);
  countdowns.Update(now);
  steps.Update();
  fps.Sample(now);
}
