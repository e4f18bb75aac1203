// The smaller ladders end to end: the hallow window claims the first hallow's timed reward and
// counts down to the next claim, the merit window asks for the next rank, and the level
// refining window buys the band's next refining.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

// Builds the script for the three windows, visited one after another, with the pictures placed in
// the given directory.
std::string LaddersSteps(const std::filesystem::path& shots) {
  // Returns a complete command line with its newline. Being a std::string, it also lets the
  // literals around it be joined with +.
  auto shot = [&](const char* name) { return "screenshot " + (shots / name).string() + "\n"; };
  // Server answers are awaited before the windows that follow them: the hallows data before Hallow
  // is opened, SCRefineLevelUpBack before LevelRefineView. The refining is proved by its count,
  // which must read 3 before the click and 2 after it.
  return "wait-log recv SCHallowsDataResp\n"
         "open Hallow\n"
         "on-fail the activated first hallow offers no claim\n"
         "wait btn_get_reward\n"
         "click btn_get_reward\n"
         "on-fail the claim started no countdown to the next one\n"
         "wait txt_count_down\n" +
         shot("ladders_hallow.png") +
         "close Hallow\n"
         "open Exploit\n"
         "on-fail the merit window did not show its ranks\n"
         "wait-text txt_exploit_count 3\n"
         "click btn_up_lv\n"
         "wait-log recv SCIssueExploitUpSucc\n" +
         shot("ladders_exploit.png") +
         "close Exploit\n"
         "wait-log recv SCRefineLevelUpBack\n"
         "open LevelRefineView\n"
         "on-fail the refining window offered nothing to buy\n"
         "wait-text txt_refine_left 3\n"
         "click btn_refine_buy\n"
         "on-fail the bought refining did not come back\n"
         "wait-text txt_refine_left 2\n" +
         shot("ladders_level_refine.png") + "close LevelRefineView\n";
}

e2e::WalkOptions Ladders(bool window) {
  // Designated initialisers must follow the order in which WalkOptions declares its members; those
  // not named keep their defaults.
  return {.scenario = "tools/devserver/scenarios/ladders.textproto", .window = window};
}

// Checks that the server logged a claim, a rank upgrade and a refining purchase. The first two are
// matched by message name, the third also by its index.
void ExpectTheThreeRequests(const test_support::TempDir& dir, const std::string& client) {
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_NE(server.find("\"msg\":\"CSGetHallowsRewardReq\""), std::string::npos) << server;
  EXPECT_NE(server.find("\"msg\":\"CSExploitUpgradeReq\""), std::string::npos) << server;
  bool bought = false;
  // Goes through every request of this name, since the first one need not be the purchase.
  // Searching on from at + 1 steps past the current match, and npos ends the loop.
  for (std::size_t at = server.find("\"msg\":\"CSRefineLevelUpReq\""); at != std::string::npos;
       at = server.find("\"msg\":\"CSRefineLevelUpReq\"", at + 1)) {
    // Start of the log line holding the match: with the preceding newline at 119, begin is 120. On
    // the very first line rfind gives npos, and adding 1 wraps it to 0, which is the right start.
    const std::size_t begin = server.rfind('\n', at) + 1;
    // The search is confined to this one line, so an index logged with another message does not
    // count. If the last line has no newline, the length comes out huge and substr cuts it at the
    // end of the text.
    bought = bought || server.substr(begin, server.find('\n', at) - begin).find("index: 2") != std::string::npos;
  }
  EXPECT_TRUE(bought) << server;
}

TEST(LaddersWalk, HeadlessClaimsUpgradesAndBuysARefining) {
  test_support::TempDir dir;
  // The pictures land in the same temporary directory as the logs and are not checked in this
  // test.
  const int code = e2e::PlayInFirstScene(dir, "e2e_ladders", "阶梯者", LaddersSteps(dir.path()), Ladders(false));
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectTheThreeRequests(dir, client);
}

TEST(LaddersWalk, WindowShowsTheThreeWindows) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  // The file name serves only to find the kept screenshots' directory; the script adds the three
  // names itself, and they must match the list checked at the end.
  const std::filesystem::path shots = e2e::KeptScreenshot("ladders_hallow.png").parent_path();
  const int code = e2e::PlayInFirstScene(dir, "e2e_ladders", "阶梯者", LaddersSteps(shots), Ladders(true));
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectTheThreeRequests(dir, client);
  for (const char* name : {"ladders_hallow.png", "ladders_exploit.png", "ladders_level_refine.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / name)) << name;
}

}  // namespace
