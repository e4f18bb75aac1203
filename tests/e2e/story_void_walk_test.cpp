// A story scene and the void trial end to end: the story's skill prompt, whose use takes the role
// into the trial, the trial's offer (FuBenXuKongShiLianView) bought after its confirmation, and
// the floor ranking (XuKongRankingView) with the role's own floor.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

// Drives the story and the trial with one autopilot script, run headless and then in a window, and
// confirms from the logs that the client's requests reached the dev server. The script gates each
// click on a widget or log line, so a stage that does not appear ends the walk with its own
// on-fail text. Both tests share the scenario options and the final log check, and differ in the
// account's screenshot folder and the window flag. The window test also requires the picture
// files.
std::string StoryVoidSteps(const std::filesystem::path& shots) {
  auto shot = [&](const char* name) { return "sleep 0.3\nscreenshot " + (shots / name).string() + "\n"; };
  return "on-fail the story offered no skill\n"
         "wait skill_icon\n" +
         shot("story_skill.png") +
         "click skill_icon\n"
         "on-fail the void trial showed no offer\n"
         "wait btn_buy_item\n" +
         shot("void_offer.png") +
         "click btn_buy_item\n"
         "wait btn_alert_ok\n"
         "click btn_alert_ok\n"
         "wait-log CSBuyItemFromStore\n"
         "click btn_xukong_ranking\n"
         "on-fail the floor ranking showed no own floor\n"
         "wait-text txt_my_jifen 12\n" +
         shot("void_ranking.png");
}

// Only the scenario and the window flag are set; the other WalkOptions fields keep their defaults.
e2e::WalkOptions StoryVoid(bool window) {
  return {.scenario = "tools/devserver/scenarios/story_void.textproto", .window = window};
}

// Needs the finished run's folder, since it reads devserver.log from there. The checks are
// EXPECTs, so one run reports each missing request.
void ExpectTheStoryAndTrialPlayed(const test_support::TempDir& dir, const std::string& client) {
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  // The closing quote belongs to the search text, so a longer message name that merely begins with
  // one of these does not match. The order of the three is not checked here; the script's own
  // waits impose it.
  for (const char* msg : {"CSUseSkillReq", "CSBuyItemFromStore", "CSFubenRankingReq"})
    EXPECT_NE(server.find(std::string("\"msg\":\"") + msg + "\""), std::string::npos) << msg << "\n" << server;
}

TEST(StoryVoidWalk, HeadlessUsesTheSkillBuysTheOfferAndReadsTheRanking) {
  test_support::TempDir dir;
  const int code = e2e::PlayInFirstScene(dir, "e2e_story_void", "虚空客", StoryVoidSteps(dir.path()), StoryVoid(false));
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client << ReadAll(dir.path() / "devserver.log");
  ExpectTheStoryAndTrialPlayed(dir, client);
}

TEST(StoryVoidWalk, WindowShowsThePromptTheOfferAndTheRanking) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const std::filesystem::path shots = e2e::KeptScreenshot("story_skill.png").parent_path();
  const int code = e2e::PlayInFirstScene(dir, "e2e_story_void", "虚空客", StoryVoidSteps(shots), StoryVoid(true));
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client << ReadAll(dir.path() / "devserver.log");
  ExpectTheStoryAndTrialPlayed(dir, client);
  // The list repeats the names given to shot() in StoryVoidSteps and must change along with them.
  for (const char* name : {"story_skill.png", "void_offer.png", "void_ranking.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / name)) << name;
}

}  // namespace
