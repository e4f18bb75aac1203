// The daily activity window end to end: the activity scenario's 35 liveness and chests, the chest
// tip of an unearned chest, the claim of chest 2, and the notice of a liveness row whose join asks
// the server for guidance. Headless and in a window under Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

// Builds the autopilot script, one step to a line, with the three paths each ending a screenshot
// line. The order matters: the tip of chest 3 has to be hidden before chest 2 is clicked, and the
// notice has to be gone before the window closes.
std::string Steps(const std::string& window, const std::string& tip, const std::string& notice) {
  // Neighbouring literals join with nothing between them, so each step needs its own "\n"; without
  // it two steps would run together on one line.
  return "open Activity\n"
         "on-fail the liveness count of the scenario is not shown\n"
         "wait-text label_active_count 35\n"
         "screenshot " +
         window +
         "\n"
         "click activity_box_3\n"
         "on-fail an unearned chest opened no reward tip\n"
         "wait reward_bg\n"
         "screenshot " +
         tip +
         "\n"
         "click label_active_count\n"
         "wait-hidden reward_bg\n"
         "click activity_box_2\n"
         "wait-log CSActivenessActivityReq\n"
         "drag act_type_list 0 1200\n"
         "sleep 0.5\n"
         "click act_row_103/act_row_bg\n"
         "on-fail a row's tap opened no notice\n"
         "wait layout_act_common\n"
         "screenshot " +
         notice +
         "\n"
         "click layout_act_common/btn_join\n"
         "wait-log CSActiveGuidanceReq\n"
         "wait-hidden layout_act_common\n"
         "close Activity\n";
}

// The ASSERT leaves only this helper, not the test that called it, so after a failed walk the
// caller still goes on to its picture checks.
void ExpectWalked(const test_support::TempDir& dir, int code) {
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_NE(server.find("activedegreerewardpos: 2"), std::string::npos) << "chest 2 claimed";
  // The quotes around the name make the whole message name match, not just a part of a longer one.
  EXPECT_NE(server.find("\"msg\":\"CSActiveGuidanceReq\""), std::string::npos) << server;
}

e2e::WalkOptions Options(bool window) {
  e2e::WalkOptions o;
  o.scenario = "tools/devserver/scenarios/activity.textproto";
  o.window = window;
  return o;
}

TEST(ActivityWalk, HeadlessTheWindowItsChestTipAndItsNotice) {
  test_support::TempDir dir;
  // Holds dir by reference, so dir has to be declared first and outlive every call.
  const auto p = [&](const char* n) { return (dir.path() / n).string(); };
  const int code = e2e::PlayInFirstScene(dir, "activity_walker", "活跃者",
                                         Steps(p("activity.png"), p("chest_tip.png"), p("notice.png")), Options(false));
  ExpectWalked(dir, code);
  // Only the last picture the script takes is checked here; the window test checks all three.
  EXPECT_TRUE(std::filesystem::exists(p("notice.png")));
}

TEST(ActivityWalk, WindowDrawsTheWindowItsChestTipAndItsNotice) {
  // The skip returns from the test before a directory is made or a client started.
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const auto window = e2e::KeptScreenshot("activity_window.png");
  const auto tip = e2e::KeptScreenshot("activity_chest_tip.png");
  const auto notice = e2e::KeptScreenshot("activity_notice.png");
  const int code = e2e::PlayInFirstScene(dir, "activity_watcher", "活跃观者",
                                         Steps(window.string(), tip.string(), notice.string()), Options(true));
  ExpectWalked(dir, code);
  for (const auto& shot : {window, tip, notice}) EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
}

}  // namespace
