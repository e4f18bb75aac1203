// The national-day window end to end (tools/walks/back_stage_national.walk): the rocket build page
// with a build sent and its result spending the materials, the material-gift panel, the moon page
// with an exploration sent and the rocket ranking, a star-sail pack bought, the dragon-haul page's
// bead exchange, its NPC
// and ranking windows with the claim, the moon sign-up's praise, the moon worship's full-moon
// panel and shop purchase, a welfare day claimed, the spend ranking, the wish meteor's summon and
// its result panel;
// headless and in a window under Xvfb.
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
  for (const char* act :
       {"act_id: 82", "act_id: 83", "act_id: 61", "act_id: 86", "act_id: 85", "act_id: 87", "act_id: 81"})
    EXPECT_TRUE(e2e::ServerSaw(server, "CSBackStageActivityReq", {"handle_type: 3", "cmd_id: 5", act})) << server;
  EXPECT_TRUE(e2e::ServerSaw(server, "CSBackStageActivityReq",
                             {"handle_type: 4", "act_id: 82", "award_index: 1", "oper_type: 2"}))
      << server;
  EXPECT_TRUE(e2e::ServerSaw(server, "CSBackStageActivityReq",
                             {"handle_type: 4", "act_id: 83", "award_index: 1", "oper_type: 1"}))
      << server;
  EXPECT_TRUE(e2e::ServerSaw(server, "CSBackStageActivityReq", {"handle_type: 4", "act_id: 61", "oper_type: 1"}))
      << server;
  EXPECT_TRUE(e2e::ServerSaw(server, "CSBackStageActivityReq",
                             {"handle_type: 4", "act_id: 36", "award_index: 1", "oper_type: 1"}))
      << server;
  EXPECT_TRUE(e2e::ServerSaw(server, "CSBackStageActivityReq",
                             {"handle_type: 4", "act_id: 84", "award_index: 1", "oper_type: 1"}))
      << server;
  EXPECT_TRUE(e2e::ServerSaw(server, "CSBackStageActivityReq",
                             {"handle_type: 4", "act_id: 86", "award_index: 1", "oper_type: 1"}))
      << server;
  EXPECT_TRUE(e2e::ServerSaw(server, "CSBackStageActivityReq",
                             {"handle_type: 4", "act_id: 85", "award_index: 1", "oper_type: 4"}))
      << server;
  EXPECT_TRUE(e2e::ServerSaw(server, "CSBackStageActivityReq",
                             {"handle_type: 4", "act_id: 87", "award_index: 3", "oper_type: 2"}))
      << server;
  EXPECT_TRUE(e2e::ServerSaw(server, "CSCrossServerDragonHaulRankReq", {})) << server;
  EXPECT_TRUE(e2e::ServerSaw(server, "CSCrossServerDragonHaulFetchReq", {"type: 1"})) << server;
}

TEST(NationalWalk, HeadlessBuildsARocketPartAndExploresTheMoon) {
  test_support::TempDir dir;
  const int code = e2e::PlayWalk(dir, "back_stage_national");
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectTheRequests(dir, client);
}

TEST(NationalWalk, WindowDrawsTheRocketAndMoonPagesAndTheirPanels) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const std::filesystem::path shots = e2e::KeptScreenshot("road_national_rocket.png").parent_path();
  const int code = e2e::PlayWalk(dir, "back_stage_national", {.window = true, .shots = shots});
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectTheRequests(dir, client);
  for (const char* shot :
       {"road_national_rocket.png", "road_national_rocket_gift.png", "road_national_moon.png",
        "road_national_moon_ranking.png", "road_national_wish_meteor.png", "road_national_wish_meteor_result.png",
        "road_national_dragon_haul.png", "road_national_star_sail.png", "road_national_dragon_haul_npc.png",
        "road_national_dragon_haul_rank.png", "road_national_moon_signup.png", "road_national_moon_worship.png",
        "road_national_moon_full.png", "road_national_welfare.png", "road_national_spend_rank.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;
}

}  // namespace
