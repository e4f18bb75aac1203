// The cross-activity hub end to end: the today tab, the land-war tab and its reward pane, back to
// today and its go button, which asks the teleport 332 and closes the window. Headless and in a
// window under Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

// Builds one autopilot script around three picture paths and plays it under the hub scenario,
// headless or in a window. The script ends with the teleport, and the server's log then has to
// show one state request and one teleport with the expected id. The paths are the part of the
// script that varies between the two tests.
struct Shots {
  std::string today, land_war, rewards;
};

// The state list must have arrived before the window is opened. The more button is clicked twice
// on purpose: the first click lands outside the reward pane and hides it, the second goes back to
// today. The go button comes last because it closes the window.
std::string Steps(const Shots& s) {
  return "on-fail the state list never arrived\n"
         "wait-log recv SCCrossServiceActivityState\n"
         "open CrossActivityView cross_activity_2\n"
         "wait goBtn\n"
         "sleep 1\n"
         "screenshot " +
         s.today +
         "\n"
         "on-fail the land-war tab did not show its opening\n"
         "click tabbar/toggle_3\n"
         "wait zhdlTimeText\n"
         "sleep 1\n"
         "screenshot " +
         s.land_war +
         "\n"
         "on-fail the reward pane did not open\n"
         "click showRewardBtn\n"
         "wait zhdl_award_1\n"
         "sleep 0.5\n"
         "screenshot " +
         s.rewards +
         "\n"
         "on-fail a click outside did not hide the reward pane\n"
         "click btn_more\n"
         "wait-hidden zhdl_award_1\n"
         "on-fail the more button did not go back to today\n"
         "click btn_more\n"
         "wait goBtn\n"
         "on-fail the go button did not teleport\n"
         "click goBtn\n"
         "wait-log send CSCommonSwitchTransmitScene\n"
         "wait-hidden goBtn\n";
}

void ExpectWalked(const test_support::TempDir& dir, int code) {
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  // Exact counts catch a repeated request too: a state asked again when the window opens, or a go
  // button that sends twice, would give 2.
  EXPECT_EQ(e2e::Count(server, "\"msg\":\"CSGetCrossServiceActivity\""), 1u) << server;
  EXPECT_EQ(e2e::Count(server, "\"msg\":\"CSCommonSwitchTransmitScene\""), 1u) << server;
  EXPECT_NE(server.find("tele_id: 332"), std::string::npos) << server;
}

// Both modes use the same scenario, so a difference between their results comes from the mode and
// not from the server's data.
e2e::WalkOptions Options(bool window) {
  e2e::WalkOptions o;
  o.scenario = "tools/devserver/scenarios/cross_hub.textproto";
  o.window = window;
  return o;
}

TEST(CrossHubWalk, HeadlessTodayLandWarAndTheTeleport) {
  test_support::TempDir dir;
  // Turns a bare name into a path in this test's temp dir; it holds dir by reference and so must
  // not outlive it.
  const auto p = [&](const char* n) { return (dir.path() / n).string(); };
  const int code = e2e::PlayInFirstScene(dir, "cross_hub_walker", "跨服行者",
                                         Steps({p("today.png"), p("land_war.png"), p("rewards.png")}), Options(false));
  ExpectWalked(dir, code);
}

TEST(CrossHubWalk, WindowDrawsTheTodayAndLandWarTabs) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const std::vector<std::filesystem::path> shots = {e2e::KeptScreenshot("cross_activity_today.png"),
                                                    e2e::KeptScreenshot("cross_activity_land_war.png"),
                                                    e2e::KeptScreenshot("cross_activity_rewards.png")};
  // The paths fill Shots by position, so their order in the vector has to stay today, land war,
  // rewards.
  const int code =
      e2e::PlayInFirstScene(dir, "cross_hub_watcher", "跨服观者",
                            Steps({shots[0].string(), shots[1].string(), shots[2].string()}), Options(true));
  ExpectWalked(dir, code);
  // The headless test has no such check; there the pictures are just steps of the script.
  for (const auto& shot : shots) EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
}

}  // namespace
