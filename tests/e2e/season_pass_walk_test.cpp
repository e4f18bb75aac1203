// The season pass end to end: the HUD icon, a challenge task claimed, the reward strip dragged
// and the one-key claim, the gold track and a level bought, the showcase:
// tools/walks/season_pass.walk.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

// Plays the scripted season pass walk against a development server and judges it by the logs both
// sides leave in the temp folder. Each test runs the walk, requires exit code 0 and passes the
// client log here, where the server log is read as well. The windowed test also looks for its
// screenshots.
void ExpectTheClaims(const test_support::TempDir& dir, const std::string& client) {
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_NE(server.find("\"fields\":\"achieve_id: 239\""), std::string::npos) << server;
  // Exactly one request: the single claim must cover the whole strip. The check below accepts any
  // number above zero.
  EXPECT_EQ(e2e::Count(server, "\"msg\":\"CSGetVorlanZhanlingAwardReq\""), 1u) << server;
  EXPECT_NE(server.find("\"msg\":\"CSGetVorlanZhanlingReq\""), std::string::npos) << server;
  EXPECT_EQ(e2e::Count(server, "\"msg\":\"CSBuyGoldVorlanZhanlingReq\""), 1u) << server;
  EXPECT_TRUE(e2e::ServerSaw(server, "CSBuyVorlanZhanlingLvReq", {"index: 1"})) << server;
}

TEST(SeasonPassWalk, HeadlessClaimsATaskAndEverythingOnTheStrip) {
  test_support::TempDir dir;
  const int code = e2e::PlayWalk(dir, "season_pass");
  const std::string client = ReadAll(dir.path() / "client.log");
  // Checked first, with the client log as the message, since a walk that broke off would make the
  // later checks misleading.
  ASSERT_EQ(code, 0) << client;
  ExpectTheClaims(dir, client);
}

TEST(SeasonPassWalk, WindowDrawsBothTabs) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  // Only the folder is taken from this path; all five pictures are expected in it.
  const std::filesystem::path shots = e2e::KeptScreenshot("road_season_pass_challenge.png").parent_path();
  const int code = e2e::PlayWalk(dir, "season_pass", {.window = true, .shots = shots});
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectTheClaims(dir, client);
  EXPECT_TRUE(std::filesystem::exists(shots / "road_season_pass_challenge.png"));
  EXPECT_TRUE(std::filesystem::exists(shots / "road_season_pass_rewards.png"));
  EXPECT_TRUE(std::filesystem::exists(shots / "road_season_pass_buy_gold.png"));
  EXPECT_TRUE(std::filesystem::exists(shots / "road_season_pass_buy_lv.png"));
  EXPECT_TRUE(std::filesystem::exists(shots / "road_season_pass_showcase.png"));
}

}  // namespace
