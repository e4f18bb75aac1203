// The one-yuan gift end to end (tools/walks/one_yuan_gift.walk): the HUD icon, the purchase
// handed to the channel adapter and the first bag's claim; headless and in a window under Xvfb.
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
  EXPECT_TRUE(ServerSaw(server, "CSOneYuanGiftOpReq")) << server;
}

TEST(OneYuanGiftWalk, HeadlessBuysAndClaimsTheFirstBag) {
  test_support::TempDir dir;
  ExpectWalked(dir, e2e::PlayWalk(dir, "one_yuan_gift"));
}

TEST(OneYuanGiftWalk, WindowDrawsTheGiftOnSale) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  test_support::TempDir dir;
  const std::filesystem::path shot = e2e::KeptScreenshot("road_one_yuan_gift.png");
  ExpectWalked(dir, e2e::PlayWalk(dir, "one_yuan_gift", {.window = true, .shots = shot.parent_path()}));
  EXPECT_TRUE(std::filesystem::exists(shot));
  EXPECT_TRUE(e2e::LabelledBoxes(ReadAll(dir.path() / "client.log")).empty());
}

}  // namespace
