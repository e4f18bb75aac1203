// The back-stage games end to end (tools/walks/back_stage_games.walk): a treasure-drop draw from
// the hub, a dice roll walked to its cell, a group order opened and a friend invited, the
// invitation's tip, and the first-charge payback pop-up; headless and in a window under Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

void ExpectTheRequests(const test_support::TempDir& dir, const std::string& client) {
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_TRUE(e2e::ServerSaw(server, "CSBackStageActivityReq", {"handle_type: 3", "cmd_id: 5", "act_id: 17"}))
      << server;
  EXPECT_TRUE(e2e::ServerSaw(server, "CSBackStageActivityReq",
                             {"handle_type: 4", "cmd_id: 5", "act_id: 17", "award_index: 1", "oper_type: 1"}))
      << server;
  // The roll, then the walk's arrival (award index 0).
  EXPECT_TRUE(e2e::ServerSaw(server, "CSBackStageActivityReq",
                             {"handle_type: 4", "cmd_id: 5", "act_id: 52", "award_index: 1", "oper_type: 1"}))
      << server;
  EXPECT_TRUE(e2e::ServerSaw(server, "CSBackStageActivityReq", {"handle_type: 4", "act_id: 52", "oper_type: 2"}))
      << server;
  EXPECT_TRUE(e2e::ServerSaw(
      server, "CSBackStageActivityReq",
      {"handle_type: 4", "act_id: 26", "award_index: 1", "oper_type: 1", "dindan_id: -1", "join_type: 2"}))
      << server;
  EXPECT_TRUE(e2e::ServerSaw(server, "CSBackStageActivityReq",
                             {"handle_type: 4", "act_id: 26", "oper_type: 2", "dindan_id: 77", "role_id: 40001"}))
      << server;
}

TEST(BackStageGamesWalk, HeadlessDrawsAGridCellSharesAGroupOrderAndOpensTheFirstChargePayback) {
  test_support::TempDir dir;
  const int code = e2e::PlayWalk(dir, "back_stage_games");
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectTheRequests(dir, client);
}

TEST(BackStageGamesWalk, WindowDrawsTheGridAfterItsDrawTheFriendsWindowAndTheFirstChargePopUp) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const std::filesystem::path shots = e2e::KeptScreenshot("road_back_stage_treasure_drop.png").parent_path();
  const int code = e2e::PlayWalk(dir, "back_stage_games", {.window = true, .shots = shots});
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectTheRequests(dir, client);
  EXPECT_TRUE(std::filesystem::exists(shots / "road_back_stage_treasure_drop.png"));
  EXPECT_TRUE(std::filesystem::exists(shots / "road_back_stage_rich_man.png"));
  EXPECT_TRUE(std::filesystem::exists(shots / "road_back_stage_friend_pindan.png"));
  EXPECT_TRUE(std::filesystem::exists(shots / "road_back_stage_first_charge.png"));
}

}  // namespace
