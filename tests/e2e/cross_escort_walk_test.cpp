// The cross-server escort end to end: the main window's way to the escort map, the pane there
// and its cart tracking walked to the cart's home, and the two score windows. Headless and in a
// window under Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

// Carries four picture paths into a script that is built as text and played after the login road.
// Steps places the paths, Options picks the scenario and the mode, and ExpectWalked reads the logs
// once the client has ended. The headless and the window test thus share the same steps and differ
// in role, picture paths and mode.
struct Shots {
  std::string main, pane, jifen, rank;
};

// The order of the steps matters: the scene line must appear before the pane is looked for, and
// the move request before the score windows are opened. Each picture follows a wait for a control
// of its window and a one second sleep.
std::string Steps(const Shots& s) {
  return "open CrossServiceEscortView\n"
         "wait gotoBtn\n"
         "sleep 1\n"
         "screenshot " +
         s.main +
         "\n"
         "click gotoBtn\n"
         "on-fail the way to the escort map did not arrive\n"
         "wait-log Scene: role 20001 in scene 8\n"
         "click btn_close_window\n"
         "on-fail the escort map opened no pane\n"
         "wait escortBtn\n"
         "sleep 1\n"
         "screenshot " +
         s.pane +
         "\n"
         "click escortBtn\n"
         "on-fail the tracking answer was not walked\n"
         "wait-log CSMoveReq\n"
         "open CrossServiceEscortJiFenView\n"
         "wait jifen_tab_1\n"
         "sleep 1\n"
         "screenshot " +
         s.jifen +
         "\n"
         "close CrossServiceEscortJiFenView\n"
         "open CrossServiceEscortJiFenRankView\n"
         "wait jifen_rank_tab_1\n"
         "sleep 1\n"
         "screenshot " +
         s.rank +
         "\n"
         "close CrossServiceEscortJiFenRankView\n";
}

void ExpectWalked(const test_support::TempDir& dir, int code) {
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  // One click on the escort button must give one tracking request, so a repeated request fails as
  // well as a missing one.
  EXPECT_EQ(e2e::Count(server, "\"msg\":\"CSTrackEscortReq\""), 1u) << server;
  // This is a lower bound: the login accounts for one request and opening the window for another,
  // and further ones are accepted.
  EXPECT_GE(e2e::Count(server, "\"msg\":\"CSGetCrossServiceGiftReq\""), 2u) << "login and the window's opening\n"
                                                                            << server;
}

e2e::WalkOptions Options(bool window) {
  e2e::WalkOptions o;
  o.scenario = "tools/devserver/scenarios/cross_escort.textproto";
  o.window = window;
  return o;
}

TEST(CrossEscortWalk, HeadlessToTheEscortMapAndTheCart) {
  test_support::TempDir dir;
  // Puts the headless run's picture paths in the temp dir, so the script can keep its screenshot
  // steps without touching the kept pictures.
  const auto p = [&](const char* n) { return (dir.path() / n).string(); };
  const int code =
      e2e::PlayInFirstScene(dir, "cross_escort_walker", "跨服押镖者",
                            Steps({p("main.png"), p("pane.png"), p("jifen.png"), p("rank.png")}), Options(false));
  ExpectWalked(dir, code);
}

TEST(CrossEscortWalk, WindowDrawsTheWindowsAndThePane) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  // The order must match the members of Shots, since the paths are passed on by position: main,
  // pane, jifen, rank. Two swapped entries would still pass the exists checks but store the
  // pictures under each other's names.
  const std::vector<std::filesystem::path> shots = {e2e::KeptScreenshot("cross_service_escort_view.png"),
                                                    e2e::KeptScreenshot("cross_service_escort_pane.png"),
                                                    e2e::KeptScreenshot("cross_service_escort_jifen_view.png"),
                                                    e2e::KeptScreenshot("cross_service_escort_jifen_rank_view.png")};
  const int code = e2e::PlayInFirstScene(
      dir, "cross_escort_watcher", "跨服观镖者",
      Steps({shots[0].string(), shots[1].string(), shots[2].string(), shots[3].string()}), Options(true));
  ExpectWalked(dir, code);
  for (const auto& shot : shots) EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
}

}  // namespace
