// The charge welfare end to end (tools/walks/charge_welfare.walk): the 648 gift's payment and
// claim, the charge-day award opened from the invitation tip, and the daily limited charge's
// claim; headless and in a window under Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;
using e2e::ServerSaw;

// Both tests play the charge_welfare walk and pass its exit code to ExpectWalked, which requires a
// finished script, a payment call in the client's log and three claims in the server's. The claims
// are looked up one by one, so their order is not checked. The window run also checks the pictures
// and the client's log for labelled boxes.
void ExpectWalked(const test_support::TempDir& dir, int code) {
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  EXPECT_NE(client.find("充值接口调用:"), std::string::npos);
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_TRUE(ServerSaw(server, "CSGte648GiftStateReq", {"type: 1"})) << server;
  EXPECT_TRUE(ServerSaw(server, "CSGetChargeAwardGift", {"index: 3"})) << server;
  EXPECT_TRUE(ServerSaw(server, "CSOpSerLimitDailyChargeFetchAwarReq", {"index: 1"})) << server;
}

TEST(ChargeWelfareWalk, HeadlessPaysAndClaimsThe648GiftTheChargeDayAwardAndTheDailyCharge) {
  test_support::TempDir dir;
  ExpectWalked(dir, e2e::PlayWalk(dir, "charge_welfare"));
}

TEST(ChargeWelfareWalk, WindowDrawsThe648PageTheChargeDaysAndTheDailyCharge) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  // PlayWalk takes a folder for its pictures, while KeptScreenshot gives the path of one file,
  // hence the parent.
  const std::filesystem::path shots = e2e::KeptScreenshot("road_welfare_648.png").parent_path();
  // A picture left by an earlier run would satisfy the existence check below even if this run drew
  // none. Removing a file that is not there is no error.
  for (const char* name : {"road_welfare_charge_days.png", "road_welfare_every_day.png"})
    std::filesystem::remove(shots / name);
  ExpectWalked(dir, e2e::PlayWalk(dir, "charge_welfare", {.window = true, .shots = shots}));
  for (const char* name : {"road_welfare_648.png", "road_welfare_charge_days.png", "road_welfare_every_day.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / name)) << name;
  EXPECT_TRUE(e2e::LabelledBoxes(ReadAll(dir.path() / "client.log")).empty());
}

}  // namespace
