#pragma once
// A share that runs from 0 to 1 over some seconds of the client clock, told every 0.05 s and
// once more at the start; it stops by itself at 1.
#include <functional>

#include "runtime/timer_quest.h"

class TimedFill {
 public:
  using OnTick = std::function<void(double done)>;
  static constexpr double kTickSeconds = 0.05;

  void Start(double seconds, OnTick on_tick);
  void Stop() { tick_.Cancel(); }

 private:
  void Tick();

  double start_ = 0;
  double seconds_ = 0;
  OnTick on_tick_;
  TimerHandle tick_;
};
