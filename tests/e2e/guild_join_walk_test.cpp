// Joining a guild as a new player would: the join list, one application, and the window turns to
// the information page of "龙腾" (guild_join.textproto), whose leader has been away long enough
// to be impeached; a donation is sent, and the member tab lists the members.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

// Where the walk puts its pictures, one path for each page or pane it stops at.
struct Shots {
  // The order matters to the brace lists that fill it by position. It is not the order of the
  // walk, which pictures the log before the donation.
  std::string join, info, donate, log, member;
};

// The guild's name is awaited first to show that the application was accepted, and only then
// btn_tanhe, which depends on the leader's absence. The log pane is closed before the donate
// button is clicked. The donation counts as sent once CSDonateGuildBankroll is in the log, and the
// member tab is then opened by name and not by a click.
std::string JoinSteps(const Shots& s) {
  return "open Guild\n"
         "wait btn_join_req\n"
         "sleep 0.3\nscreenshot " +
         s.join +
         "\n"
         "click btn_join_req\n"
         "on-fail the accepted application did not turn the window to the information page\n"
         "wait-text lbl_guild_name 龙腾\n"
         "on-fail a leader away four days offers no impeachment\n"
         "wait btn_tanhe\n"
         "sleep 0.3\nscreenshot " +
         s.info +
         "\n"
         "click btn_sign\n"
         "wait guild_log_list\n"
         "sleep 0.3\nscreenshot " +
         s.log +
         "\n"
         "click btn_close\n"
         "click btn_guild_donate\n"
         "wait btn_donate_1\n"
         "sleep 0.3\nscreenshot " +
         s.donate +
         "\n"
         "click btn_donate_1\n"
         "wait-log CSDonateGuildBankroll\n"
         "open Guild guild_member\n"
         "wait txt_state\n"
         "sleep 0.3\nscreenshot " +
         s.member +
         "\n"
         "close Guild\n";
}

// Starts from the default options and sets just the scenario and the window flag, so a new default
// reaches both tests.
e2e::WalkOptions Options(bool window) {
  e2e::WalkOptions options;
  options.scenario = "tools/devserver/scenarios/guild_join.textproto";
  options.window = window;
  return options;
}

// Builds the five paths under one directory. The window test does not use it, because each of its
// pictures goes through KeptScreenshot.
Shots In(const std::filesystem::path& dir) {
  auto p = [&](const char* name) { return (dir / name).string(); };
  // Positional, so the names have to stay in the order join, info, donate, log, member.
  return {p("guild_join_list.png"), p("guild_info.png"), p("guild_donate.png"), p("guild_log.png"),
          p("guild_join_member.png")};
}

TEST(GuildJoinWalk, HeadlessANewRoleAppliesAndLandsOnTheInformationPage) {
  test_support::TempDir dir;
  // Kept in a variable because the path of the information page is needed again after the walk.
  const Shots shots = In(dir.path());
  const int code = e2e::PlayInFirstScene(dir, "e2e_guild_join", "入会", JoinSteps(shots), Options(false));
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  // One picture is checked even without a window: the headless client has to write its screenshots
  // too.
  EXPECT_TRUE(std::filesystem::exists(shots.info));
}

TEST(GuildJoinWalk, WindowShowsTheJoinListTheInformationPageAndItsPanes) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  // In field order, as above; here each name carries the guild_join prefix, which keeps these
  // pictures apart from other guild walks that keep theirs.
  const Shots shots{
      e2e::KeptScreenshot("guild_join_list.png").string(), e2e::KeptScreenshot("guild_join_info.png").string(),
      e2e::KeptScreenshot("guild_join_donate.png").string(), e2e::KeptScreenshot("guild_join_log.png").string(),
      e2e::KeptScreenshot("guild_join_member.png").string()};
  const int code = e2e::PlayInFirstScene(dir, "guild_joiner", "入会者", JoinSteps(shots), Options(true));
  const std::string client = ReadAll(dir.path() / "client.log");
  // Fatal, so that a broken walk is reported by its log and not by five missing pictures.
  ASSERT_EQ(code, 0) << client;
  // Every field of Shots is listed by hand, so a new picture has to be added here as well to be
  // checked.
  for (const std::string& shot : {shots.join, shots.info, shots.donate, shots.log, shots.member})
    EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
}

}  // namespace
