// The divine gift end to end (tools/walks/god_gift.walk): the HUD icon, a draw spun to buff 5 and
// the browse window of the held buffs; headless and in a window under Xvfb.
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
  EXPECT_TRUE(ServerSaw(server, "CSGodGiftOpReq")) << server;
}

TEST(GodGiftWalk, HeadlessDrawsBuffFiveAndBrowsesIt) {
  test_support::TempDir dir;
  ExpectWalked(dir, e2e::PlayWalk(dir, "god_gift"));
}

TEST(GodGiftWalk, WindowDrawsTheCarouselAndTheBrowseWindow) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  test_support::TempDir dir;
  const std::filesystem::path draw_shot = e2e::KeptScreenshot("road_god_gift.png");
  const std::filesystem::path result_shot = e2e::KeptScreenshot("road_god_gift_result.png");
  const std::filesystem::path browse_shot = e2e::KeptScreenshot("road_god_gift_browse.png");
  ExpectWalked(dir, e2e::PlayWalk(dir, "god_gift", {.window = true, .shots = draw_shot.parent_path()}));
  EXPECT_TRUE(std::filesystem::exists(draw_shot));
  EXPECT_TRUE(std::filesystem::exists(result_shot));
  EXPECT_TRUE(std::filesystem::exists(browse_shot));
  EXPECT_TRUE(e2e::LabelledBoxes(ReadAll(dir.path() / "client.log")).empty());
}

}  // namespace
