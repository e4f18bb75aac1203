// Achievements end to end: a claim in the achievement window, a medal raise on its second tab, then
// the collect-task rounds: the HUD entry, the round reward claimed, a go link that teleports and
// closes the window: tools/walks/achieve.walk. The limited task's window from its HUD icon:
// tools/walks/limit_task.walk. The last sub-task claimed from its button, after which the
// collect-task entry replaces the limited task's: tools/walks/limit_task_last.walk.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

void ExpectTheClaimAndTheTeleport(const test_support::TempDir& dir, const std::string& client) {
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  for (const char* msg : {"CSAchieveInfoReq", "CSCurLimitTaskStartTimeReq", "CSAchieveRewardReq", "CSComposeUpReq",
                          "CSCollectTaskOpReq", "CSCommonSwitchTransmitScene"})
    EXPECT_NE(server.find(std::string("\"msg\":\"") + msg + "\""), std::string::npos) << msg << "\n" << server;
  EXPECT_NE(server.find("op_type: 1"), std::string::npos) << server;
  EXPECT_NE(server.find("achieve_id: 105"), std::string::npos) << "the first group's claimable entry";
}

TEST(AchieveWalk, HeadlessClaimsTheRoundAndTakesAGoLink) {
  test_support::TempDir dir;
  const int code = e2e::PlayWalk(dir, "achieve");
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectTheClaimAndTheTeleport(dir, client);
}

TEST(AchieveWalk, WindowDrawsBothAchievementTabsAndTheCollectTaskWindow) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const std::filesystem::path shots = e2e::KeptScreenshot("road_collect_task.png").parent_path();
  const int code = e2e::PlayWalk(dir, "achieve", {.window = true, .shots = shots});
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectTheClaimAndTheTeleport(dir, client);
  for (const char* shot : {"road_achieve.png", "road_achieve_medal.png", "road_collect_task.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;
}

// tools/walks/limit_task.walk: the limited task's HUD icon opens its window.
TEST(LimitTaskWalk, HeadlessTheIconOpensTheTaskWindow) {
  test_support::TempDir dir;
  e2e::ExpectWalkedAndSent(dir, e2e::PlayWalk(dir, "limit_task"), "CSCurLimitTaskStartTimeReq");
}

TEST(LimitTaskWalk, WindowDrawsTheTaskWindow) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  e2e::ExpectWindowWalk("limit_task", "CSCurLimitTaskStartTimeReq", {"road_limit_task.png"});
}

// tools/walks/limit_task_last.walk: the last sub-task's own button claims it.
TEST(LimitTaskWalk, HeadlessTheLastSubTaskIsClaimedAndTheCollectTaskEntryFollows) {
  test_support::TempDir dir;
  e2e::ExpectWalkedAndSent(dir, e2e::PlayWalk(dir, "limit_task_last"), "CSAchieveRewardReq");
  EXPECT_NE(ReadAll(dir.path() / "devserver.log").find("achieve_id: 971"), std::string::npos);
}

}  // namespace
