// A story scene end to end: 3 s after entry the story scenario hands the role task 45, story 1
// plays its letterboxed dialog, and the skip button ends it.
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

const std::string kScenario = "tools/devserver/scenarios/story.textproto";

std::string StorySteps(const std::string& account, const std::string& shot) {
  return e2e::NewRoleSteps(account, "说书") +
         "wait scene_main_role\nwait-hidden layout_loading\n"
         "on-fail task 45 played no story\nwait story_dialog\nsleep 0.3\nscreenshot " +
         shot +
         "\n"
         "click story_skip\n"
         "on-fail the skip button did not end the story\nwait-log Story: end 1\n";
}

void ExpectStoryPlayedOnce(const std::string& client) {
  EXPECT_NE(client.find("Story: start 1"), std::string::npos) << client;
  EXPECT_EQ(client.find("Story: start 1"), client.rfind("Story: start 1")) << client;
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
}

TEST(StoryWalk, HeadlessTaskFortyFivePlaysStoryOneAndSkipEndsIt) {
  test_support::TempDir dir;
  {
    std::ofstream script(dir.path() / "story.txt");
    script << StorySteps("e2e_story", (dir.path() / "story.png").string());
  }
  const int code =
      PlayRoad(dir, "--headless --scenario " + kScenario + " --autopilot " + Quote(dir.path() / "story.txt"));
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectStoryPlayedOnce(client);
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_NE(server.find("SCTaskChange"), std::string::npos) << server;
}

TEST(StoryWalk, WindowShowsTheStoryDialog) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  test_support::TempDir dir;
  const auto shot = e2e::KeptScreenshot("story.png");
  {
    std::ofstream script(dir.path() / "story.txt");
    script << StorySteps("story_watcher", shot.string());
  }
  const int code = PlayRoad(dir, "--window --scenario " + kScenario + " --autopilot " + Quote(dir.path() / "story.txt"),
                            e2e::kUnderXvfb);
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectStoryPlayedOnce(client);
  EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
}

}  // namespace
