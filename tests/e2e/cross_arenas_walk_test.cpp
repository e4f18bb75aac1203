// The cross arenas' walk end to end (tools/walks/cross_arenas.walk): headless and in a window
// under Xvfb it reaches the server with what its windows and panes ask and, in the window,
// draws a screenshot of each window and pane.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

// Plays one walk in two modes and compares the dev server's log with a shared table of expected
// requests. The headless test also counts the enrolments, while the window test checks the list of
// pictures. Both wait for the client to finish before they open its logs.
constexpr const char* kWalk = "cross_arenas";

// The views in fields point at string literals, which live as long as the program, so a row owns
// no text. An empty list asks for the message alone.
struct Asked {
  const char* msg;
  std::vector<std::string_view> fields;
};

// The table is built on the first call and kept, so the returned reference stays valid for the
// rest of the program.
const std::vector<Asked>& Requests() {
  static const std::vector<Asked> asked = {
      {"CSCrossEatChickenRankInfoReq", {}},
      {"CSCrossEatChickenJoinOperReq", {"join_operate: 1"}},
      {"CSCrossEatChickenSetDropRangeReq", {}},
      {"CSCrossBossMiJing_getPanelInfo", {}},
      {"CSCrossBossMiJing_Enter", {}},
      {"CSGetFengShanWarfareInfo", {}},
      {"CSGetFengShanWarfareUnionRankInfo", {}},
      {"CSGetFengShanWarfarePersonalRankInfo", {}},
      {"CSGetFengShanWarfareTankInfo", {}},
      {"CSGetFengShanWarfareTakeTank", {"type: 1"}},
      {"CSGetManyPeoplePkInfo", {}},
      {"CSGetManyPeoplePkRankInfo", {}},
      {"CSGetManyPeoplePkReward", {}},
      {"CSSpaceLandOpr", {"index: 2"}},
      {"CSReqMeiHunMoGongInfo", {}},
  };
  return asked;
}

// Bare file names, resolved against the directory of the first one, so the list must not be empty
// and all its pictures must land in that one directory.
const std::vector<const char*> kShots = {
    "road_cross_chiji.png",          "road_cross_chiji_match.png",    "road_cross_chiji_equip.png",
    "road_cross_chiji_result.png",   "road_cross_mijing_pane.png",    "road_cross_mijing.png",
    "road_cross_fengshan.png",       "road_cross_fengshan_jifen.png", "road_cross_fengshan_jifen_personal.png",
    "road_cross_fengshan_rank.png",  "road_cross_tank_master.png",    "road_cross_many_pk.png",
    "road_cross_many_pk_reward.png", "road_cross_many_pk_rank.png",   "road_cross_space_land.png",
    "road_cross_huanmie.png",        "road_cross_chan_jin_ge.png",    "road_cross_patrol_boss.png"};

// EXPECT lets the loop go on after a miss, so one run names all the requests that are absent. The
// order of the rows is not checked, and requests outside the table do not fail the test.
void ExpectAsked(const test_support::TempDir& dir) {
  const std::string server = ReadAll(dir.path() / "devserver.log");
  for (const Asked& a : Requests()) EXPECT_TRUE(e2e::ServerSaw(server, a.msg, a.fields)) << a.msg;
}

TEST(CrossArenasWalk, Headless) {
  test_support::TempDir dir;
  const int code = e2e::PlayWalk(dir, kWalk);
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  ExpectAsked(dir);
  // The result closed itself and enrolled nobody again: one enrolment only.
  const std::string server = ReadAll(dir.path() / "devserver.log");
  // The first match must exist, and a second search starting one character later must find
  // nothing. Together they prove exactly one enrolment, which ServerSaw's yes or no answer could
  // not.
  const auto first = server.find("\"msg\":\"CSCrossEatChickenJoinOperReq\"");
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(server.find("\"msg\":\"CSCrossEatChickenJoinOperReq\"", first + 1), std::string::npos);
}

TEST(CrossArenasWalk, WindowDrawsItsScreenshots) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  // Any name from the list would give the same parent; the walk is told the directory and picks
  // the file names itself.
  const std::filesystem::path shots = e2e::KeptScreenshot(kShots.front()).parent_path();
  const int code = e2e::PlayWalk(dir, kWalk, {.window = true, .shots = shots});
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectAsked(dir);
  for (const char* shot : kShots) EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;
}

}  // namespace
