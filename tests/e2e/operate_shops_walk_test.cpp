// The continuous recharges, a discount purchase and the add-up login end to end
// (tools/walks/operate_shops.walk): the continuous recharge shows day 3's need, the plan page's
// go-recharge opens the recharge shop, a discount good is bought through the quick-buy window,
// the week-day window lists the add-up login; headless and in a window under Xvfb.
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
  EXPECT_TRUE(ServerSaw(server, "CSOperateActivityReq", {"handle_type: 3", "act_id: 122"})) << server;
  EXPECT_TRUE(ServerSaw(server, "CSOperateActivityReq", {"handle_type: 4", "act_id: 116", "award_index: 2"}));
  EXPECT_TRUE(ServerSaw(server, "CSOperateActivityReq", {"handle_type: 3", "act_id: 110"}));
}

TEST(OperateShopsWalk, HeadlessFollowsTheRechargeDaysBuysAGoodAndListsTheLoginTiers) {
  test_support::TempDir dir;
  ExpectWalked(dir, e2e::PlayWalk(dir, "operate_shops"));
}

TEST(OperateShopsWalk, WindowDrawsTheRechargePageTheQuickBuyAndTheLoginPage) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const std::filesystem::path shots = e2e::KeptScreenshot("road_operate_conti_charge.png").parent_path();
  const char* names[] = {"road_operate_conti_charge.png", "road_operate_quick_buy.png", "road_operate_addup_login.png"};
  for (const char* name : names) std::filesystem::remove(shots / name);
  ExpectWalked(dir, e2e::PlayWalk(dir, "operate_shops", {.window = true, .shots = shots}));
  for (const char* name : names) EXPECT_TRUE(std::filesystem::exists(shots / name)) << name;
  EXPECT_TRUE(e2e::LabelledBoxes(ReadAll(dir.path() / "client.log")).empty()) << ReadAll(dir.path() / "client.log");
}

}  // namespace
