// The free fashions end to end (tools/walks/free_fashion.walk): the HUD icon, the claim of the
// first fashion and the direct fashion's purchase; headless and in a window under Xvfb.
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
  EXPECT_TRUE(ServerSaw(server, "CSFreeFashionGetAwardReq")) << server;
}

TEST(FreeFashionWalk, HeadlessClaimsTheFirstFashionAndBuysTheDirectOne) {
  test_support::TempDir dir;
  ExpectWalked(dir, e2e::PlayWalk(dir, "free_fashion"));
}

TEST(FreeFashionWalk, WindowDrawsBothPages) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  test_support::TempDir dir;
  const std::filesystem::path free_shot = e2e::KeptScreenshot("road_free_fashion.png");
  const std::filesystem::path direct_shot = e2e::KeptScreenshot("road_free_fashion_direct.png");
  ExpectWalked(dir, e2e::PlayWalk(dir, "free_fashion", {.window = true, .shots = free_shot.parent_path()}));
  EXPECT_TRUE(std::filesystem::exists(free_shot));
  EXPECT_TRUE(std::filesystem::exists(direct_shot));
  EXPECT_TRUE(e2e::LabelledBoxes(ReadAll(dir.path() / "client.log")).empty());
}

}  // namespace
