// The overlord road end to end (tools/walks/ba_fu_road.walk): the HUD team pane's icon opens the
// window on its gift-bag tab, a bag is fetched, another paid and fetched; headless and in a window
// under Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;
using e2e::ServerSaw;

// Both tests share these checks, so the headless run proves the same requests as the window run. A
// nonzero exit code ends the helper early, with the client log as the message.
void ExpectWalked(const test_support::TempDir& dir, int code) {
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_TRUE(ServerSaw(server, "CSBaFuGiftBagOpReq")) << server;
  // The payment call is looked for in the client's log, while the requests around it are looked
  // for in the server's.
  EXPECT_NE(client.find("充值接口调用:"), std::string::npos);
  // The spaces on both sides keep 68 from matching inside a longer number such as 168 or 680.
  EXPECT_NE(client.find(" 68 "), std::string::npos) << "the third bag's price";
  EXPECT_TRUE(ServerSaw(server, "CSBaFuExploreDrawReq", {"draw_type: 1"})) << server;
  EXPECT_TRUE(ServerSaw(server, "CSBaFuExploreGetAwardReq")) << server;
  EXPECT_TRUE(ServerSaw(server, "CSBaFuFreeShopBuyReq", {"giftbag_idx: 1"})) << server;
  EXPECT_TRUE(ServerSaw(server, "CSBaFuGodEquipBossEnterReq", {"boss_type: 1", "floor: 1"})) << server;
}

TEST(BaFuRoadWalk, HeadlessFetchesAndPaysTheGiftBags) {
  test_support::TempDir dir;
  ExpectWalked(dir, e2e::PlayWalk(dir, "ba_fu_road"));
}

TEST(BaFuRoadWalk, WindowDrawsTheGiftBagTabAndTheFreeShop) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const std::filesystem::path shots = e2e::KeptScreenshot("road_ba_fu_road.png").parent_path();
  const char* names[] = {"road_ba_fu_road.png",          "road_ba_fu_road_shop.png",
                         "road_ba_fu_road_explore.png",  "road_ba_fu_road_explore_reward.png",
                         "road_ba_fu_road_free_buy.png", "road_ba_fu_road_boss.png"};
  // Pictures kept from an earlier run would satisfy the exists checks below, so they are removed
  // before the walk starts.
  for (const char* name : names) std::filesystem::remove(shots / name);
  ExpectWalked(dir, e2e::PlayWalk(dir, "ba_fu_road", {.window = true, .shots = shots}));
  for (const char* name : names) EXPECT_TRUE(std::filesystem::exists(shots / name)) << name;
  // This is checked only in the window run, and on the client log of this same walk.
  EXPECT_TRUE(e2e::LabelledBoxes(ReadAll(dir.path() / "client.log")).empty());
}

}  // namespace
