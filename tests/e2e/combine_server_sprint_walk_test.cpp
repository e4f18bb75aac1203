// The pre-merge sprint end to end (tools/walks/combine_server_sprint.walk), headless and in a window under Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;
using e2e::ServerSaw;

// Plays one autopilot walk headless and again in a window, then judges both runs by the same
// reading of the two logs left in the temp dir. PlayWalk is an argument of ExpectWalked, so it has
// returned before the logs are read. The window test goes on to check its pictures and the
// labelled boxes found in the client log.
void ExpectWalked(const test_support::TempDir& dir, int code) {
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  // These four lookups scan the same log independently, so they prove that the requests were sent
  // but not in which order.
  EXPECT_TRUE(ServerSaw(server, "CSOperateActivityReq", {"handle_type: 3", "act_id: 45"})) << server;
  EXPECT_TRUE(ServerSaw(server, "CSOperateActivityReq", {"handle_type: 4", "act_id: 31", "award_index: 2"})) << server;
  EXPECT_TRUE(ServerSaw(server, "CSOperateActivityReq", {"handle_type: 4", "act_id: 38", "award_index: 1"})) << server;
  EXPECT_TRUE(ServerSaw(server, "CSOperateActivityReq", {"handle_type: 4", "act_id: 33", "award_index: 2"})) << server;
}

TEST(CombineServerSprintWalk, HeadlessOpensTheSprintAndFetchesATier) {
  test_support::TempDir dir;
  ExpectWalked(dir, e2e::PlayWalk(dir, "combine_server_sprint"));
}

TEST(CombineServerSprintWalk, WindowDrawsTheSprintWindow) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const std::filesystem::path shots = e2e::KeptScreenshot("road_combine_server_sprint.png").parent_path();
  const char* names[] = {"road_combine_server_sprint.png", "road_combine_server_sprint_shop.png",
                         "road_combine_server_sprint_quick_buy.png", "road_combine_server_sprint_growth.png"};
  // The pictures outlive the temp dir, so one left by an earlier run would satisfy the exists
  // check below. Removing a missing file is no error, so a first run passes here too.
  for (const char* name : names) std::filesystem::remove(shots / name);
  ExpectWalked(dir, e2e::PlayWalk(dir, "combine_server_sprint", {.window = true, .shots = shots}));
  for (const char* name : names) EXPECT_TRUE(std::filesystem::exists(shots / name)) << name;
  EXPECT_TRUE(e2e::LabelledBoxes(ReadAll(dir.path() / "client.log")).empty());
}

}  // namespace
