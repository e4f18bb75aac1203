// The target head end to end: the HUD scenario's boss 40002 is offered by the target list, a tap
// on its row selects it and the boss head shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::PlayRoad;
using e2e::Quote;
using e2e::ReadAll;

// Writes its own autopilot file and starts the client through PlayRoad, so the script has to begin
// with the new-role steps and the wait for scene one before it touches the HUD. It then opens the
// target list, waits for the boss's row, clicks it and waits for the head's layout before the
// picture. Both tests check the same log lines; the window one adds Xvfb and the picture's
// existence.
std::string TargetSteps(const std::string& account, const std::string& shot) {
  return e2e::NewRoleSteps(account, "目标") + e2e::kRoadRoleInSceneOne +
         "click target_icon\n"
         "wait target_row_40002\nclick target_row_40002\nwait mt_layout_monster\nsleep 0.3\nscreenshot " +
         shot + "\n";
}

void ExpectBossSelected(const std::string& client) {
  // The object id in this line ties the head to the boss that was tapped, which the script's wait
  // for the layout alone would not show.
  EXPECT_NE(client.find("MainuiHeadBar: boss head for object 40002"), std::string::npos) << client;
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
}

TEST(TargetWalk, HeadlessTheTargetListSelectsTheBoss) {
  test_support::TempDir dir;
  {
    // The inner block closes the stream, and so flushes the script to disk, before PlayRoad starts
    // the client that reads it.
    std::ofstream script(dir.path() / "target.txt");
    script << TargetSteps("e2e_target", (dir.path() / "hud_target.png").string());
  }
  const int code = PlayRoad(dir, "--headless --autopilot " + Quote(dir.path() / "target.txt"));
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectBossSelected(client);
}

TEST(TargetWalk, WindowShowsTheBossHead) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const auto shot = e2e::KeptScreenshot("hud_target.png");
  {
    std::ofstream script(dir.path() / "target.txt");
    script << TargetSteps("target_watcher", shot.string());
  }
  const int code = PlayRoad(dir, "--window --autopilot " + Quote(dir.path() / "target.txt"), e2e::UnderXvfb());
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectBossSelected(client);
  EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
}

}  // namespace
