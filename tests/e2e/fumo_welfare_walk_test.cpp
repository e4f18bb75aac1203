// The bounty quest and guild welfare end to end: the opening request at level 150, a turn taken,
// a gift bag bought and the shop at its discount; in a window also the finish tips of a turn
// finished at once and the privilege tab: tools/walks/fumo_welfare.walk.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

// The finish tips of a turn finished at once, and the privilege tab.
std::string TipsAndPrivilegeSteps() {
  std::string s = "open FumoTask\nwait liji_finish_btn\nclick liji_finish_btn\n";
  s += "on-fail the finished turn popped no tips\nwait rich_tips_1\n";
  s += "sleep 0.3\nscreenshot ${SHOTS}/road_fumo_tips.png\n";
  s += "close FumoTips\nclose FumoTask\n";
  s += "open GuildWelfareView 2\non-fail the privilege tab shows no personal award\nwait btn_2\n";
  s += "sleep 0.3\nscreenshot ${SHOTS}/road_welfare_privilege.png\n";
  s += "close GuildWelfareView\n";
  return s;
}

void ExpectTheOperations(const test_support::TempDir& dir, const std::string& client) {
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  for (const char* msg : {"CSFumoOperateReq", "CSGuildGroupBuyGiftOpReq"})
    EXPECT_NE(server.find(std::string("\"msg\":\"") + msg + "\""), std::string::npos) << msg << "\n" << server;
  // The opening request names the quest; the taken turn follows.
  EXPECT_NE(server.find("op_type: 1 task_id: 6001"), std::string::npos) << server;
  EXPECT_NE(server.find("op_type: 3 task_id: 6001"), std::string::npos) << server;
}

TEST(FumoWelfareWalk, HeadlessTakesATurnAndBuysAGiftBag) {
  test_support::TempDir dir;
  const int code = e2e::PlayWalk(dir, "fumo_welfare");
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectTheOperations(dir, client);
}

TEST(FumoWelfareWalk, WindowDrawsTheBountyWindowTheWelfareTabsAndTheTips) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const std::filesystem::path shots = e2e::KeptScreenshot("road_fumo.png").parent_path();
  const int code = e2e::PlayWalk(dir, e2e::WalkWithSteps(dir, "fumo_welfare", TipsAndPrivilegeSteps()),
                                 {.window = true, .shots = shots});
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectTheOperations(dir, client);
  for (const char* name : {"road_fumo.png", "road_welfare_group_buy.png", "road_welfare_shop.png", "road_fumo_tips.png",
                           "road_welfare_privilege.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / name)) << name;
}

}  // namespace
