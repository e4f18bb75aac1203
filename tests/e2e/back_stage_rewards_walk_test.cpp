// The back-stage reward pages end to end (tools/walks/back_stage_rewards.walk): a tier claim, a score-wheel
// spin with its end, a secret buy and a treasure-bowl use; headless and in a window under Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

// Needs the client log of a walk that exited with 0. A failed EXPECT does not stop the rest, so
// one run reports every missing request.
void ExpectTheRequests(const test_support::TempDir& dir, const std::string& client) {
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  const char* kReq = "CSBackStageActivityReq";
  EXPECT_TRUE(e2e::ServerSaw(server, kReq, {"handle_type: 4", "cmd_id: 5", "act_id: 3", "award_index: 2"})) << server;
  // A spin takes two requests from act 11: oper_type 1 here and oper_type 2 in the next check,
  // which would be missing if the client never reported the end of the spin.
  EXPECT_TRUE(e2e::ServerSaw(server, kReq, {"handle_type: 4", "cmd_id: 5", "act_id: 11", "oper_type: 1"})) << server;
  EXPECT_TRUE(e2e::ServerSaw(server, kReq, {"handle_type: 4", "cmd_id: 5", "act_id: 11", "oper_type: 2"}))
      << "the end of the spin\n"
      << server;
  EXPECT_TRUE(
      e2e::ServerSaw(server, kReq, {"handle_type: 4", "cmd_id: 5", "act_id: 41", "award_index: 1", "oper_type: 1"}))
      << server;
  // Act 15 is looked for twice. This is the use, with handle_type 4 and an award index; the check
  // after it wants handle_type 3, the request for the page's data.
  EXPECT_TRUE(e2e::ServerSaw(server, kReq, {"handle_type: 4", "cmd_id: 5", "act_id: 15", "award_index: 1"})) << server;
  EXPECT_TRUE(e2e::ServerSaw(server, kReq, {"handle_type: 3", "cmd_id: 5", "act_id: 15"})) << "the bowl asks its data\n"
                                                                                           << server;
}

TEST(BackStageRewardsWalk, HeadlessClaimsSpinsBuysAndUsesTheBowl) {
  test_support::TempDir dir;
  const int code = e2e::PlayWalk(dir, "back_stage_rewards");
  const std::string client = ReadAll(dir.path() / "client.log");
  // Stops here on a failed walk, before the server log is searched.
  ASSERT_EQ(code, 0) << client;
  ExpectTheRequests(dir, client);
}

TEST(BackStageRewardsWalk, WindowDrawsTheTierWheelShopAndBowlPages) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const std::filesystem::path shots = e2e::KeptScreenshot("road_back_stage_rewards_tiers.png").parent_path();
  const int code = e2e::PlayWalk(dir, "back_stage_rewards", {.window = true, .shots = shots});
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectTheRequests(dir, client);
  // Streaming the name into the check shows which picture is missing, as the condition itself
  // reads the same on each pass.
  for (const char* shot : {"road_back_stage_rewards_tiers.png", "road_back_stage_rewards_wheel.png",
                           "road_back_stage_rewards_secret_shop.png", "road_back_stage_rewards_bowl.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;
}

}  // namespace
