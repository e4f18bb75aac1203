// The operated pages end to end (tools/walks/operate_pages.walk): a race tier, a standard tier
// and a pretty good are claimed or bought in the open-day window, the money tree prays once and
// the wish well wishes, the legendary reputation's personal tier is claimed, the ranking and the
// highest explore are shown, a super group tier not
// yet reached previews its awards; in the week-day window a
// goods is exchanged, the spend-score shop's last copy bought and a group order joined; the check
// window opens; headless and in a window under Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;
using e2e::ServerSaw;

void ExpectWalked(const test_support::TempDir& dir, int code) {
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_TRUE(ServerSaw(server, "CSOperateActivityReq", {"handle_type: 4", "act_id: 3", "award_index: 1"})) << server;
  EXPECT_TRUE(ServerSaw(server, "CSOperateActivityReq", {"handle_type: 4", "act_id: 30", "award_index: 1"}));
  EXPECT_TRUE(
      ServerSaw(server, "CSOperateActivityReq", {"handle_type: 4", "act_id: 134", "award_index: 1", "oper_type: 2"}));
  EXPECT_TRUE(ServerSaw(server, "CSOperateActivityReq",
                        {"handle_type: 4", "act_id: 52", "award_index: 1", "oper_type: 1", "oper_time: 1"}));
  EXPECT_TRUE(ServerSaw(server, "CSOperateActivityReq", {"handle_type: 4", "act_id: 104", "award_index: 2"}));
  EXPECT_TRUE(ServerSaw(server, "CSOperateActivityReq",
                        {"handle_type: 4", "act_id: 111", "award_index: 1", "oper_type: 1", "oper_time: 1"}));
  EXPECT_TRUE(ServerSaw(server, "CSOperateActivityReq", {"handle_type: 4", "act_id: 109", "award_index: 1"}));
  EXPECT_TRUE(ServerSaw(server, "CSOperateActivityReq", {"handle_type: 4", "act_id: 27", "award_index: 1"}));
  EXPECT_TRUE(ServerSaw(server, "CSOperateActivityReq",
                        {"handle_type: 4", "act_id: 29", "award_index: 1", "oper_type: 3", "dindan_id: 7001"}));
}

TEST(OperatePagesWalk, HeadlessClaimsExchangesAndBuysOnTheOperatedPages) {
  test_support::TempDir dir;
  ExpectWalked(dir, e2e::PlayWalk(dir, "operate_pages"));
}

TEST(OperatePagesWalk, WindowDrawsEveryPageItOpensAndTheCheckWindow) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const std::filesystem::path shots = e2e::KeptScreenshot("road_operate_race.png").parent_path();
  const char* names[] = {"road_operate_race.png",
                         "road_operate_recharge_rank.png",
                         "road_operate_god_weapon.png",
                         "road_operate_highest_explore.png",
                         "road_operate_pretty_gift_bag.png",
                         "road_operate_super_group.png",
                         "road_operate_award_preview.png",
                         "road_operate_ten_time_give.png",
                         "road_operate_spend_score.png",
                         "road_operate_exch_check.png",
                         "road_operate_pray_tree.png",
                         "road_operate_pray_result.png",
                         "road_operate_wish_well.png",
                         "road_operate_legendry.png",
                         "road_operate_pindan.png"};
  for (const char* name : names) std::filesystem::remove(shots / name);
  ExpectWalked(dir, e2e::PlayWalk(dir, "operate_pages", {.window = true, .shots = shots}));
  for (const char* name : names) EXPECT_TRUE(std::filesystem::exists(shots / name)) << name;
  EXPECT_TRUE(e2e::LabelledBoxes(ReadAll(dir.path() / "client.log")).empty()) << ReadAll(dir.path() / "client.log");
}

}  // namespace
