// The operated ladders end to end (tools/walks/operate_ladders.walk): the open-day window lists
// the day-number spend act the server opened and claims its tier 2, the standard group's button
// shows its page, the week-day window of a Friday claims the daily recharge's first tier;
// headless and in a window under Xvfb.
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
  EXPECT_TRUE(ServerSaw(server, "CSOperateActivityReq", {"handle_type: 2", "act_id: 106"})) << server;
  EXPECT_TRUE(ServerSaw(server, "CSOperateActivityReq", {"handle_type: 4", "act_id: 106", "award_index: 2"}));
  EXPECT_TRUE(ServerSaw(server, "CSOperateActivityReq", {"handle_type: 4", "act_id: 14", "award_index: 1"}));
}

TEST(OperateLaddersWalk, HeadlessClaimsADayNumberTierAndADailyRecharge) {
  test_support::TempDir dir;
  ExpectWalked(dir, e2e::PlayWalk(dir, "operate_ladders"));
}

TEST(OperateLaddersWalk, WindowDrawsBothSetWindowsAndTheClaimedPage) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const std::filesystem::path shots = e2e::KeptScreenshot("road_operate_open_day.png").parent_path();
  const char* names[] = {"road_operate_open_day.png", "road_operate_day_num_spend.png", "road_operate_week_day.png"};
  for (const char* name : names) std::filesystem::remove(shots / name);
  ExpectWalked(dir, e2e::PlayWalk(dir, "operate_ladders", {.window = true, .shots = shots}));
  for (const char* name : names) EXPECT_TRUE(std::filesystem::exists(shots / name)) << name;
  EXPECT_TRUE(e2e::LabelledBoxes(ReadAll(dir.path() / "client.log")).empty()) << ReadAll(dir.path() / "client.log");
}

}  // namespace
