#include <gtest/gtest.h>

#include <filesystem>

#include "app/app.h"
#include "app/script_layer.h"
#include "engine/platform/data_cache.h"
#include "engine/services.h"
#include "runtime/process.h"
#include "runtime/runtime.h"
#include "game/common/base_controller.h"
#include "core/login_event_type.h"
#include "mainui.pb.h"
#include "support/harness.h"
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
// The cached key is one the login road leaves alone (it empties a stale cross-server record).
void Dirty() {
  Globals().IS_ON_CROSSSERVER = true;
  Globals().Slot<Counter>().n = 7;
  engine::Services::Get().data_cache->Set("RESTART_TEST_KEPT", "kept");
}

void ExpectFreshLayerAndKeptCache(App& app, std::uint64_t restarts) {
  EXPECT_EQ(app.Restarts(), restarts);
  EXPECT_FALSE(Globals().IS_ON_CROSSSERVER);
  EXPECT_EQ(Globals().Slot<Counter>().n, 0);
  EXPECT_EQ(engine::Services::Get().data_cache->Get("RESTART_TEST_KEPT"), "kept");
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

namespace {
// A controller of the test whose message handler restarts the game.
struct RestartOnPk : BaseController {
  int disconnects = 0;
  RestartOnPk() {
    REGISTER_PROTOCOL(SCPKModeChange, OnPKModeChange);
    Bind(LoginEventType::GAME_SERVER_DISCONNECTED,
         [this](std::optional<DisconnectReason>, const std::string&) { ++disconnects; });
  }
  void OnPKModeChange(const SCPKModeChange&) { ReStart(); }
};
}  // namespace

TEST(Restart, RequestedFromAMessageHandlerClosesTheConnectionSilently) {
  test_support::Harness h;
  h.Step(3);
  ASSERT_TRUE(h.Connect());
  Dirty();
  auto ctrl = std::make_unique<RestartOnPk>();
  SCPKModeChange msg;
  msg.set_mode(1);
  h.Push(msg);
  h.Step();  // the handler asks
  EXPECT_EQ(h.app().Restarts(), 0u);
  EXPECT_TRUE(h.app().Net().IsGameServerConnected());
  h.Step();  // the restart closes the connection without a disconnect event
  EXPECT_EQ(ctrl->disconnects, 0);
  ctrl.reset();  // a controller outliving its layer unbinds harmlessly
  ExpectFreshLayerAndKeptCache(h.app(), 1);
  EXPECT_FALSE(h.app().Net().IsGameServerConnected());
  // The old handler is gone: a message now restarts nothing.
  ASSERT_TRUE(h.Connect());
  h.Push(msg);
  h.Step(3);
  EXPECT_EQ(h.app().Restarts(), 1u);
}

TEST(Restart, ControllersComeUpAgainAfterARestart) {
  test_support::Harness h;
  EXPECT_TRUE(h.WaitStarted());
  EXPECT_EQ(h.app().Layer()->ControllersCreated(), 124);
  ReStart();
  h.Step();
  const bool started = h.WaitStarted();
  EXPECT_EQ(h.app().Restarts(), 1u);
  EXPECT_TRUE(started);
  EXPECT_EQ(h.app().Layer()->StartupTables().failed, 0);
}
