// The mount dungeon end to end: its row of the daily activities opens the floor window, an entry
// whose pane counts the star time and shows the boss notice, the three-star result
// (MountFubenResultView, opened by the dungeon controller at the run's end) and its claim back to
// the first scene. Headless and in a window under Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

std::string Steps(const std::string& window, const std::string& pane, const std::string& result) {
  return "open Activity\n"
         "on-fail the daily activities show no mount dungeon row\n"
         "wait act_row_110/btn_join\n"
         "click act_row_110/btn_join\n"
         "on-fail the mount dungeon's row opened no floor window\n"
         "wait mount_floor_1\n"
         "sleep 1\n"
         "screenshot " +
         window +
         "\n"
         "click go_btn\n"
         "on-fail the run opened no transmit pane\n"
         "wait chuansong_btn\n"
         "on-fail the boss notice never showed\n"
         "wait find_boss_text\n"
         "sleep 1\n"
         "screenshot " +
         pane +
         "\n"
         "on-fail the clear opened no result\n"
         "wait btn_get\n"
         "sleep 1\n"
         "screenshot " +
         result +
         "\n"
         "click btn_get\n"
         "on-fail the close of the run left the pane\n"
         "wait-hidden chuansong_btn\n"
         "close MountFubenView\n";
}

void ExpectWalked(const test_support::TempDir& dir, int code) {
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_EQ(e2e::Count(server, "\"msg\":\"CSMountFubenEnterReq\""), 1u) << "a free entry goes at once\n" << server;
  EXPECT_EQ(e2e::Count(server, "\"msg\":\"CSMountFubenGetAwardReq\""), 1u) << server;
}

e2e::WalkOptions Options(bool window) {
  e2e::WalkOptions o;
  o.scenario = "tools/devserver/scenarios/mount_fuben.textproto";
  o.window = window;
  return o;
}

TEST(MountFubenWalk, HeadlessEnterTheBossAndTheClaim) {
  test_support::TempDir dir;
  const auto p = [&](const char* n) { return (dir.path() / n).string(); };
  const int code = e2e::PlayInFirstScene(dir, "e2e_mount_fuben", "坐骑行者",
                                         Steps(p("window.png"), p("pane.png"), p("result.png")), Options(false));
  ExpectWalked(dir, code);
}

TEST(MountFubenWalk, WindowDrawsTheFloorsThePaneAndTheResult) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const auto window = e2e::KeptScreenshot("mount_fuben_view.png");
  const auto pane = e2e::KeptScreenshot("mount_fuben_chuansong.png");
  const auto result = e2e::KeptScreenshot("mount_fuben_result.png");
  const int code = e2e::PlayInFirstScene(dir, "e2e_mount_fuben", "坐骑观者",
                                         Steps(window.string(), pane.string(), result.string()), Options(true));
  ExpectWalked(dir, code);
  for (const auto& shot : {window, pane, result}) EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
}

}  // namespace
