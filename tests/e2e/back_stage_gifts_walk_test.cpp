// The back-stage gift sets end to end (tools/walks/back_stage_gifts.walk): a continuous-login
// claim, a penalty kick, a cell pick and a super-award choice from the hub, a shake of the worship tree and the rebate
// window from their HUD icons; headless and in a window under Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

// The caller has already tested the exit code and passes in the client log it read; the server log
// is read here. Each check searches the whole server log, so the order in which the requests came
// is not tested.
void ExpectTheRequests(const test_support::TempDir& dir, const std::string& client) {
  // Asks for the script's closing line as well as the exit code the caller tested.
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  // The checks in this helper all name the same message, so the field values alone tell one
  // activity's request from another's.
  EXPECT_TRUE(e2e::ServerSaw(server, "CSBackStageActivityReq",
                             {"handle_type: 4", "cmd_id: 5", "act_id: 32", "award_index: 1", "oper_type: 1"}))
      << server;
  // Act 53 has to send two requests that differ only in oper_type, 2 here and 3 in the next check,
  // so neither check can stand in for the other.
  EXPECT_TRUE(e2e::ServerSaw(server, "CSBackStageActivityReq",
                             {"handle_type: 4", "cmd_id: 5", "act_id: 53", "award_index: 1", "oper_type: 2"}))
      << server;
  EXPECT_TRUE(e2e::ServerSaw(server, "CSBackStageActivityReq",
                             {"handle_type: 4", "cmd_id: 5", "act_id: 53", "award_index: 1", "oper_type: 3"}))
      << server;
  EXPECT_TRUE(e2e::ServerSaw(server, "CSBackStageActivityReq",
                             {"handle_type: 4", "cmd_id: 5", "act_id: 51", "award_index: 1", "oper_time: 1"}))
      << server;
  // Choice 1's one-pick of super position 2.
  EXPECT_TRUE(e2e::ServerSaw(server, "CSBackStageActivityReq",
                             {"handle_type: 4", "act_id: 51", "award_index: 3", "oper_type: 1", "dindan_id: 2"}))
      << server;
  // Apart from act_id these parts equal those of act 53's second request, so act_id: 60 is what
  // sets this one apart.
  EXPECT_TRUE(e2e::ServerSaw(server, "CSBackStageActivityReq",
                             {"handle_type: 4", "cmd_id: 5", "act_id: 60", "award_index: 1", "oper_type: 3"}))
      << server;
}

TEST(BackStageGiftsWalk, HeadlessClaimsScoresPicksShakesAndReadsTheRebate) {
  test_support::TempDir dir;
  const int code = e2e::PlayWalk(dir, "back_stage_gifts");
  const std::string client = ReadAll(dir.path() / "client.log");
  // Ends the test itself on a failed walk, so the client log is reported once and not followed by
  // a failure for every missing request.
  ASSERT_EQ(code, 0) << client;
  ExpectTheRequests(dir, client);
}

TEST(BackStageGiftsWalk, WindowDrawsTheDayPenaltyPickTreeAndRebate) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  // KeptScreenshot returns the path of one file; its parent is the directory the walk writes to,
  // and the other picture names are joined to it below.
  const std::filesystem::path shots = e2e::KeptScreenshot("road_back_stage_continuous_login.png").parent_path();
  const int code = e2e::PlayWalk(dir, "back_stage_gifts", {.window = true, .shots = shots});
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectTheRequests(dir, client);
  EXPECT_TRUE(std::filesystem::exists(shots / "road_back_stage_continuous_login.png"));
  EXPECT_TRUE(std::filesystem::exists(shots / "road_back_stage_penalty_shoot.png"));
  for (const char* shot : {"road_back_stage_pick_cell.png", "road_back_stage_super_choice.png",
                           "road_back_stage_worship_tree.png", "road_back_stage_recharge_rebate.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;
}

}  // namespace
