// The level red packets end to end (tools/walks/level_red_bag.walk): the HUD icon, the window
// on the claimable packet and its claim; headless and in a window under Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;
using e2e::ServerSaw;

void ExpectWalked(const test_support::TempDir& dir, int code) {
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_TRUE(ServerSaw(server, "CSLevelRedBagGetAwardReq")) << server;
}

TEST(LevelRedBagWalk, HeadlessClaimsTheThirdPacket) {
  test_support::TempDir dir;
  ExpectWalked(dir, e2e::PlayWalk(dir, "level_red_bag"));
}

TEST(LevelRedBagWalk, WindowDrawsThePacketsAndRecords) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  test_support::TempDir dir;
  const std::filesystem::path shot = e2e::KeptScreenshot("road_level_red_bag.png");
  ExpectWalked(dir, e2e::PlayWalk(dir, "level_red_bag", {.window = true, .shots = shot.parent_path()}));
  EXPECT_TRUE(std::filesystem::exists(shot));
  EXPECT_TRUE(e2e::LabelledBoxes(ReadAll(dir.path() / "client.log")).empty());
}

}  // namespace
