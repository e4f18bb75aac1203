/*
 * Checks how events travel from Fire to the bound handlers. The static GlobalEventSystem calls
 * work on the bus of the current Runtime, so the tests create one before binding, and its end
 * leaves no bus behind. Fire calls the handlers at once, while FireNextFrame queues the event
 * until Tick. The handlers write to local variables, whose contents show which of them ran and in
 * what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/runtime.h"

namespace {
inline constexpr EventId<int> kNumber{"TEST_NUMBER"};
inline constexpr EventId<std::string, bool> kPair{"TEST_PAIR"};
inline constexpr EventId<> kPing{"TEST_PING"};
}  // namespace

TEST(EventBus, HandlersRunInBindingOrderAndUnbindStops) {
  Runtime rt;
  std::vector<std::string> seen;
  // Only this handle is kept, so only this handler can be unbound; the second stays and still
  // answers the fire of 2.
  EventHandle a = GlobalEventSystem::Bind(kNumber, [&](int v) { seen.push_back("a" + std::to_string(v)); });
  GlobalEventSystem::Bind(kNumber, [&](int v) { seen.push_back("b" + std::to_string(v)); });
  GlobalEventSystem::Fire(kNumber, 1);
  GlobalEventSystem::UnBind(a);
  GlobalEventSystem::Fire(kNumber, 2);
  EXPECT_EQ(seen, (std::vector<std::string>{"a1", "b1", "b2"}));
}

TEST(EventBus, AnIdMadeAtRunTimeReachesTheChannelOfTheConstant) {
  Runtime rt;
  int got = 0;
  GlobalEventSystem::Bind(kNumber, [&](int v) { got += v; });
  // A constant's hash comes from the build, a run-time id's from its name: both find one channel.
  const std::string name = std::string("TEST_") + "NUMBER";
  GlobalEventSystem::Fire(EventId<int>(name), 2);
  EXPECT_EQ(got, 2);
  int other = 0;
  GlobalEventSystem::Bind(EventId<int>(name), [&](int v) { other += v; });
  // Both bindings hear this, whichever id they were made with: got goes from 2 to 5 and other from
  // 0 to 3.
  GlobalEventSystem::Fire(kNumber, 3);
  EXPECT_EQ(got, 5);
  EXPECT_EQ(other, 3);
  // A name that merely starts the same is a channel of its own, so got stays at 5.
  GlobalEventSystem::Fire(EventId<int>("TEST_NUMBER2"), 7);
  EXPECT_EQ(got, 5);
}

TEST(EventBus, DispatchToleratesUnbindBindAndNestedFire) {
  Runtime rt;
  std::vector<std::string> seen;
  // Declared ahead of the handlers because the first one captures both by reference and reads them
  // when it runs, after Bind has filled them in.
  EventHandle second = 0, self = 0;
  self = GlobalEventSystem::Bind(kNumber, [&](int v) {
    seen.push_back("first" + std::to_string(v));
    GlobalEventSystem::UnBind(second);  // not called afterwards in this fire
    GlobalEventSystem::UnBind(self);    // unbinding itself mid-call is safe
    GlobalEventSystem::Bind(kNumber, [&](int w) { seen.push_back("late" + std::to_string(w)); });
    // Both original handlers are unbound by now, so the value 2 reaches only the late one, which
    // adds late2 before the outer fire goes on.
    if (v == 1) GlobalEventSystem::Fire(kNumber, 2);  // nested
  });
  second = GlobalEventSystem::Bind(kNumber, [&](int v) { seen.push_back("second" + std::to_string(v)); });
  GlobalEventSystem::Fire(kNumber, 1);
  // The nested fire sees the handler bound during the outer one; the outer walk does not.
  EXPECT_EQ(seen, (std::vector<std::string>{"first1", "late2"}));
  seen.clear();
  GlobalEventSystem::Fire(kNumber, 3);
  EXPECT_EQ(seen, (std::vector<std::string>{"late3"}));  // the first handler unbound itself
}

TEST(EventBus, FireNextFrameDeliversOnTheNextTickWithCopiedArguments) {
  Runtime rt;
  std::vector<std::string> seen;
  GlobalEventSystem::Bind(kPair, [&](const std::string& s, bool b) { seen.push_back(s + (b ? "!" : "?")); });
  {
    std::string temp = "hello";
    // The string is destroyed at the end of this block, before Tick delivers it, so the queue has
    // to hold a copy.
    GlobalEventSystem::FireNextFrame(kPair, temp, true);
  }
  EXPECT_TRUE(seen.empty());
  rt.Tick(1.0);
  EXPECT_EQ(seen, (std::vector<std::string>{"hello!"}));
  // Fired for the next frame from inside a next-frame delivery: waits one more tick.
  GlobalEventSystem::Bind(kPing, [&] { seen.push_back("ping"); });
  // Runs after the first kPair handler has added "x!". If its ping went out in the same tick,
  // "ping" would be the last entry after Tick(2.0).
  GlobalEventSystem::Bind(kPair, [&](const std::string&, bool again) {
    if (again) GlobalEventSystem::FireNextFrame(kPing);
  });
  GlobalEventSystem::FireNextFrame(kPair, std::string("x"), true);
  rt.Tick(2.0);
  EXPECT_EQ(seen.back(), "x!");
  rt.Tick(3.0);
  EXPECT_EQ(seen.back(), "ping");
}

TEST(EventBus, DelayedRequestsRunAtEachMainRoleInformation) {
  Runtime rt;
  int runs = 0;
  GlobalEventSystem::RegisterDelayProtocReq([&] { ++runs; });
  EXPECT_EQ(runs, 0);
  // Running the requests does not use them up: one registration and two runs make two calls.
  rt.events.RunDelayProtocReqs();
  rt.events.RunDelayProtocReqs();
  EXPECT_EQ(runs, 2);
}

TEST(EventBus, NoCurrentBusIsHarmless) {
  int calls = 0;
  {
    Runtime rt;
    GlobalEventSystem::Bind(kPing, [&] { ++calls; });
  }
  // The Runtime is gone, so Bind returns 0, the value for no binding, and Fire reaches neither
  // this handler nor the earlier one.
  EXPECT_EQ(GlobalEventSystem::Bind(kPing, [&] { ++calls; }), 0u);
  GlobalEventSystem::Fire(kPing);
  EXPECT_EQ(calls, 0);
}

TEST(EventBus, ScopedBindingUnbinds) {
  Runtime rt;
  int calls = 0;
  {
    // Takes over the handle and unbinds it at the end of the block, so the second fire finds no
    // handler.
    ScopedBinding b(GlobalEventSystem::Bind(kPing, [&] { ++calls; }));
    GlobalEventSystem::Fire(kPing);
  }
  GlobalEventSystem::Fire(kPing);
  EXPECT_EQ(calls, 1);
}
