// The first charge and the recharge shop end to end (tools/walks/charge.walk): the first-charge
// window opening by itself after the login, its payment and claim, the shop's payment and query,
// the free first charge's claim; the advert a rise to level 80 pops; headless and in a window
// under Xvfb.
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
  EXPECT_NE(client.find("充值接口调用:"), std::string::npos);
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_TRUE(ServerSaw(server, "CSGetFirstChargeReward", {"type: 1"})) << server;
  EXPECT_TRUE(ServerSaw(server, "CSNewFirstChargeReq", {"index: 1"})) << server;
  EXPECT_EQ(e2e::Count(server, "\"msg\":\"CSInquireCanExtractIngot\""), 2u) << "at login and from the query button";
  EXPECT_GE(e2e::Count(server, "\"msg\":\"CSNewFirstChargeReq\""), 3u) << "login, opening, claim";
  EXPECT_TRUE(ServerSaw(server, "CSGetChargePlafromReq")) << server;
}

TEST(ChargeWalk, HeadlessOpensPaysAndClaims) {
  test_support::TempDir dir;
  ExpectWalked(dir, e2e::PlayWalk(dir, "charge"));
}

TEST(ChargeWalk, WindowDrawsTheFirstChargeWindowTheShopAndTheFreeFirstCharge) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const std::filesystem::path shots = e2e::KeptScreenshot("road_charge_first.png").parent_path();
  for (const char* name : {"road_charge_shop.png", "road_free_charge.png"}) std::filesystem::remove(shots / name);
  ExpectWalked(dir, e2e::PlayWalk(dir, "charge", {.window = true, .shots = shots}));
  for (const char* name : {"road_charge_first.png", "road_charge_shop.png", "road_free_charge.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / name)) << name;
  EXPECT_TRUE(e2e::LabelledBoxes(ReadAll(dir.path() / "client.log")).empty());
}

// tools/walks/charge_adverts.walk: the rise to level 80 pops the advert, which leads to the
// first-charge window.
TEST(ChargeAdvertsWalk, HeadlessTheLevelRisePopsTheAdvertThatLeadsToTheFirstCharge) {
  test_support::TempDir dir;
  e2e::ExpectWalkedAndSent(dir, e2e::PlayWalk(dir, "charge_adverts"), "CSGmCommand");
}

TEST(ChargeAdvertsWalk, WindowDrawsTheAdvert) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  e2e::ExpectWindowWalk("charge_adverts", "CSGmCommand", {"road_charge_adverts.png"});
}

}  // namespace
