// The land war's rank windows end to end (tools/walks/landwar.walk): the rank window's six tabs
// with a rank-gift claim on tab 3 and the mineral claim on the camp's row of tab 4, the beast
// battle's two windows with its go button, and the award window. Headless and in a window.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

constexpr const char* kShots[] = {
    "road_land_war_rank_personal.png", "road_land_war_rank_camp.png",  "road_land_war_rank_rewards.png",
    "road_land_war_rank_mineral.png",  "road_land_war_rank_beast.png", "road_land_war_rank_bounty.png",
    "road_kunshouzhidou.png",          "road_kunshouzhidou_rank.png",  "road_land_war_awards.png"};

void ExpectTheClaims(const test_support::TempDir& dir, const std::string& client) {
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_GE(e2e::Count(server, "\"msg\":\"CSReqSendZongHengDaLuRankGift\""), 2u) << "the login's query and the claim";
  EXPECT_GE(e2e::Count(server, "\"msg\":\"CSOperZongHengMyMineral\""), 2u) << server;
  EXPECT_NE(server.find("type: 1"), std::string::npos) << server;
  EXPECT_EQ(e2e::Count(server, "\"msg\":\"CSReqGoToKunShouZhiDou\""), 1u) << server;
}

TEST(LandWarRankWalk, HeadlessTheSixTabsTheClaimsAndTheBeastBattle) {
  test_support::TempDir dir;
  const int code = e2e::PlayWalk(dir, "landwar");
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectTheClaims(dir, client);
}

TEST(LandWarRankWalk, WindowDrawsTheRankTabsTheBeastBattleAndTheAwards) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  test_support::TempDir dir;
  const std::filesystem::path shots = e2e::KeptScreenshot(kShots[0]).parent_path();
  const int code = e2e::PlayWalk(dir, "landwar", {.window = true, .shots = shots});
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectTheClaims(dir, client);
  for (const char* shot : kShots) EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;
}

}  // namespace
