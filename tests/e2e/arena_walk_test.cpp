// The arena end to end: the honour window's arena tab, a step tip, the ranking, and a match whose
// replay plays through to the result, which claims the fight award and brings the tab back:
// tools/walks/arena.walk.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

void ExpectTheMatchAndTheClaim(const test_support::TempDir& dir, const std::string& client) {
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  for (const char* msg : {"CSArenaRankReq", "CSArenaMatchReq", "CSArenaFetchFightAwardsReq"})
    EXPECT_NE(server.find(std::string("\"msg\":\"") + msg + "\""), std::string::npos) << msg << "\n" << server;
}

TEST(ArenaWalk, HeadlessPlaysAMatchToItsResult) {
  test_support::TempDir dir;
  const int code = e2e::PlayWalk(dir, "arena");
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectTheMatchAndTheClaim(dir, client);
}

TEST(ArenaWalk, WindowDrawsEveryArenaWindow) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const std::filesystem::path shots = e2e::KeptScreenshot("road_arena_info.png").parent_path();
  const int code = e2e::PlayWalk(dir, "arena", {.window = true, .shots = shots});
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectTheMatchAndTheClaim(dir, client);
  for (const char* name : {"road_arena_info.png", "road_arena_step_tip.png", "road_arena_rank.png",
                           "road_arena_match.png", "road_arena_replay.png", "road_arena_result.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / name)) << name;
}

}  // namespace
