// The invest plan end to end (tools/walks/investplan.walk): the charge-welfare icon, the invest
// tab's rows and a day award's fetch; headless and in a window under Xvfb.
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
  EXPECT_TRUE(ServerSaw(server, "CSGetInvestPlanGiftReq", {"type: 1", "index: 1"})) << server;
}

TEST(InvestPlanWalk, HeadlessFetchesTheFirstDay) {
  test_support::TempDir dir;
  ExpectWalked(dir, e2e::PlayWalk(dir, "investplan"));
}

TEST(InvestPlanWalk, WindowDrawsThePlansRows) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const std::filesystem::path shot = e2e::KeptScreenshot("road_investplan_rows.png");
  ExpectWalked(dir, e2e::PlayWalk(dir, "investplan", {.window = true, .shots = shot.parent_path()}));
  EXPECT_TRUE(std::filesystem::exists(shot));
  EXPECT_TRUE(e2e::LabelledBoxes(ReadAll(dir.path() / "client.log")).empty());
}

}  // namespace
