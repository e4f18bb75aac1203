// The new-server offers end to end: the HUD icon, a boss group claimed, a boss tracked after its
// teleport, a gift bag bought, an item exchanged and the pages drawn: tools/walks/xinqutehui.walk.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

// Plays the xinqutehui walk by name, headless and in a window, and counts the requests it left in
// the server's log. The steps live in the walk file, so a step added there that claims, buys or
// exchanges once more breaks the exact counts here. The window test passes a folder for the shots
// and afterwards looks for five pictures in it.
void ExpectTheRequests(const test_support::TempDir& dir, const std::string& client) {
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_EQ(e2e::Count(server, "\"msg\":\"CSGetBossRewardReq\""), 1u) << server;
  EXPECT_EQ(e2e::Count(server, "\"msg\":\"CSXQTHBossDetail\""), 1u) << server;
  // Tracking only has to occur; the other four requests must each be logged exactly once, so a
  // click that sends twice fails.
  EXPECT_NE(server.find("\"msg\":\"CSTrackBossReq\""), std::string::npos) << server;
  EXPECT_EQ(e2e::Count(server, "\"msg\":\"CSBuyXQTHGiftReq\""), 1u) << server;
  EXPECT_EQ(e2e::Count(server, "\"msg\":\"CSOpenSerItemExchangeReq\""), 1u) << server;
}

TEST(XinQuTeHuiWalk, HeadlessClaimsAGroupTracksABossBuysABagAndExchanges) {
  test_support::TempDir dir;
  const int code = e2e::PlayWalk(dir, "xinqutehui");
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectTheRequests(dir, client);
}

TEST(XinQuTeHuiWalk, WindowDrawsTheBossHuntGiftLadderExchangeAndRecharge) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  // The boss picture's path serves only to find the folder, which PlayWalk receives as shots and
  // the loop below searches.
  const std::filesystem::path shots = e2e::KeptScreenshot("road_xinqutehui_boss.png").parent_path();
  const int code = e2e::PlayWalk(dir, "xinqutehui", {.window = true, .shots = shots});
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectTheRequests(dir, client);
  for (const char* shot : {"road_xinqutehui_boss.png", "road_xinqutehui_tracker.png", "road_xinqutehui_gift.png",
                           "road_xinqutehui_exchange.png", "road_xinqutehui_recharge.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;
}

}  // namespace
