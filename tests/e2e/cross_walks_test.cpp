// The cross features' walks end to end (tools/walks/cross_*.walk): each plays headless and in a
// window under Xvfb, reaches the server with what its windows ask and, in the window, draws its
// screenshots.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

// Drives a table of walks through two parameterized tests, so a new walk needs a row and no new
// test code. Each row names the walk, the requests the server must have seen and the pictures the
// window run must leave. A separate test replays one of the walks to check the order of two
// requests, which the table cannot express.
struct Asked {
  const char* msg;
  std::vector<const char*> fields;
};

// The list of requests may be empty, as for cross_bulletin, but the list of shots may not, because
// the window test calls front() on it.
struct CrossWalk {
  const char* walk;
  std::vector<Asked> asked;
  std::vector<const char*> shots;
};

// GoogleTest finds this by argument lookup when it prints a parameter; without it, a failing test
// would show the struct as raw bytes.
void PrintTo(const CrossWalk& c, std::ostream* out) { *out << c.walk; }

// The walk names also become test names, so they must be unique and made of letters, digits and
// underscores.
const CrossWalk kWalks[] = {
    {"cross_sports",
     {{"CSCommonSwitchTransmitScene", {"tele_id: 136"}}},
     {"road_cross_sports.png", "road_cross_sports_gift.png"}},
    {"cross_3v3",
     {{"CSCrossEatChickenRankInfoReq", {}}, {"CSCrossEatChickenJoinOperReq", {"join_operate: 3"}}},
     {"road_cross_3v3.png", "road_cross_3v3_line_up.png", "road_cross_3v3_result.png"}},
    {"cross_league",
     {{"CSCrossServerLeagueReq", {}},
      {"CSCrossServerLeagueBeginMatch", {}},
      {"CSArenaFetchFightAwardsReq", {}},
      {"CSCrossServerLeagueMyAreaReq", {}},
      {"CSCrossServerLeagueRankReq", {"type: 1"}}},
     {"road_cross_league.png", "road_cross_league_result.png", "road_cross_league_bracket.png",
      "road_cross_league_awards.png", "road_cross_league_score.png"}},
    {"cross_violent",
     {{"CSViolentChallengeRankAwardReq", {"type: 1"}}, {"CSViolentChallengeRankReq", {}}},
     {"road_cross_violent.png", "road_cross_violent_rewards.png", "road_cross_violent_ranking.png"}},
    {"cross_temple_tower",
     {{"CSCrossServerBossTempleReq", {}},
      {"CSReqEnterCrossPataCopy", {"floor: 2"}},
      {"CSReqGetCrossPataRankData", {"floor: 2"}}},
     {"road_cross_boss_temple.png", "road_cross_boss_temple_exchange.png", "road_cross_tower.png",
      "road_cross_tower_ranking.png"}},
    {"cross_gem_shop",
     {{"CSShopCommonRefresh", {"shopId: 2"}}, {"CSShopCommonBuy", {"shopId: 2", "shopIDX: 1"}}},
     {"road_cross_gem_shop.png", "road_quick_buy_combine.png"}},
    {"cross_bulletin",
     {},
     {"road_cross_bulletin.png", "road_cross_bulletin_rules.png", "road_cross_bulletin_rewards.png"}},
};

void ExpectAsked(const test_support::TempDir& dir, const CrossWalk& c) {
  const std::string server = ReadAll(dir.path() / "devserver.log");
  // The fields are stored as C strings and converted to views for ServerSaw. The failure text
  // names the first field at most: a missed CSShopCommonBuy prints "CSShopCommonBuy with shopId:
  // 2" although shopIDX was required too.
  for (const Asked& a : c.asked)
    EXPECT_TRUE(e2e::ServerSaw(server, a.msg, std::vector<std::string_view>(a.fields.begin(), a.fields.end())))
        << a.msg << (a.fields.empty() ? "" : " with ") << (a.fields.empty() ? "" : a.fields[0]);
}

class CrossWalks : public ::testing::TestWithParam<CrossWalk> {};

TEST_P(CrossWalks, Headless) {
  const CrossWalk& c = GetParam();
  test_support::TempDir dir;
  const int code = e2e::PlayWalk(dir, c.walk);
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  ExpectAsked(dir, c);
}

TEST_P(CrossWalks, WindowDrawsItsScreenshots) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  const CrossWalk& c = GetParam();
  test_support::TempDir dir;
  // All pictures of a row are looked for in the directory of its first one.
  const std::filesystem::path shots = e2e::KeptScreenshot(c.shots.front()).parent_path();
  const int code = e2e::PlayWalk(dir, c.walk, {.window = true, .shots = shots});
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectAsked(dir, c);
  for (const char* shot : c.shots) EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;
}

// The last argument replaces the numeric suffix with the walk's name, giving for example
// Cross/CrossWalks.Headless/cross_3v3. Seven rows and two test bodies make 14 tests.
INSTANTIATE_TEST_SUITE_P(Cross, CrossWalks, ::testing::ValuesIn(kWalks),
                         [](const ::testing::TestParamInfo<CrossWalk>& p) { return std::string(p.param.walk); });

// The violent challenge's login asks the standing ({type: 0}) before the ranking.
TEST(CrossViolentWalk, TheLoginAsksTheStandingBeforeTheRanking) {
  test_support::TempDir dir;
  // The streamed log is read when the assertion has failed, so after the walk has ended.
  ASSERT_EQ(e2e::PlayWalk(dir, "cross_violent"), 0) << ReadAll(dir.path() / "client.log");
  const std::string server = ReadAll(dir.path() / "devserver.log");
  // Takes the first match, because the same walk later sends this message with type 1 as well, and
  // that one says nothing about the login.
  const auto standing = server.find("\"msg\":\"CSViolentChallengeRankAwardReq\"");
  const auto ranking = server.find("\"msg\":\"CSViolentChallengeRankReq\"");
  ASSERT_NE(standing, std::string::npos) << server;
  // npos is the largest size_t, so without this check a missing ranking would pass the comparison
  // below.
  ASSERT_NE(ranking, std::string::npos) << server;
  EXPECT_LT(standing, ranking);
  // Type 0 is the message's default, which the log leaves out.
  const std::string line = server.substr(standing, server.find('\n', standing) - standing);
  // Searching the cut-out line rather than the whole log keeps the type fields of other messages
  // out of the check.
  EXPECT_EQ(line.find("type:"), std::string::npos) << line;
}

}  // namespace
