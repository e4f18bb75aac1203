// The time-limited gift bag end to end (tools/walks/limit_giftbag.walk): the pop-up after the
// login and the way to the recharge shop; headless and in a window under Xvfb.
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
  EXPECT_TRUE(ServerSaw(server, "CSLimitGiftBagReq")) << server;
}

TEST(LimitGiftBagWalk, HeadlessPopsTheBagUpAndGoesToTheShop) {
  test_support::TempDir dir;
  ExpectWalked(dir, e2e::PlayWalk(dir, "limit_giftbag"));
}

TEST(LimitGiftBagWalk, WindowDrawsTheGrantedBag) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  test_support::TempDir dir;
  const std::filesystem::path shot = e2e::KeptScreenshot("road_limit_giftbag.png");
  ExpectWalked(dir, e2e::PlayWalk(dir, "limit_giftbag", {.window = true, .shots = shot.parent_path()}));
  EXPECT_TRUE(std::filesystem::exists(shot));
  EXPECT_TRUE(e2e::LabelledBoxes(ReadAll(dir.path() / "client.log")).empty());
}

}  // namespace
