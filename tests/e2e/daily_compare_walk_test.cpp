// The daily competition end to end (tools/walks/daily_compare.walk): the window's bands, a
// discount purchase, the direct-buy payment and its fetch; headless and in a window under Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;
using e2e::ServerSaw;

// Plays the walk in both modes and checks the purchase from both ends: the client's log must hold
// the payment call and the price, the server's the data and award requests. The window test then
// looks for two pictures and for an empty list of labelled boxes.
void ExpectWalked(const test_support::TempDir& dir, int code) {
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  EXPECT_NE(client.find("充值接口调用:"), std::string::npos);
  // The spaces on both sides keep longer numbers such as 130 or 300 from matching.
  EXPECT_NE(client.find(" 30 "), std::string::npos) << "the table's direct-buy price";
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_TRUE(ServerSaw(server, "CSDailyCompareDataReq")) << server;
  EXPECT_TRUE(ServerSaw(server, "CSDailyCompareGetAwardReq")) << server;
}

TEST(DailyCompareWalk, HeadlessBuysTheDiscountGiftAndPaysAndFetchesTheDirectGift) {
  test_support::TempDir dir;
  ExpectWalked(dir, e2e::PlayWalk(dir, "daily_compare"));
}

TEST(DailyCompareWalk, WindowDrawsTheCompetitionAndItsGiftPanel) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const std::filesystem::path shots = e2e::KeptScreenshot("road_daily_compare.png").parent_path();
  std::filesystem::remove(shots / "road_daily_compare_gift.png");
  // The walk runs to its end while the arguments are evaluated, so the checks below see finished
  // files.
  ExpectWalked(dir, e2e::PlayWalk(dir, "daily_compare", {.window = true, .shots = shots}));
  for (const char* name : {"road_daily_compare.png", "road_daily_compare_gift.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / name)) << name;
  // The client log is read again here because ExpectWalked keeps its copy to itself.
  EXPECT_TRUE(e2e::LabelledBoxes(ReadAll(dir.path() / "client.log")).empty());
}

}  // namespace
