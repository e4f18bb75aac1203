// The merge celebration end to end (tools/walks/combine_server.walk), headless and in a window under Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;
using e2e::ServerSaw;

// Runs the same walk in two modes and takes the evidence from the logs: the client's must show the
// script reaching its end, the dev server's the requests made on the way. The window mode also
// needs a full set of freshly drawn pictures and no entry from LabelledBoxes.
void ExpectWalked(const test_support::TempDir& dir, int code) {
  const std::string client = ReadAll(dir.path() / "client.log");
  // A failed ASSERT returns from this helper but not from the test that called it, so the window
  // test still reports its missing pictures afterwards.
  ASSERT_EQ(code, 0) << client;
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_TRUE(ServerSaw(server, "CSCombineLoginP1", {"type: 2", "index: 3"})) << server;
  // No fields are given here, so the message name is all this check asks for.
  EXPECT_TRUE(ServerSaw(server, "CSCombineChargeP2Req")) << server;
  EXPECT_TRUE(ServerSaw(server, "CSShopCommonBuy", {"shopId: 1", "shopIDX: 1", "num: 1"})) << server;
  EXPECT_TRUE(ServerSaw(server, "CSCombineGuildP8Get")) << server;
  EXPECT_TRUE(ServerSaw(server, "CSCommonGetMyRankData", {"type: 13"})) << server;
}

TEST(CombineServerWalk, HeadlessFollowsThePopUpAndFetchesALateGift) {
  test_support::TempDir dir;
  ExpectWalked(dir, e2e::PlayWalk(dir, "combine_server"));
}

TEST(CombineServerWalk, WindowDrawsThePopUpAndTheRechargeAndLoginTabs) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  // The file name merely locates the kept screenshots' directory; the walk receives that directory
  // and the names below are resolved against it.
  const std::filesystem::path shots = e2e::KeptScreenshot("road_combine_server_pop.png").parent_path();
  const char* names[] = {
      "road_combine_server_pop.png",           "road_combine_server_charge.png",      "road_combine_server_login.png",
      "road_combine_server_recharge_link.png", "road_combine_server_charge_rank.png", "road_combine_server_shop.png",
      "road_combine_server_quick_buy.png",     "road_combine_server_dream.png",       "road_combine_server_siege.png",
      "road_combine_server_boss.png",          "road_combine_server_red_packets.png", "road_combine_server_honour.png"};
  // Clearing the old pictures first ties the exists checks to this run.
  for (const char* name : names) std::filesystem::remove(shots / name);
  ExpectWalked(dir, e2e::PlayWalk(dir, "combine_server", {.window = true, .shots = shots}));
  for (const char* name : names) EXPECT_TRUE(std::filesystem::exists(shots / name)) << name;
  EXPECT_TRUE(e2e::LabelledBoxes(ReadAll(dir.path() / "client.log")).empty());
}

}  // namespace
