// The treasure hunt end to end: the draw tab, a draw of one and of ten paid for in gold with
// their result panels, the warehouse holding the eleven prizes and the exchange. Headless and in
// a window under Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

// The option only picks the button, so both draws take the same path: option 2 clicks btn_dig_2,
// agrees to pay gold, then waits for the result panel. The last wait for layout_settle to be
// hidden matters because another draw or window may follow directly, and its steps need the panel
// gone.
std::string Draw(int option, const std::string& shot) {
  const std::string btn = "btn_dig_" + std::to_string(option);
  return "click " + btn +
         "\n"
         "on-fail the missing keys were not offered for gold\n"
         "wait btn_alert_ok\n"
         "click btn_alert_ok\n"
         "on-fail the draw's special prizes never showed\n"
         "wait layout_settle\n"
         "sleep 0.3\n"
         "screenshot " +
         shot +
         "\n"
         "click btn_close_award_back\n"
         "wait-hidden layout_settle\n";
}

// Both draws must come before the warehouse is opened: 1 + 10 prizes give the 11 in cap_text
// 11/200. Changing either draw means changing that text too.
std::string Steps(const std::string& dir) {
  const auto p = [&](const char* n) { return (std::filesystem::path(dir) / n).string(); };
  return "open Explore\n"
         "wait btn_dig_1\n"
         "sleep 0.3\n"
         "screenshot " +
         p("explore.png") + "\n" + Draw(1, p("explore_result_1.png")) + Draw(2, p("explore_result_10.png")) +
         "open Explore 2\n"
         "on-fail the warehouse does not hold the eleven prizes\n"
         "wait-text cap_text 11/200\n"
         "sleep 0.5\n"
         "screenshot " +
         p("explore_storage.png") +
         "\n"
         "open Explore 3\n"
         "sleep 0.3\n"
         "screenshot " +
         p("explore_exchange.png") +
         "\n"
         "open Activity 2\n"
         "on-fail the time-limited tab listed nothing\n"
         "wait time_limited_list\n"
         "sleep 0.3\n"
         "screenshot " +
         p("explore_time_limited.png") +
         "\n"
         "close Activity\n"
         "close Explore\n";
}

// ASSERT_EQ leaves only this helper when the client failed, so the callers' screenshot checks
// still run and report as well.
void ExpectWalked(const test_support::TempDir& dir, int code) {
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  // The type_index values are the options given to Draw, 1 for the single draw and 2 for the ten.
  // Each search starts at the top of the log, so the order of the two requests is not checked.
  EXPECT_NE(server.find("type: 1 type_index: 1"), std::string::npos) << server;
  EXPECT_NE(server.find("type: 1 type_index: 2"), std::string::npos) << server;
}

e2e::WalkOptions Options(bool window) {
  e2e::WalkOptions o;
  o.scenario = "tools/devserver/scenarios/explore.textproto";
  o.window = window;
  return o;
}

TEST(ExploreWalk, HeadlessDrawsOneAndTenAndFindsThePrizesInTheWarehouse) {
  test_support::TempDir dir;
  const int code = e2e::PlayInFirstScene(dir, "explore_walker", "寻宝者", Steps(dir.path().string()), Options(false));
  ExpectWalked(dir, code);
  // These names must match the ones Steps passes to p. EXPECT lets the loop go on, so one run
  // names every missing picture.
  for (const char* n : {"explore.png", "explore_result_1.png", "explore_result_10.png", "explore_storage.png",
                        "explore_exchange.png", "explore_time_limited.png"})
    EXPECT_TRUE(std::filesystem::exists(dir.path() / n)) << n;
}

TEST(ExploreWalk, WindowDrawsTheDrawTabTheResultsTheWarehouseAndTheExchange) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  // Only the folder of this path is used; Steps puts its own file names under it, and none of them
  // is explore_window.png.
  const auto shots = e2e::KeptScreenshot("explore_window.png").parent_path();
  const int code = e2e::PlayInFirstScene(dir, "explore_watcher", "寻宝观者", Steps(shots.string()), Options(true));
  ExpectWalked(dir, code);
  EXPECT_TRUE(std::filesystem::exists(shots / "explore_storage.png"));
  EXPECT_TRUE(std::filesystem::exists(shots / "explore_time_limited.png"));
}

}  // namespace
