// A guild leader's alliance tab and pop-ups (guild_pages.textproto): the role joins "龙腾" as its
// leader, opens the exploit shop from its information page, sees "新芽"'s alliance proposal, opens
// the applications with the threshold choices, sends an envelope from its send pop-up
// (GuildRedEnVelopeView), opens the waiting one (its sender's braces shown as text), the leave
// warning and the rename and creation pop-ups, and looks at the member tab with its applications
// entry.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

// Paths of the nine screenshots. Both tests fill them by position, and since every member is a
// string, a changed field order would still compile and save pictures under the wrong names unless
// both brace lists change with it.
struct Shots {
  std::string alliance, apply, envelope, send, rob, exit, rename, create, member;
};

// Builds the autopilot script shared by both tests, one command per line; only the picture paths
// differ between them. Each spliced path is followed by a newline, without which the next command
// would run on into the file name. An on-fail line stands before the wait whose failure it
// explains.
std::string PageSteps(const Shots& s) {
  // The order matters, because the steps build on each other's windows. A wait-log after a click
  // shows that the request went out, not just that the button existed. The wait-hidden steps make
  // sure one pop-up is gone before the next is opened: btn_check, for instance, is clicked only
  // after btn_send_red_envelope has vanished. btn_add is waited for twice, first in the
  // applications pop-up opened directly and at the end in the one reached through img_shengqi on
  // the member tab.
  return "open Guild\n"
         "wait btn_join_req\n"
         "click btn_join_req\n"
         "wait-text lbl_guild_name 龙腾\n"
         "click btn_exploit_shop\n"
         "on-fail the information page's shop button opened no exploit shop\n"
         "wait txt_exploit_num\n"
         "close Guild\n"
         "open Guild guild_list\n"
         "on-fail the proposing guild's row offers no refusal to the leader\n"
         "wait btn_refuse\n"
         "sleep 0.3\nscreenshot " +
         s.alliance +
         "\n"
         "click btn_refuse\n"
         "wait-log CSGuildLeaguesAnswer\n"
         "close Guild\n"
         "open GuildApply\n"
         "on-fail the applications pop-up lists nobody\n"
         "wait btn_add\n"
         "click layout_show_choice\n"
         "wait guild_choice_list\n"
         "sleep 0.3\nscreenshot " +
         s.apply +
         "\n"
         "click choice_dismiss_layer\n"
         "wait-hidden layout_shouren_list\n"
         "click btn_examine_one_key_add\n"
         "wait-log CSGuildAuditingResult\n"
         "close GuildApply\n"
         "open Guild guild_rob_red_envelope\n"
         "wait btne_send_red_bag\n"
         "wait btn_check\n"
         "sleep 0.3\nscreenshot " +
         s.envelope +
         "\n"
         "click btne_send_red_bag\n"
         "wait btn_send_red_envelope\n"
         "click btn_add_num\n"
         "wait-text lbl_send_num 10\n"
         "sleep 0.3\nscreenshot " +
         s.send +
         "\n"
         "click btn_send_red_envelope\n"
         "wait-log CSSendGuildRedEnvelope\n"
         "wait-hidden btn_send_red_envelope\n"
         "on-fail a waiting envelope does not open its grab pop-up\n"
         "wait btn_check\n"
         "click btn_check\n"
         "wait-text txt_send_role s1.(flyact;1;2)\n"
         "sleep 0.3\nscreenshot " +
         s.rob +
         "\n"
         "click btn_rob_red_envelope\n"
         "wait-log CSGetGuildRedEnvelope\n"
         "close Guild\n"
         "open ExitGuild\n"
         "wait btn_exit_tip\n"
         "sleep 0.3\nscreenshot " +
         s.exit +
         "\n"
         "click btn_colse\n"
         "wait-hidden btn_exit_tip\n"
         "open GuildChangeName\n"
         "wait btn_sure\n"
         "sleep 0.3\nscreenshot " +
         s.rename +
         "\n"
         "click btn_cancel\n"
         "wait-hidden btn_sure\n"
         "open GuildCreate\n"
         "wait btn_create_guild_sure\n"
         "sleep 0.3\nscreenshot " +
         s.create +
         "\n"
         "close GuildCreate\n"
         "wait-hidden btn_create_guild_sure\n"
         "open Guild guild_member\n"
         "on-fail the leader's member tab shows no applications entry\n"
         "wait img_shengqi\n"
         "wait img_flag\n"
         "sleep 0.3\nscreenshot " +
         s.member +
         "\n"
         "click img_shengqi\n"
         "wait btn_add\n";
}

// Both tests take their options from here, so they meet the same scenario and differ only in
// whether a window is drawn.
e2e::WalkOptions Options(bool window) {
  e2e::WalkOptions options;
  options.scenario = "tools/devserver/scenarios/guild_pages.textproto";
  options.window = window;
  return options;
}

// Runs the whole script without a window and keeps its pictures in the test's own temporary
// directory, so nothing is left among the kept screenshots.
TEST(GuildPagesWalk, HeadlessALeaderAnswersAProposalApplicationsAndEnvelopes) {
  test_support::TempDir dir;
  auto p = [&](const char* name) { return (dir.path() / name).string(); };
  const Shots shots{p("alliance.png"), p("apply.png"),  p("envelope.png"), p("send.png"),  p("rob.png"),
                    p("exit.png"),     p("rename.png"), p("create.png"),   p("member.png")};
  const int code = e2e::PlayInFirstScene(dir, "e2e_guild_pages", "盟主", PageSteps(shots), Options(false));
  // Read before the exit code is asserted, so that a failed run prints the client's log with the
  // failure.
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  // A zero exit code is not enough on its own; the log must also say that the script ran to its
  // end.
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  // Two of the nine pictures stand for the rest here: one from the middle of the script and the
  // last one it takes. The windowed test looks for all nine.
  EXPECT_TRUE(std::filesystem::exists(shots.rob));
  EXPECT_TRUE(std::filesystem::exists(shots.member));
}

// Plays the same steps in a window, under an account and role name of its own, and writes the
// pictures to the kept screenshots' place.
TEST(GuildPagesWalk, WindowShowsTheAllianceMemberAndEnvelopeTabsAndTheSixGuildPopups) {
  // GTEST_SKIP returns from the test, so without Xvfb neither the directory nor the client run is
  // started.
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  auto k = [](const char* name) { return e2e::KeptScreenshot(name).string(); };
  const Shots shots{k("guild_alliance.png"), k("guild_apply.png"),   k("guild_red_envelope.png"),
                    k("guild_red_send.png"), k("guild_red_rob.png"), k("guild_exit.png"),
                    k("guild_rename.png"),   k("guild_create.png"),  k("guild_member_leader.png")};
  const int code = e2e::PlayInFirstScene(dir, "guild_leader", "盟主者", PageSteps(shots), Options(true));
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  // The list holds copies of the paths. EXPECT rather than ASSERT lets the loop go on, so one run
  // names every missing picture.
  for (const std::string& shot : {shots.alliance, shots.apply, shots.envelope, shots.send, shots.rob, shots.exit,
                                  shots.rename, shots.create, shots.member})
    EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
}

}  // namespace
