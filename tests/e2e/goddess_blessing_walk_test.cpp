// The goddess blessing end to end (tools/walks/goddess_blessing.walk): the HUD icon, the offer,
// the payment and the running count-down; headless and in a window under Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;
using e2e::ServerSaw;

// The fatal check leaves only this helper, not the test that called it: after a non-zero exit the
// log checks here are skipped, but the window test still goes on to look for its screenshots.
void ExpectWalked(const test_support::TempDir& dir, int code) {
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  EXPECT_NE(client.find("充值接口调用:"), std::string::npos);
  // The spaces on both sides make 30 stand alone, so 130 or 300 in the log would not count as the
  // price.
  EXPECT_NE(client.find(" 30 "), std::string::npos) << "the table's price";
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_TRUE(ServerSaw(server, "CSGoddessBlessingDataReq")) << server;
}

TEST(GoddessBlessingWalk, HeadlessBuysTheBlessingAndSeesItRun) {
  test_support::TempDir dir;
  ExpectWalked(dir, e2e::PlayWalk(dir, "goddess_blessing"));
}

TEST(GoddessBlessingWalk, WindowDrawsTheOfferAndTheRunningBlessing) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const std::filesystem::path shots = e2e::KeptScreenshot("road_goddess_blessing_offer.png").parent_path();
  // An old picture of the running blessing must not pass for one drawn by this walk.
  std::filesystem::remove(shots / "road_goddess_blessing_running.png");
  // The walk's screenshots go to the directory given as shots, the same one the loop below looks
  // in.
  ExpectWalked(dir, e2e::PlayWalk(dir, "goddess_blessing", {.window = true, .shots = shots}));
  for (const char* name : {"road_goddess_blessing_offer.png", "road_goddess_blessing_running.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / name)) << name;
  EXPECT_TRUE(e2e::LabelledBoxes(ReadAll(dir.path() / "client.log")).empty());
}

}  // namespace
