// The stone-tomb dungeon end to end: the tomb's panel (FuBenShiMuSaoZhuView) after the entry,
// the placement and the wave start, the settlement (FubenRewardView) whose claim opens the sweep
// confirmation (FuBenShiMuSaoZhuSdView) and leaves the tomb, and the sweep that asks for the
// day's data again.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

// Plays one scripted pass through the tomb twice, headless and in a window, and judges it by the
// logs left behind. The step script and the scenario options go to PlayInFirstScene, which leaves
// client.log and devserver.log in the test's folder; the checks read them after the play has
// returned. HasLine wants the message name, the field and the inbound mark on the same log line,
// so a field logged with another message does not count. An empty field matches any inbound line
// of that message.
bool HasLine(const std::string& log, const std::string& msg, const std::string& field) {
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);)
    if (line.find("\"msg\":\"" + msg + "\"") != std::string::npos && line.find(field) != std::string::npos &&
        line.find("\"dir\":\"in\"") != std::string::npos)
      return true;
  return false;
}

// The script is a chain in which each click depends on the wait before it: the settlement's label
// must show before btn_claim is clicked, and btn_sd before the sweep. The on-fail lines name the
// stage that the following wait belongs to. The caller picks the folder, so the same steps serve
// both tests.
std::string StoneTombSteps(const std::filesystem::path& shots) {
  auto shot = [&](const char* name) { return "sleep 0.3\nscreenshot " + (shots / name).string() + "\n"; };
  return "on-fail the tomb scene showed no panel\n"
         "wait btn_key_palce\n" +
         shot("stone_tomb_panel.png") +
         "click btn_key_palce\n"
         "click btn_flush_monster\n"
         "on-fail the waves never settled\n"
         "wait lbl_get_exp\n" +
         shot("stone_tomb_settlement.png") +
         "click btn_claim\n"
         "on-fail the claim opened no sweep confirmation\n"
         "wait btn_sd\n"
         "on-fail leaving the tomb kept the settlement\n"
         "wait-hidden lbl_get_exp\n" +
         shot("stone_tomb_sweep.png") +
         "click btn_sd\n"
         "wait-log CSReqSaoDangSmSz\n"
         "on-fail the sweep was not answered\n"
         "wait-log recv SCSmszSweepResIss\n"
         "sleep 0.5\n"
         "click btn_cancel\n";
}

e2e::WalkOptions StoneTomb(bool window) {
  return {.scenario = "tools/devserver/scenarios/stone_tomb.textproto", .window = window};
}

void ExpectTheTombPlayed(const test_support::TempDir& dir, const std::string& client) {
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_TRUE(HasLine(server, "CSKeyPlacement", "")) << server;
  EXPECT_TRUE(HasLine(server, "CSGetFubenReward", "reward_pos: 1")) << server;
  // At least two rather than exactly two: a single request would mean the sweep did not ask again,
  // while further ones are allowed.
  EXPECT_GE(e2e::Count(server, "\"msg\":\"CSSmszDayTime\""), 2u) << "the sweep asks for the day again\n" << server;
}

TEST(StoneTombWalk, HeadlessSettlesClaimsAndSweeps) {
  test_support::TempDir dir;
  const int code = e2e::PlayInFirstScene(dir, "e2e_stone_tomb", "石墓客", StoneTombSteps(dir.path()), StoneTomb(false));
  const std::string client = ReadAll(dir.path() / "client.log");
  // A failed walk stops the test here with both logs printed, before the log checks can add
  // failures that only follow from it.
  ASSERT_EQ(code, 0) << client << ReadAll(dir.path() / "devserver.log");
  ExpectTheTombPlayed(dir, client);
}

TEST(StoneTombWalk, WindowShowsThePanelTheSettlementAndTheSweep) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  // Only the folder of the kept path is used; StoneTombSteps adds the three file names itself.
  const std::filesystem::path shots = e2e::KeptScreenshot("stone_tomb_panel.png").parent_path();
  const int code = e2e::PlayInFirstScene(dir, "e2e_stone_tomb", "石墓客", StoneTombSteps(shots), StoneTomb(true));
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client << ReadAll(dir.path() / "devserver.log");
  ExpectTheTombPlayed(dir, client);
  // These names must stay equal to the ones in StoneTombSteps, or the check looks for pictures
  // that the walk does not write.
  for (const char* name : {"stone_tomb_panel.png", "stone_tomb_settlement.png", "stone_tomb_sweep.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / name)) << name;
}

}  // namespace
