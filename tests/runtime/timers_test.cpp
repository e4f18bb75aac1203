/*
 * Drives a FrameLoop with hand-picked times in seconds and checks the work done on each tick:
 * timers, prioritised run objects, keyed countdowns, steps and the frame-rate sample. The static
 * calls take no runtime argument, so a test builds its Layer before using them. A first At sets
 * the current time, from which later delays count. Timer and countdown callbacks run from a later
 * tick, not from the call that adds them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/frame_loop.h"
#include "runtime/runtime.h"
#include "runtime/status.h"

namespace {
struct Layer {
  // Declared before the loop, so it is destroyed after the loop that was given its address.
  Runtime rt;
  FrameLoop loop;
  Layer() { loop.SetRuntime(&rt); }
  void At(double t) { loop.Tick(t); }
};
}  // namespace

TEST(Timers, DelayZeroIsNextTickAndDelaysFireOnTime) {
  Layer l;
  // Makes 10.0 the current time, so the half-second timer below is due at 10.5.
  l.At(10.0);
  std::vector<std::string> seen;
  GlobalTimerQuest::AddDelayTimer([&] { seen.push_back("zero"); }, 0);
  GlobalTimerQuest::AddDelayTimer([&] { seen.push_back("half"); }, 0.5);
  EXPECT_TRUE(seen.empty());  // never inside the call
  l.At(10.016);
  EXPECT_EQ(seen, (std::vector<std::string>{"zero"}));
  l.At(10.4);
  EXPECT_EQ(seen.size(), 1u);
  l.At(10.5);
  EXPECT_EQ(seen, (std::vector<std::string>{"zero", "half"}));
  EXPECT_EQ(l.rt.timers.Count(), 0u);
}

TEST(Timers, RepeatingFiresOncePerTickWithoutCatchUpAndCountedStops) {
  Layer l;
  l.At(0);
  int run = 0, times = 0;
  GlobalTimerQuest::AddRunQuest([&] { ++run; }, 1.0);
  GlobalTimerQuest::AddTimesTimer([&] { ++times; }, 1.0, 2);
  l.At(5.0);  // a long stall: one fire, not five
  EXPECT_EQ(run, 1);
  l.At(5.5);
  // After the late fire at 5.0 the next one is due an interval later, at 6.0.
  EXPECT_EQ(run, 1);
  l.At(6.0);
  EXPECT_EQ(run, 2);
  l.At(7.0);
  l.At(8.0);
  // The two counted fires were at 5.0 and 6.0, so the ticks at 7.0 and 8.0 add nothing.
  EXPECT_EQ(times, 2);
}

TEST(Timers, CancelFromCallbacksIsSafe) {
  Layer l;
  l.At(0);
  int a = 0, b = 0;
  // Captured by reference: both get their values after the first callback is created but before a
  // tick runs it, so the callback cancels the real handles.
  QuestHandle hb = 0, ha = 0;
  ha = GlobalTimerQuest::AddRunQuest(
      [&] {
        ++a;
        GlobalTimerQuest::CancelQuest(ha);  // itself
        GlobalTimerQuest::CancelQuest(hb);  // a later one due in the same tick
      },
      1.0);
  hb = GlobalTimerQuest::AddRunQuest([&] { ++b; }, 1.0);
  l.At(1.0);
  l.At(2.0);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
}

TEST(Timers, AddedDuringTickWaitsForNextTick) {
  Layer l;
  l.At(0);
  int inner = 0;
  GlobalTimerQuest::AddDelayTimer([&] { GlobalTimerQuest::AddDelayTimer([&] { ++inner; }, 0); }, 0);
  l.At(0.1);
  EXPECT_EQ(inner, 0);
  l.At(0.2);
  EXPECT_EQ(inner, 1);
}

TEST(Timers, HandleCancelsOnDestruction) {
  Layer l;
  l.At(0);
  int n = 0;
  {
    TimerHandle h(GlobalTimerQuest::AddDelayTimer([&] { ++n; }, 0));
  }
  l.At(1);
  EXPECT_EQ(n, 0);
}

namespace {
// Writes its name to a shared log on each Update, and can remove or add another object in the
// middle of the runner's walk.
struct Recorder : RunObj {
  std::vector<std::string>* log;
  std::string name;
  RunObj* remove_other = nullptr;
  RunObj* add_back = nullptr;
  Recorder(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
  void Update(double, double elapsed) override {
    log->push_back(name);
    if (remove_other) Runner::RemoveRunObj(remove_other);
    if (add_back) Runner::AddRunObj(add_back, 8);
  }
};
}  // namespace

TEST(Runner, AscendingPriorityThenInsertionAndRemovalDuringWalk) {
  Layer l;
  std::vector<std::string> log;
  Recorder a(&log, "a"), b(&log, "b"), c(&log, "c"), d(&log, "d");
  Runner::AddRunObj(&a, 8);
  Runner::AddRunObj(&b);  // default priority 1
  Runner::AddRunObj(&c, 4);
  Runner::AddRunObj(&d, 1);
  b.remove_other = &a;  // a runs last; it is removed before its turn
  l.At(1);
  // b and d share priority 1 and keep the order they were added in; c follows with 4.
  EXPECT_EQ(log, (std::vector<std::string>{"b", "d", "c"}));
  {
    Recorder gone(&log, "gone");
    Runner::AddRunObj(&gone, 2);
  }  // destroyed objects leave the runner
  log.clear();
  l.At(2);
  EXPECT_EQ(log, (std::vector<std::string>{"b", "d", "c"}));
  // Removed and added again within one walk: it still has its turn.
  Runner::AddRunObj(&a, 8);
  // b still has remove_other set to a, so its Update removes a and then adds it again in the same
  // walk.
  b.add_back = &a;
  log.clear();
  l.At(3);
  EXPECT_EQ(log, (std::vector<std::string>{"b", "d", "c", "a"}));
}

TEST(CountDown, TicksOnIntervalEndsOnceAndReplacesKey) {
  Layer l;
  l.At(100);
  std::vector<double> ticks;
  int done = 0;
  // The handle must stay alive, because destroying it removes the countdown.
  CountDownHandle h = CountDownManager::AddCountDown(
      "k",
      [&](double elapsed, double total) {
        ticks.push_back(elapsed);
        EXPECT_EQ(total, 3.0);
      },
      [&] { ++done; }, CountDownEnd::After(3), 1.0);
  EXPECT_TRUE(ticks.empty());  // never inside Add
  l.At(101);
  l.At(102);
  l.At(103);
  l.At(104);
  // The tick at 103 reaches the total of 3, so it calls the end callback in place of a third
  // interval call, and 104 finds nothing left.
  EXPECT_EQ(ticks, (std::vector<double>{1, 2}));
  EXPECT_EQ(done, 1);
  // Replacing a running key restarts it; the old handle no longer removes it.
  CountDownHandle first = CountDownManager::AddCountDown(
      "r", nullptr, [&] { done += 10; }, CountDownEnd::At(200));
  CountDownHandle second = CountDownManager::AddCountDown(
      "r", nullptr, [&] { done += 100; }, CountDownEnd::At(110));
  first.Reset();
  EXPECT_TRUE(CountDownManager::HasCountDown("r"));
  // The last tick was at 104 and the replacement ends at 110.
  EXPECT_DOUBLE_EQ(CountDownManager::GetRemainTime("r"), 6.0);
  l.At(110);
  // 1 from "k" plus 100 from the replacement; the replaced countdown's 10 is never added.
  EXPECT_EQ(done, 101);
}

TEST(CountDown, DestroyedHandleRemoves) {
  Layer l;
  l.At(0);
  int done = 0;
  {
    CountDownHandle h = CountDownManager::AddCountDown(
        "x", nullptr, [&] { ++done; }, CountDownEnd::After(1));
  }
  l.At(2);
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(CountDownManager::HasCountDown("x"));
}

TEST(StepPoolAndFps, StepsRunUntilDoneAndFpsCountsLastSecond) {
  Layer l;
  int n = 0;
  // A step is called once per tick until it returns true, here on the third call, so n stays 3 for
  // the remaining ticks.
  l.rt.steps.AddStep([&] { return ++n == 3; });
  for (int i = 1; i <= 120; ++i) l.At(i / 60.0);
  EXPECT_EQ(n, 3);
  // The 120 ticks cover two seconds, and just the 60 of the last second count.
  EXPECT_EQ(FpsSampleUtil::GetFps(), 60);
}

TEST(Timers, RestartWaitsAgainFromNowAndFailsOnceTheTimerHasFired) {
  Layer l;
  l.At(0);
  int fired = 0;
  TimerHandle h(GlobalTimerQuest::AddDelayTimer([&] { ++fired; }, 1.0));
  l.At(0.9);
  EXPECT_TRUE(h.Restart(1.0));  // now due at 1.9, not 1.0
  l.At(1.0);
  EXPECT_EQ(fired, 0);
  l.At(1.9);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(h.Restart(1.0));  // a fired one-shot is gone: the caller adds a new one
  l.At(5.0);
  EXPECT_EQ(fired, 1);
  // A restart to 0 waits for the next tick.
  TimerHandle z(GlobalTimerQuest::AddDelayTimer([&] { ++fired; }, 0.5));
  l.At(5.2);
  EXPECT_TRUE(z.Restart(0));
  EXPECT_EQ(fired, 1);
  // Without the restart this timer would have been due at 5.5.
  l.At(5.21);
  EXPECT_EQ(fired, 2);
}
