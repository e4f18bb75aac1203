// The returning-player and active-player windows end to end (tools/walks/olduser.walk and
// olduser_active.walk): a returning player claims an add-up tier, makes up a login day, sees the
// promote page, buys the invest plan, refreshes the shop and sees the level-up page; an active player claims a
// callback tier and sees the friend charge; a returning player of its own (olduser_recommend.walk)
// recommends a friend; headless and in a window under Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

void ExpectReturningRequests(const test_support::TempDir& dir, const std::string& client) {
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  // The add-up claim names its tier and carries no oper type.
  EXPECT_TRUE(e2e::ServerSaw(server, "CSBackStageActivityReq",
                             {"handle_type: 4", "act_id: 121", "award_index: 2 oper_time: 1"}))
      << server;
  EXPECT_TRUE(e2e::ServerSaw(server, "CSBackStageActivityReq",
                             {"handle_type: 4", "act_id: 120", "award_index: 4", "oper_type: 2"}))
      << server;
  // One paid refresh of the shop, the confirmed one.
  std::size_t refreshes = 0;
  for (std::size_t at = server.find("\"msg\":\"CSBackStageActivityReq\""); at != std::string::npos;
       at = server.find("\"msg\":\"CSBackStageActivityReq\"", at + 1)) {
    const std::size_t begin = server.rfind('\n', at) + 1;
    const std::size_t end = server.find('\n', at);
    const std::string line = server.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    if (line.find("act_id: 131") != std::string::npos && line.find("oper_type: 2") != std::string::npos) ++refreshes;
  }
  EXPECT_EQ(refreshes, 1u) << server;
  // The plan's 3000 diamonds reached the channel as 30 yuan (100 diamonds a yuan).
  EXPECT_NE(client.find("回归者 30 1"), std::string::npos) << client;
}

void ExpectActiveRequests(const test_support::TempDir& dir, const std::string& client) {
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_TRUE(e2e::ServerSaw(server, "CSBackStageActivityReq",
                             {"handle_type: 4", "act_id: 133", "award_index: 2", "oper_type: 1"}))
      << server;
}

void ExpectRecommendation(const test_support::TempDir& dir, const std::string& client) {
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_TRUE(e2e::ServerSaw(server, "CSBackStageActivityReq", {"handle_type: 4", "act_id: 132", "role_id: 40011"}))
      << server;
  // The friend below the configured level was never offered, so never sent.
  EXPECT_FALSE(e2e::ServerSaw(server, "CSBackStageActivityReq", {"role_id: 40012"})) << server;
}

TEST(OldUserWalk, HeadlessClaimsAnAddUpTierAndMakesUpALoginDay) {
  test_support::TempDir dir;
  const int code = e2e::PlayWalk(dir, "olduser");
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectReturningRequests(dir, client);
}

TEST(OldUserWalk, HeadlessActivePlayerClaimsACallbackTier) {
  test_support::TempDir dir;
  const int code = e2e::PlayWalk(dir, "olduser_active");
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectActiveRequests(dir, client);
}

TEST(OldUserWalk, HeadlessReturningPlayerRecommendsAFriend) {
  test_support::TempDir dir;
  const int code = e2e::PlayWalk(dir, "olduser_recommend");
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectRecommendation(dir, client);
}

TEST(OldUserWalk, WindowDrawsTheReturningAndActivePages) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  const std::filesystem::path shots = e2e::KeptScreenshot("road_olduser_addup.png").parent_path();
  {
    test_support::TempDir dir;
    const int code = e2e::PlayWalk(dir, "olduser", {.window = true, .shots = shots});
    const std::string client = ReadAll(dir.path() / "client.log");
    ASSERT_EQ(code, 0) << client;
    ExpectReturningRequests(dir, client);
  }
  {
    test_support::TempDir dir;
    const int code = e2e::PlayWalk(dir, "olduser_active", {.window = true, .shots = shots});
    const std::string client = ReadAll(dir.path() / "client.log");
    ASSERT_EQ(code, 0) << client;
    ExpectActiveRequests(dir, client);
  }
  for (const char* shot : {"road_olduser_addup.png", "road_olduser_login.png", "road_olduser_promote.png",
                           "road_olduser_invest.png", "road_olduser_shop.png", "road_olduser_uplevel.png",
                           "road_olduser_active.png", "road_olduser_friendcharge.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;
}

TEST(OldUserWalk, WindowDrawsTheRecommendationAndItsPicker) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  const std::filesystem::path shots = e2e::KeptScreenshot("road_olduser_recommend.png").parent_path();
  test_support::TempDir dir;
  const int code = e2e::PlayWalk(dir, "olduser_recommend", {.window = true, .shots = shots});
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectRecommendation(dir, client);
  for (const char* shot :
       {"road_olduser_recommend.png", "road_olduser_recommend_pick.png", "road_olduser_recommended.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;
}

}  // namespace
