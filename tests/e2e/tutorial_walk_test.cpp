// The tutorial's recycle guide end to end: task 28 starts guide 3, which frames the HUD's bag
// button, the bag's recycle button and the recycle prompt's go button in turn; the recycle NPC's
// service opens the recycle window, and guide 4 follows.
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

std::string TutorialSteps(const std::string& account, const std::string& shot) {
  std::string s = e2e::NewRoleSteps(account, "新手") +
                  "wait-log Scene: role 20001 in scene 1\nwait-hidden layout_loading\n"
                  "wait guide_mask_center\nsleep 0.3\nscreenshot " +
                  shot + "\n";
  for (int step = 1; step <= 3; ++step)
    s += "wait-log GuideCtrl: DoStep 3 " + std::to_string(step) + "\nclick guide_mask_center\n";
  s += "wait-log GuideCtrl: StartGuide 4\nclose Recycle\n";
  return s;
}

void ExpectGuideThreeThenFour(const test_support::TempDir& dir, const std::string& client) {
  EXPECT_NE(client.find("GuideCtrl: EndGuide 3"), std::string::npos) << client;
  EXPECT_NE(client.find("GuideCtrl: StartGuide 4"), std::string::npos) << client;
  EXPECT_EQ(client.find(" of guide 3"), std::string::npos) << "a step of guide 3 found no button\n" << client;
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_NE(server.find("CSCommonSwitchTransmitScene"), std::string::npos) << "the go button's teleport";
}

const std::string kScenario = "--scenario tools/devserver/scenarios/tutorial.textproto";

TEST(TutorialWalk, HeadlessGuideThreeLeadsFromTheBagButtonToTheRecycleWindow) {
  test_support::TempDir dir;
  {
    std::ofstream script(dir.path() / "tutorial.txt");
    script << TutorialSteps("e2e_tutorial", (dir.path() / "guide.png").string());
  }
  const int code = PlayRoad(dir, kScenario + " --headless --autopilot " + Quote(dir.path() / "tutorial.txt"));
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectGuideThreeThenFour(dir, client);
}

TEST(TutorialWalk, WindowShowsTheGuideMaskOnTheBagButton) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  test_support::TempDir dir;
  const auto shot = e2e::KeptScreenshot("guide.png");
  {
    std::ofstream script(dir.path() / "tutorial.txt");
    script << TutorialSteps("tutorial_watcher", shot.string());
  }
  const int code =
      PlayRoad(dir, kScenario + " --window --autopilot " + Quote(dir.path() / "tutorial.txt"), e2e::kUnderXvfb);
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectGuideThreeThenFour(dir, client);
  EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
}

}  // namespace
