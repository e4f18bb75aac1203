// The festival set windows end to end (tools/walks/back_stage_festivals.walk): the spring window on
// its firework page, a tier sent from the send window after its confirmation, the first envelope
// robbed from the rob window, day 3 of the spring login claimed, the ranking and pretty-gift pages, the national and
// labour windows and the hub's customized gift; headless and in a window under Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

void ExpectTheRequests(const test_support::TempDir& dir, const std::string& client) {
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_TRUE(e2e::ServerSaw(server, "CSBackStageActivityReq", {"handle_type: 3", "cmd_id: 5", "act_id: 74"}))
      << server;
  // The send of tier 2 and the rob of the first envelope, named by its id.
  EXPECT_TRUE(e2e::ServerSaw(server, "CSBackStageActivityReq",
                             {"handle_type: 4", "act_id: 74", "award_index: 2", "oper_type: 1"}))
      << server;
  EXPECT_TRUE(e2e::ServerSaw(server, "CSBackStageActivityReq",
                             {"handle_type: 4", "act_id: 74", "award_index: 11", "oper_type: 2"}))
      << server;
  EXPECT_TRUE(e2e::ServerSaw(server, "CSBackStageActivityReq",
                             {"handle_type: 4", "act_id: 71", "award_index: 3", "oper_type: 1"}))
      << server;
}

TEST(FestivalSetsWalk, HeadlessSendsAndRobsFireworkEnvelopesAndOpensEverySetWindow) {
  test_support::TempDir dir;
  const int code = e2e::PlayWalk(dir, "back_stage_festivals");
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectTheRequests(dir, client);
}

TEST(FestivalSetsWalk, WindowDrawsTheSetWindowsTheFireworkWindowsAndTheirPages) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const std::filesystem::path shots = e2e::KeptScreenshot("road_festival_firework_page.png").parent_path();
  const int code = e2e::PlayWalk(dir, "back_stage_festivals", {.window = true, .shots = shots});
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectTheRequests(dir, client);
  for (const char* shot :
       {"road_festival_firework_page.png", "road_festival_firework_send.png", "road_festival_firework_rob.png",
        "road_festival_login.png", "road_festival_charge_rank.png", "road_festival_pretty_gift.png",
        "road_festival_national.png", "road_festival_labour.png", "road_festival_customized_gift.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;
}

}  // namespace
