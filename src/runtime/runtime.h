#pragma once
// The services of one run of the game layer. Creating a Runtime makes it current; destroying
// it leaves no service current, so late calls are ignored instead of reaching freed state.
#include "runtime/count_down.h"
#include "runtime/event_system.h"
#include "runtime/fps_sample.h"
#include "runtime/runner.h"
#include "runtime/script_globals.h"
#include "runtime/step_pool.h"
#include "runtime/timer_quest.h"

class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime* Current();

  // One frame: next-frame events, per-frame objects, timers, countdowns, deferred steps.
  void Tick(double now);

  ScriptGlobals globals;
  EventBus events;
  TimerQuest timers;
  RunnerList runner;
  CountDowns countdowns;
  StepPool steps;
  FpsSampler fps;

 private:
  double last_ = 0;
  bool ticked_ = false;
};
