// The festival icon, the activity sprite and the mining shop end to end: the god-of-wealth boss's
// button state shows its icon, whose tap asks for the flight; the sprite tab's activation opens its
// doors; the mining shop asks for its state: tools/walks/festival.walk, headless and in a window
// under Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

void ExpectWalked(const test_support::TempDir& dir, int code) {
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  for (const char* msg : {"CSFlyToCaiShen", "CSCycleReq", "CSExchangeMiningIssReq"})
    EXPECT_NE(server.find(std::string("\"msg\":\"") + msg + "\""), std::string::npos) << msg << "\n" << server;
}

TEST(FestivalWalk, HeadlessFliesToTheBossActivatesTheSpriteAndOpensTheShop) {
  test_support::TempDir dir;
  ExpectWalked(dir, e2e::PlayWalk(dir, "festival"));
}

TEST(FestivalWalk, WindowDrawsTheSpriteTabAndTheMiningShop) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const std::filesystem::path shots = e2e::KeptScreenshot("road_activity_sprite.png").parent_path();
  std::filesystem::remove(shots / "road_mining_shop.png");
  ExpectWalked(dir, e2e::PlayWalk(dir, "festival", {.window = true, .shots = shots}));
  for (const char* name : {"road_activity_sprite.png", "road_mining_shop.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / name)) << name;
}

}  // namespace
