// A guild leader's alliance tab and pop-ups (guild_pages.textproto): the role joins "龙腾" as its
// leader, sees "新芽"'s alliance proposal, opens the applications with the threshold choices, sends
// an envelope, opens the waiting one (its sender's braces shown as text) and the leave warning.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

struct Shots {
  std::string alliance, apply, send, rob, exit;
};

std::string PageSteps(const Shots& s) {
  return "open Guild\n"
         "wait btn_join_req\n"
         "click btn_join_req\n"
         "wait-text lbl_guild_name 龙腾\n"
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
         "wait-hidden layout_choice_list\n"
         "click btn_examine_one_key_add\n"
         "wait-log CSGuildAuditingResult\n"
         "close GuildApply\n"
         "open Guild guild_rob_red_envelope\n"
         "wait btne_send_red_bag\n"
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
         "wait-hidden btn_exit_tip\n";
}

e2e::WalkOptions Options(bool window) {
  e2e::WalkOptions options;
  options.scenario = "tools/devserver/scenarios/guild_pages.textproto";
  options.window = window;
  return options;
}

TEST(GuildPagesWalk, HeadlessALeaderAnswersAProposalApplicationsAndEnvelopes) {
  test_support::TempDir dir;
  auto p = [&](const char* name) { return (dir.path() / name).string(); };
  const Shots shots{p("alliance.png"), p("apply.png"), p("send.png"), p("rob.png"), p("exit.png")};
  const int code = e2e::PlayInFirstScene(dir, "e2e_guild_pages", "盟主", PageSteps(shots), Options(false));
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  EXPECT_TRUE(std::filesystem::exists(shots.rob));
}

TEST(GuildPagesWalk, WindowShowsTheAllianceTabAndTheGuildPopups) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  test_support::TempDir dir;
  const Shots shots{e2e::KeptScreenshot("guild_alliance.png").string(), e2e::KeptScreenshot("guild_apply.png").string(),
                    e2e::KeptScreenshot("guild_red_send.png").string(),
                    e2e::KeptScreenshot("guild_red_rob.png").string(), e2e::KeptScreenshot("guild_exit.png").string()};
  const int code = e2e::PlayInFirstScene(dir, "guild_leader", "盟主者", PageSteps(shots), Options(true));
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  for (const std::string& shot : {shots.alliance, shots.apply, shots.send, shots.rob, shots.exit})
    EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
}

}  // namespace
