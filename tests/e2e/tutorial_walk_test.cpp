// The tutorial's recycle guide end to end: task 28 starts guide 3, which frames the HUD's bag
// button, the bag's recycle button and the recycle prompt's go button in turn; the recycle NPC's
// service opens the recycle window, and guide 4 follows.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

// Builds a script that follows guide 3 step by step and plays it headless and in a window with the
// same options and checks. The mask has the same name at every step, so each click first waits for
// that step's log line; without it a click could land on the previous step's mask. Step 2, for
// example, gives \"wait-log GuideCtrl: DoStep 3 2\" and then the click. The picture is taken
// before the first click, while the mask is still on the first button.
std::string TutorialSteps(const std::string& shot) {
  std::string s = "wait guide_mask_center\nsleep 0.3\nscreenshot " + shot + "\n";
  for (int step = 1; step <= 3; ++step)
    s += "wait-log GuideCtrl: DoStep 3 " + std::to_string(step) + "\nclick guide_mask_center\n";
  s += "wait-log GuideCtrl: StartGuide 4\nclose Recycle\n";
  return s;
}

void ExpectGuideThreeThenFour(const test_support::TempDir& dir, const std::string& client) {
  EXPECT_NE(client.find("GuideCtrl: EndGuide 3"), std::string::npos) << client;
  EXPECT_NE(client.find("GuideCtrl: StartGuide 4"), std::string::npos) << client;
  // This one must be absent: npos is the passing result, unlike in the checks around it.
  EXPECT_EQ(client.find(" of guide 3"), std::string::npos) << "a step of guide 3 found no button\n" << client;
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_NE(server.find("CSCommonSwitchTransmitScene"), std::string::npos) << "the go button's teleport";
}

// Sets the entered steps to the scene-one wait instead of leaving that field at its default, so
// the tutorial's script starts from there.
e2e::WalkOptions Tutorial(bool window) {
  return {.scenario = "tools/devserver/scenarios/tutorial.textproto",
          .window = window,
          .entered = e2e::kRoadRoleInSceneOne};
}

TEST(TutorialWalk, HeadlessGuideThreeLeadsFromTheBagButtonToTheRecycleWindow) {
  test_support::TempDir dir;
  const int code = e2e::PlayInFirstScene(dir, "e2e_tutorial", "新手",
                                         TutorialSteps((dir.path() / "guide.png").string()), Tutorial(false));
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectGuideThreeThenFour(dir, client);
}

TEST(TutorialWalk, WindowShowsTheGuideMaskOnTheBagButton) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const auto shot = e2e::KeptScreenshot("guide.png");
  const int code = e2e::PlayInFirstScene(dir, "tutorial_watcher", "新手", TutorialSteps(shot.string()), Tutorial(true));
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectGuideThreeThenFour(dir, client);
  EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
}

}  // namespace
