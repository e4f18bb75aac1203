// The open-server window end to end: the HUD icon, a gift bought, a race tier fetched, the day
// moving on, the daily ranks and the investment: tools/walks/openserver.walk.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

// Takes the client log from the caller, which has already read it for its own exit code check, and
// reads the server log itself.
void ExpectTheRequests(const test_support::TempDir& dir, const std::string& client) {
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_EQ(e2e::Count(server, "\"msg\":\"CSBuyOpenServerGiftReq\""), 1u) << server;
  EXPECT_EQ(e2e::Count(server, "\"msg\":\"CSOpenSerRaceStandardAwardReq\""), 1u) << server;
  // Presence is enough here, as the rank request may be sent more than once; the gift and the race
  // award must each be asked exactly once.
  EXPECT_NE(server.find("\"msg\":\"CSOpenSerDailyAthleticRankReq\""), std::string::npos) << server;
  // A second request, for instance one sent on opening the investment tab, would make this 2 and
  // fail.
  EXPECT_EQ(e2e::Count(server, "\"msg\":\"CSReqOpenServerCharge\""), 1u) << "the login's alone" << server;
}

TEST(OpenServerWalk, HeadlessBuysAGiftFetchesARaceTierAndFollowsTheDay) {
  test_support::TempDir dir;
  const int code = e2e::PlayWalk(dir, "openserver");
  const std::string client = ReadAll(dir.path() / "client.log");
  // Sits in the test body, so a failed walk ends the test before the request checks.
  ASSERT_EQ(code, 0) << client;
  ExpectTheRequests(dir, client);
}

TEST(OpenServerWalk, WindowDrawsTheGiftRaceRankAndInvestmentTabs) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  // Only the directory is kept, since the walk takes a folder for its shots; the loop below joins
  // it with each file name.
  const std::filesystem::path shots = e2e::KeptScreenshot("road_openserver_gift.png").parent_path();
  const int code = e2e::PlayWalk(dir, "openserver", {.window = true, .shots = shots});
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectTheRequests(dir, client);
  for (const char* shot : {"road_openserver_gift.png", "road_openserver_race.png", "road_openserver_rank.png",
                           "road_openserver_invest.png", "road_openserver_invest_awards.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;
}

}  // namespace
