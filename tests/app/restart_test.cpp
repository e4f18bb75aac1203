#include <gtest/gtest.h>

#include <filesystem>

#include "app/app.h"
#include "app/script_layer.h"
#include "engine/platform/data_cache.h"
#include "engine/services.h"
#include "runtime/process.h"
#include "runtime/runtime.h"
#include "support/temp_dir.h"

namespace {
inline constexpr EventId<> kRestartNow{"TEST_RESTART_NOW"};

struct Counter {
  int n = 0;
};

AppOptions TestOptions(const std::filesystem::path& data) {
  AppOptions o;
  o.package_root = CLIENT_ASSETS_DIR;
  o.data_path = data;
  return o;
}

// Leaves marks on the running layer that a fresh one must not have.
void Dirty() {
  Globals().IS_ON_CROSSSERVER = true;
  Globals().Slot<Counter>().n = 7;
  engine::Services::Get().data_cache->Set("CROSS_SERVER_INFO", "kept");
}

void ExpectFreshLayerAndKeptCache(App& app, std::uint64_t restarts) {
  EXPECT_EQ(app.Restarts(), restarts);
  EXPECT_FALSE(Globals().IS_ON_CROSSSERVER);
  EXPECT_EQ(Globals().Slot<Counter>().n, 0);
  EXPECT_EQ(engine::Services::Get().data_cache->Get("CROSS_SERVER_INFO"), "kept");
}
}  // namespace

TEST(Restart, RequestedFromATimerHappensAtTheTopOfTheNextFrame) {
  test_support::TempDir dir;
  App app(TestOptions(dir.path()));
  app.Step();
  Dirty();
  Runtime* before = Runtime::Current();
  GlobalTimerQuest::AddDelayTimer([] { ReStart(); }, 0);
  app.Step();  // the timer asks
  EXPECT_EQ(app.Restarts(), 0u);
  EXPECT_EQ(Runtime::Current(), before);
  app.Step();  // carried out before this frame runs
  ExpectFreshLayerAndKeptCache(app, 1);
}

TEST(Restart, RequestedFromAnEventHandlerWhileItsLayerIsStillDispatching) {
  test_support::TempDir dir;
  App app(TestOptions(dir.path()));
  app.Step();
  Dirty();
  int after = 0;
  GlobalEventSystem::Bind(kRestartNow, [] { ReStart(); });
  GlobalEventSystem::Bind(kRestartNow, [&] { ++after; });  // the rest of the fire still runs
  GlobalEventSystem::Fire(kRestartNow);
  EXPECT_EQ(after, 1);
  app.Step();
  ExpectFreshLayerAndKeptCache(app, 1);
  GlobalEventSystem::Fire(kRestartNow);  // the old layer's handlers are gone
  EXPECT_EQ(after, 1);
  app.Step();
  EXPECT_EQ(app.Restarts(), 1u);
}

TEST(Restart, QuitEndsTheRunWithItsCode) {
  test_support::TempDir dir;
  App app(TestOptions(dir.path()));
  GlobalTimerQuest::AddDelayTimer([] { Process::Quit(3); }, 0.5);
  EXPECT_EQ(app.Run(), 3);
  EXPECT_GE(app.Loop().FrameCount(), 30u);
}
