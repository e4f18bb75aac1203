// The home escort end to end: its daily activity's notice opens the window (EscortView), which shows the runs
// left of the day's counter, the start closes it, opens the run's guide and the character walks the
// server's first order. Headless and in a window under Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

std::string Steps(const std::string& window) {
  return "open Activity\n"
         "on-fail the daily activities show no escort row\n"
         "wait act_row_102\n"
         "drag act_type_list 0 1200\n"
         "sleep 0.5\n"
         "click act_row_102/act_row_bg\n"
         "on-fail the escort row opened no notice\n"
         "wait layout_act_common\n"
         "click layout_act_common/btn_join\n"
         "on-fail the escort window did not show the runs left\n"
         "wait-text text_jrcs_sz 2/3\n"
         "sleep 1\n"
         "screenshot " +
         window +
         "\n"
         "click btn_start_yabiao\n"
         "on-fail the start opened no run guide\n"
         "wait fb_guide_btn_1\n"
         "on-fail the run's first order was not walked\n"
         "wait-log CSMoveReq\n"
         "wait-hidden btn_start_yabiao\n";
}

void ExpectWalked(const test_support::TempDir& dir, int code) {
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_EQ(e2e::Count(server, "\"msg\":\"CSEscortStartReq\""), 1u) << server;
  EXPECT_GE(e2e::Count(server, "\"msg\":\"CSEscortDataInitReq\""), 1u) << server;
  EXPECT_GE(e2e::Count(server, "\"msg\":\"CSNpcConfigReq\""), 1u) << "the hand-in button asks for the NPCs" << server;
}

e2e::WalkOptions Options(bool window) {
  e2e::WalkOptions o;
  o.scenario = "tools/devserver/scenarios/escort.textproto";
  o.window = window;
  return o;
}

TEST(EscortWalk, HeadlessStartAndTheFirstWalk) {
  test_support::TempDir dir;
  const int code =
      e2e::PlayInFirstScene(dir, "e2e_escort", "押镖行者", Steps((dir.path() / "escort.png").string()), Options(false));
  ExpectWalked(dir, code);
}

TEST(EscortWalk, WindowDrawsTheCarts) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const auto window = e2e::KeptScreenshot("escort_view.png");
  const int code = e2e::PlayInFirstScene(dir, "e2e_escort", "押镖观者", Steps(window.string()), Options(true));
  ExpectWalked(dir, code);
  EXPECT_TRUE(std::filesystem::exists(window)) << window;
}

}  // namespace
