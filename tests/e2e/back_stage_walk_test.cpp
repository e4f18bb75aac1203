// The back-stage hub end to end (tools/walks/back_stage.walk): the HUD icon, the daily recharge
// claimed from its page, an activity without a page, the boss treasure's and the defend city's
// pages and a rotate-panel turn granted and taken; headless and in a window under Xvfb.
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
  EXPECT_TRUE(e2e::ServerSaw(server, "CSBackStageActivityReq", {"handle_type: 1"})) << server;
  EXPECT_TRUE(e2e::ServerSaw(server, "CSBackStageActivityReq", {"handle_type: 2", "cmd_id: 3", "act_id: 1"})) << server;
  EXPECT_TRUE(e2e::ServerSaw(server, "CSBackStageActivityReq", {"handle_type: 2", "cmd_id: 3", "act_id: 3"})) << server;
  EXPECT_TRUE(
      e2e::ServerSaw(server, "CSBackStageActivityReq", {"handle_type: 4", "cmd_id: 3", "act_id: 1", "award_index: 1"}))
      << server;
  // The boss treasure's page asks for its data; the rotate panel's turn and, once the pointer
  // stopped, the prize.
  EXPECT_TRUE(e2e::ServerSaw(server, "CSBackStageActivityReq", {"handle_type: 3", "cmd_id: 3", "act_id: 56"}))
      << server;
  EXPECT_TRUE(
      e2e::ServerSaw(server, "CSBackStageActivityReq", {"handle_type: 4", "cmd_id: 3", "act_id: 57", "oper_type: 1"}))
      << server;
  EXPECT_TRUE(
      e2e::ServerSaw(server, "CSBackStageActivityReq", {"handle_type: 4", "cmd_id: 3", "act_id: 57", "oper_type: 2"}))
      << server;
}

TEST(BackStageWalk, HeadlessClaimsTheDailyRecharge) {
  test_support::TempDir dir;
  const int code = e2e::PlayWalk(dir, "back_stage");
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectTheRequests(dir, client);
}

TEST(BackStageWalk, WindowDrawsTheDailyPageAndAnActWithoutAPage) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const std::filesystem::path shots = e2e::KeptScreenshot("road_back_stage_daily.png").parent_path();
  const int code = e2e::PlayWalk(dir, "back_stage", {.window = true, .shots = shots});
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectTheRequests(dir, client);
  EXPECT_TRUE(std::filesystem::exists(shots / "road_back_stage_daily.png"));
  EXPECT_TRUE(std::filesystem::exists(shots / "road_back_stage_no_page.png"));
  for (const char* shot : {"road_back_stage_boss_treasure.png", "road_back_stage_defend_city.png",
                           "road_back_stage_rotate_panel.png", "road_back_stage_rotate_result.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;
}

}  // namespace
