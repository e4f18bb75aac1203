// A new role joins "龙腾" as its leader (guild_activity.textproto) and walks the guild's practice
// and activity pages: the information page's own post, a practice slot raised,
// the book pane, the task with its contribution ranking and the boss cards.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

// Full paths of the pictures, written as they are into the script.
struct Shots {
  // Both tests fill these by position, so changing the order here without changing it there would
  // swap pictures without a compile error.
  std::string info, practice, book, task, boss;
};

// Joining comes first because the later pages belong to a guild the new role is not yet in.
// Raising the slot is checked in two stages: CSEqpForgeDataReq in the log shows that the click
// sent its request, and practice_up_effect that the client played the result. The book pane is
// closed again before the walk moves to the activity page. Opening the boss ends with the request
// in the log; no answer is awaited.
std::string PagesSteps(const Shots& s) {
  return "open Guild\n"
         "wait btn_join_req\n"
         "click btn_join_req\n"
         "on-fail the accepted application did not turn the window to the information page\n"
         "wait-text lbl_guild_name 龙腾\n"
         "on-fail the information page shows no own post\n"
         "wait-text txt_my_position 会长\n"
         "sleep 0.3\nscreenshot " +
         s.info +
         "\n"
         "open Guild guild_practice\n"
         "on-fail the practice page lists no practice types\n"
         "wait practice_type_list/icon_practice_1\n"
         "click practice_type_list/icon_practice_1\n"
         "click btn_up_practice\n"
         "wait-log CSEqpForgeDataReq\n"
         "on-fail the raised slot played no level-up effect\n"
         "wait practice_up_effect\n"
         "sleep 0.3\nscreenshot " +
         s.practice +
         "\n"
         "click layout_practice_book\n"
         "on-fail the book button opened no book pane\n"
         "wait btn_close_book_pane\n"
         "sleep 0.3\nscreenshot " +
         s.book +
         "\n"
         "click btn_close_book_pane\n"
         "open Guild guild_activity\n"
         "on-fail the activity page shows no task\n"
         "wait guild_task_list/txt_guild_task\n"
         "on-fail the contribution ranking did not arrive\n"
         "wait-text txt_contribution_name s1.甲\n"
         "sleep 0.3\nscreenshot " +
         s.task +
         "\n"
         "click activity_tabbar/toggle_2\n"
         "on-fail the boss tab shows no cards or no open button for the leader\n"
         "wait guild_boss_list/img_boss_bg\n"
         "wait openActivityBossBtn\n"
         "sleep 0.3\nscreenshot " +
         s.boss +
         "\n"
         "click openActivityBossBtn\n"
         "wait-log CSOpenGuildBoss\n"
         "close Guild\n";
}

// The same guild scenario serves both tests; only the flag for the window changes, and the other
// options stay at their defaults.
e2e::WalkOptions Options(bool window) {
  e2e::WalkOptions options;
  options.scenario = "tools/devserver/scenarios/guild_activity.textproto";
  options.window = window;
  return options;
}

TEST(GuildActivityWalk, HeadlessALeaderRaisesAPracticeSlotAndOpensABoss) {
  test_support::TempDir dir;
  // Turns a bare file name into a path in the temporary directory; it holds dir by reference, so
  // it must not outlive the test body.
  auto p = [&](const char* name) { return (dir.path() / name).string(); };
  // The order follows the fields of Shots: info, practice, book, task, boss.
  const Shots shots{p("info.png"), p("practice.png"), p("book.png"), p("task.png"), p("boss.png")};
  const int code = e2e::PlayInFirstScene(dir, "e2e_guild_activity", "修炼者", PagesSteps(shots), Options(false));
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  // Beyond the exit code, the log must also show that the script came to its end.
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
}

TEST(GuildActivityWalk, WindowShowsThePracticeAndActivityPages) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  // Each picture has a kept path of its own, again in field order. The names differ from the
  // headless ones, which can be short because they stand alone in a temporary directory.
  const Shots shots{
      e2e::KeptScreenshot("guild_leader_info.png").string(), e2e::KeptScreenshot("guild_practice.png").string(),
      e2e::KeptScreenshot("guild_practice_book.png").string(), e2e::KeptScreenshot("guild_activity_task.png").string(),
      e2e::KeptScreenshot("guild_activity_boss.png").string()};
  const int code = e2e::PlayInFirstScene(dir, "guild_activity_walker", "修炼行者", PagesSteps(shots), Options(true));
  // The client's log is read before the exit code is checked, so that a failure can print it.
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  // The paths come from the same struct the script was built from, so a renamed picture needs
  // changing in one place only.
  for (const std::string& shot : {shots.info, shots.practice, shots.book, shots.task, shots.boss})
    EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
}

}  // namespace
