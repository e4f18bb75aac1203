// The open-server seven-day targets end to end (tools/walks/seventarget.walk): the HUD icon, the
// window on the third day and the first point box claimed; headless and in a window under Xvfb.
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
  EXPECT_NE(client.find("OpenServerSevenTarget: day 3 of 3 unlocked selected"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_TRUE(ServerSaw(server, "CSOpenServerSevenTargetDataReq")) << server;
  EXPECT_TRUE(ServerSaw(server, "CSOpenServerSevenTargetGetAwardReq", {"award_idx: 1"})) << server;
}

TEST(SevenTargetWalk, HeadlessOpensOnTheThirdDayAndClaimsTheFirstBox) {
  test_support::TempDir dir;
  ExpectWalked(dir, e2e::PlayWalk(dir, "seventarget"));
}

TEST(SevenTargetWalk, WindowDrawsTheDaysTargetsAndBoxes) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const std::filesystem::path shots = e2e::KeptScreenshot("road_seventarget.png").parent_path();
  ExpectWalked(dir, e2e::PlayWalk(dir, "seventarget", {.window = true, .shots = shots}));
  EXPECT_TRUE(std::filesystem::exists(shots / "road_seventarget.png"));
  EXPECT_TRUE(e2e::LabelledBoxes(ReadAll(dir.path() / "client.log")).empty());
}

}  // namespace
