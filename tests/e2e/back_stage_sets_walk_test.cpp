// The back-stage race, ranking panel, new charge ranking and boss pages end to end
// (tools/walks/back_stage_sets.walk); headless and in a window under Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

// How many lines of the log hold every part.
int Lines(const std::string& log, std::initializer_list<std::string_view> parts) {
  // Each part is matched as plain text, in any order within the line, so "act_id: 17" would also
  // count a line with "act_id: 170". An empty list of parts counts every line.
  int n = 0;
  std::size_t at = 0;
  while (at < log.size()) {
    // On a last line without a newline find gives npos, the largest size_t, and min turns it into
    // the log's size.
    const std::size_t end = std::min(log.find('\n', at), log.size());
    // A view into the log, not a copy, so it is valid only while the log is.
    const std::string_view line(log.data() + at, end - at);
    bool all = true;
    for (std::string_view p : parts) all = all && line.find(p) != std::string_view::npos;
    n += all ? 1 : 0;
    // Steps over the newline. For "ab\ncd" the lines end at 2 and 5, at goes 0, 3, 6, and the loop
    // stops; a newline at the very end adds no empty line.
    at = end + 1;
  }
  return n;
}

// The claims and the buy need to appear at least once, while the ranking's data request is counted
// exactly, so a repeated request fails the test too.
void ExpectTheRequests(const test_support::TempDir& dir, const std::string& client) {
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_TRUE(e2e::ServerSaw(server, "CSBackStageActivityReq",
                             {"handle_type: 4", "cmd_id: 4", "act_id: 150", "award_index: 2"}))
      << server;
  // Only the activity is named here; no award index is asked for.
  EXPECT_TRUE(e2e::ServerSaw(server, "CSBackStageActivityReq", {"handle_type: 4", "cmd_id: 4", "act_id: 28"}))
      << server;
  EXPECT_TRUE(e2e::ServerSaw(server, "CSBackStageActivityReq",
                             {"handle_type: 4", "cmd_id: 4", "act_id: 42", "award_index: 1", "oper_type: 1"}))
      << server;
  // The ranking's data: once after its configuration, once for the one touch of its button.
  EXPECT_EQ(Lines(server, {"CSBackStageActivityReq", "handle_type: 3", "act_id: 170"}), 2) << server;
}

TEST(BackStageSetsWalk, HeadlessClaimsTheRaceAndTheRankingAndBuysAGoods) {
  test_support::TempDir dir;
  const int code = e2e::PlayWalk(dir, "back_stage_sets");
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectTheRequests(dir, client);
}

TEST(BackStageSetsWalk, WindowDrawsTheRaceRankingAndBossPages) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const std::filesystem::path shots = e2e::KeptScreenshot("road_back_stage_race.png").parent_path();
  const int code = e2e::PlayWalk(dir, "back_stage_sets", {.window = true, .shots = shots});
  const std::string client = ReadAll(dir.path() / "client.log");
  // Comes before the request checks, so a walk that broke off shows its client log first.
  ASSERT_EQ(code, 0) << client;
  ExpectTheRequests(dir, client);
  for (const char* shot : {"road_back_stage_race.png", "road_back_stage_rank.png", "road_back_stage_new_rank.png",
                           "road_back_stage_boss_income.png", "road_back_stage_world_cup.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;
}

}  // namespace
