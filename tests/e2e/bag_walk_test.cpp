// The road role's bag end to end, headless: the dev server's bag scenario answers the requests
// sent when the role enters, and a use through the developer console reaches it with the
// potion's serial; the answer lowers the stack and a second use within the cooldown sends nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::Count;
using e2e::PlayRoad;
using e2e::Quote;
using e2e::ReadAll;

TEST(BagWalk, TheBagArrivesAndAUseIsAnsweredOnceWithinTheCooldown) {
  test_support::TempDir dir;
  {
    std::ofstream script(dir.path() / "bag.txt");
    script << e2e::NewRoleSteps("bag_walker", "背包客") << "wait scene_main_role\n"
           << "wait-hidden layout_loading\n"
           << "on-fail the role's bag never arrived\n"
           << "wait-log [BagCtrl] bag list: 3 records\n"
           << "chat-line /cmd useitem 801\n"
           << "on-fail the potion's count did not fall to 4\n"
           << "wait-log [BagCtrl] count of item 801 now 4\n"
           // The potion's group cools for 3.3 s: this use is refused on the client.
           << "chat-line /cmd useitem 801\n"
           << "sleep 1\n";
  }
  const int code = PlayRoad(dir, "--headless --autopilot " + Quote(dir.path() / "bag.txt"));
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  for (const char* asked : {"CSGetBagListReq", "CSStorageListReq", "CSLimitTipReq", "CSUseNumberReq",
                            "CSReqNpcShopData", "CSPersonalAtFunctionRecordData", "CSWorldAtFunctionRecordData"})
    EXPECT_EQ(Count(server, std::string("\"msg\":\"") + asked + "\""), 1u) << asked << "\n" << server;
  EXPECT_EQ(Count(server, "\"msg\":\"CSUseItemReq\""), 1u) << server;
  const std::size_t use = server.find("\"msg\":\"CSUseItemReq\"");
  ASSERT_NE(use, std::string::npos);
  EXPECT_NE(server.find("series { date: 5 code: 1 }", use), std::string::npos) << server;
  EXPECT_NE(server.find("\"msg\":\"SCItemChangeNum\"", use), std::string::npos) << server;
}

// The same bag through its window: the grid shows the three records in 60 open cells, a double
// tap on the potion's cell uses it, and a second one within the cooldown sends nothing.
TEST(BagWalk, TheBagWindowUsesThePotionByDoubleTap) {
  test_support::TempDir dir;
  {
    std::ofstream script(dir.path() / "bag_window.txt");
    script << e2e::NewRoleSteps("bag_window_walker", "背包窗") << "wait scene_main_role\n"
           << "wait-hidden layout_loading\n"
           << "on-fail the role's bag never arrived\n"
           << "wait-log [BagCtrl] bag list: 3 records\n"
           << "on-fail the bag window did not open\n"
           << "open Bag\n"
           << "wait bag_grid_cell_0\n"
           << "on-fail the cell count is not 3 of 60\n"
           << "wait-text bagCellNumText 3/60\n"
           // The model files the weapon first: the potion is in cell 1.
           << "double-click bag_grid_cell_1\n"
           << "on-fail the potion's count did not fall to 4\n"
           << "wait-text bag_grid_cell_1/cell_count 4\n"
           << "double-click bag_grid_cell_1\n"
           << "sleep 1\n"
           << "close Bag\n";
  }
  const int code = PlayRoad(dir, "--headless --scenario tools/devserver/scenarios/bag_view.textproto --autopilot " +
                                     Quote(dir.path() / "bag_window.txt"));
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_EQ(Count(server, "\"msg\":\"CSUseItemReq\""), 1u) << server;
  const std::size_t use = server.find("\"msg\":\"CSUseItemReq\"");
  ASSERT_NE(use, std::string::npos);
  EXPECT_NE(server.find("series { date: 5 code: 1 }", use), std::string::npos) << server;
}

// The bag walk (tools/walks/bag.walk) in a window under Xvfb: the shop's buy button opens the
// purchase window, which is drawn.
TEST(BagWalk, WindowDrawsTheShopsPurchaseWindow) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  e2e::ExpectWindowWalk("bag", "CSUseItemReq", {"road_bag_npc_buy.png"});
}

}  // namespace
