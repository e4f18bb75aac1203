// The land war in the field end to end (tools/walks/landwar_field.walk): on the camp floor at
// the siege hour the HUD's left pane with its siege button, the gate and chest pane and the
// mining button; the siege target window's recommended camp walks the role to its city, and the
// ore hand-in window hands the ore in; the bounty's entry pane opens its task list and its
// window claims a task; the souls are saved, the camp gift claimed, and the activity, strategy
// and help windows and the boss window drawn. Headless and in a window.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

constexpr const char* kShots[] = {"road_land_war_field_hud.png",     "road_land_war_siege_target.png",
                                  "road_land_war_ore_upload.png",    "road_land_war_bounty_list.png",
                                  "road_land_war_bounty.png",        "road_land_war_forest.png",
                                  "road_land_war_forest_info.png",   "road_land_war_camp_standing.png",
                                  "road_land_war_activity_camp.png", "road_land_war_activity_personal.png",
                                  "road_land_war_strategy.png",      "road_land_war_help.png",
                                  "road_land_war_boss.png",          "road_land_war_endless_train.png",
                                  "road_land_war_endless_cd.png",    "road_land_war_bounty_boss.png"};

void ExpectTheWalks(const test_support::TempDir& dir, const std::string& client) {
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_GE(e2e::Count(server, "\"msg\":\"CSReqGetZongHengDaLuCampData\""), 1u) << "the window asks the camps";
  EXPECT_GE(e2e::Count(server, "\"msg\":\"CSMoveReq\""), 1u) << "to the camp's city";
  EXPECT_EQ(e2e::Count(server, "\"msg\":\"CSReqGetZongHengDaLuMineralUpload\""), 1u) << server;
  EXPECT_EQ(e2e::Count(server, "\"msg\":\"CSReqDoCrossDailyRewdTask\""), 1u) << "one claim";
  EXPECT_EQ(e2e::Count(server, "\"msg\":\"CSReqSendCongLinExChangeNum\""), 1u) << "one confirmed save";
  EXPECT_EQ(e2e::Count(server, "\"msg\":\"CSEnterCrossEndlessTrainReq\""), 1u) << "one enter request";
  EXPECT_EQ(e2e::Count(server, "\"msg\":\"CSGetBossRefreshTimeReq\""), 3u) << "one refresh question per boss";
}

TEST(LandWarFieldWalk, HeadlessTheSiegeTargetWalksTheRoleAndTheOreIsHandedIn) {
  test_support::TempDir dir;
  const int code = e2e::PlayWalk(dir, "landwar_field");
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectTheWalks(dir, client);
}

TEST(LandWarFieldWalk, WindowDrawsTheHudPanesAndTheSiegeTargetWindow) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const std::filesystem::path shots = e2e::KeptScreenshot(kShots[0]).parent_path();
  const int code = e2e::PlayWalk(dir, "landwar_field", {.window = true, .shots = shots});
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectTheWalks(dir, client);
  for (const char* shot : kShots) EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;
}

// tools/walks/landwar_boss_tip.walk: at a refresh time the boss tip opens by itself and its go
// button leads to the land war's entry teleport.
void ExpectToTheLandWar(const test_support::TempDir& dir) {
  EXPECT_TRUE(e2e::ServerSaw(ReadAll(dir.path() / "devserver.log"), "CSCommonSwitchTransmitScene", {"tele_id: 332"}));
}

TEST(LandWarBossTipWalk, HeadlessTheRefreshTimeOpensTheTip) {
  test_support::TempDir dir;
  e2e::ExpectWalkedAndSent(dir, e2e::PlayWalk(dir, "landwar_boss_tip"), "CSCommonSwitchTransmitScene");
  ExpectToTheLandWar(dir);
}

TEST(LandWarBossTipWalk, WindowDrawsTheTip) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  const std::filesystem::path shot = e2e::KeptScreenshot("road_land_war_boss_tip.png");
  test_support::TempDir dir;
  e2e::ExpectWalkedAndSent(dir, e2e::PlayWalk(dir, "landwar_boss_tip", {.window = true, .shots = shot.parent_path()}),
                           "CSCommonSwitchTransmitScene");
  ExpectToTheLandWar(dir);
  EXPECT_TRUE(std::filesystem::exists(shot));
}

}  // namespace
