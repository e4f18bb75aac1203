// A story scene end to end: 3 s after entry the story scenario hands the role task 45, story 1
// plays its letterboxed dialog, and the skip button ends it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

// Runs the story scenario headless and in a window, with a script that waits for the dialog, takes
// a picture, skips and waits for the end line in the log. Both tests hand this scenario path to
// PlayInFirstScene and then pass the client's log to the same check. The headless one also looks
// for the task change in the server's log, the window one for the picture.
const std::string kScenario = "tools/devserver/scenarios/story.textproto";

std::string StorySteps(const std::string& shot) {
  return "on-fail task 45 played no story\nwait story_dialog\nsleep 0.3\nscreenshot " + shot +
         "\n"
         "click story_skip\n"
         "on-fail the skip button did not end the story\nwait-log Story: end 1\n";
}

void ExpectStoryPlayedOnce(const std::string& client) {
  EXPECT_NE(client.find("Story: start 1"), std::string::npos) << client;
  // Equal first and last positions mean a single start. Both would also be equal at npos if the
  // line were missing, which is why the check above comes first. The text is a prefix too: a later
  // \"Story: start 12\" would move the last position and fail this.
  EXPECT_EQ(client.find("Story: start 1"), client.rfind("Story: start 1")) << client;
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
}

TEST(StoryWalk, HeadlessTaskFortyFivePlaysStoryOneAndSkipEndsIt) {
  test_support::TempDir dir;
  const int code = e2e::PlayInFirstScene(dir, "e2e_story", "说书", StorySteps((dir.path() / "story.png").string()),
                                         {.scenario = kScenario});
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectStoryPlayedOnce(client);
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_NE(server.find("SCTaskChange"), std::string::npos) << server;
}

TEST(StoryWalk, WindowShowsTheStoryDialog) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const auto shot = e2e::KeptScreenshot("story.png");
  const int code = e2e::PlayInFirstScene(dir, "e2e_story", "说书", StorySteps(shot.string()),
                                         {.scenario = kScenario, .window = true});
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  ExpectStoryPlayedOnce(client);
  EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
}

}  // namespace
