// The kill record's invitation, list and claim, then the named boss windows opened one by one
// (the soul, the palace and the welkin pop-up the server opens). Headless and under Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

// Two tests play the same script, once headless and once in a window, and the window run also
// checks that the pictures exist. Shots carries the four picture paths into Steps, which writes
// them into the script. PlayInFirstScene runs it, and ExpectWalked judges the exit code and the
// logs left in the temporary directory. The run is an argument of ExpectWalked, so it has ended
// before the logs are read.
struct Shots {
  std::string record, soul, palace, welkin;
};

// An on-fail line gives the reason reported when the wait after it fails, so the message about the
// stamp stands after wait-log, next to the wait it explains. Each picture path is the rest of a
// screenshot line and needs the newline that follows it.
std::string Steps(const Shots& s) {
  return "chat-line 击杀记录\n"
         "on-fail the kill-record invitation never showed\n"
         "wait tip_icon_41\n"
         "click tip_icon_41\n"
         "on-fail the daily kill list never showed its first task\n"
         "wait task_list_1_1\n"
         "click task_list_1_1/btn_fetch\n"
         "wait-log CSKillBossRecordGetReward\n"
         "on-fail the claimed task was not stamped\n"
         "wait task_list_1_1/img_state\n"
         "sleep 0.3\n"
         "screenshot " +
         s.record +
         "\n"
         "close KillBossRecordView\n"
         "open BossShouHunView\n"
         "on-fail the soul window never showed its slots\n"
         "wait shouhun_cell_1\n"
         "sleep 0.3\n"
         "screenshot " +
         s.soul +
         "\n"
         "close BossShouHunView\n"
         "open HuanMieMoGongView\n"
         "on-fail the palace never showed its refreshed card\n"
         "wait-text palace_card_2/djs 已刷新\n"
         "sleep 0.3\n"
         "screenshot " +
         s.palace +
         "\n"
         "close HuanMieMoGongView\n"
         "chat-line 天宫奖励\n"
         "on-fail the server's welkin pop-up never opened\n"
         "wait wekin_cell_1\n"
         "sleep 0.3\n"
         "screenshot " +
         s.welkin +
         "\n"
         "close Welkin\n";
}

// ASSERT_EQ leaves only this helper, not the calling test, so the window test still looks for its
// pictures after a failed run.
void ExpectWalked(const test_support::TempDir& dir, int code) {
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_NE(server.find("CSKillBossRecordGetReward"), std::string::npos);
  // The script waits for the claim but not for this request, so it is proved here alone.
  EXPECT_NE(server.find("CSReqMeiHunMoGongInfo"), std::string::npos);
}

e2e::WalkOptions Options(bool window) {
  e2e::WalkOptions o;
  o.scenario = "tools/devserver/scenarios/kill_boss_record.textproto";
  o.window = window;
  return o;
}

TEST(BossNamedWindowsWalk, HeadlessClaimsAKillTaskAndOpensTheNamedWindows) {
  test_support::TempDir dir;
  const auto p = [&](const char* n) { return (dir.path() / n).string(); };
  // The fields are filled by position and are all strings: two swapped paths would still compile
  // and save one window under another's name.
  const Shots shots{p("kill_record.png"), p("boss_soul.png"), p("palace.png"), p("welkin.png")};
  ExpectWalked(dir, e2e::PlayInFirstScene(dir, "kbr_walker", "击杀者", Steps(shots), Options(false)));
}

TEST(BossNamedWindowsWalk, WindowDrawsEachNamedWindow) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const Shots shots{e2e::KeptScreenshot("kill_record.png").string(), e2e::KeptScreenshot("boss_soul.png").string(),
                    e2e::KeptScreenshot("palace.png").string(), e2e::KeptScreenshot("welkin.png").string()};
  ExpectWalked(dir, e2e::PlayInFirstScene(dir, "kbr_watcher", "观录者", Steps(shots), Options(true)));
  for (const std::string& shot : {shots.record, shots.soul, shots.palace, shots.welkin})
    EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
}

}  // namespace
