// The guild end to end: the road's role enters as the assistant leader of "龙门" (guild.textproto),
// the member tab lists the leader first, and the info tab's upgrade button opens the upgrade
// pop-up whose button asks the server to raise the guild.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

std::string GuildSteps(const std::string& members_shot, const std::string& up_shot) {
  return "open Guild 30\n"
         "on-fail the member tab did not list the leader first\n"
         "wait-text member_list/txt_name ♂s1.龙头\n"
         "screenshot " +
         members_shot +
         "\n"
         "open Guild 20\n"
         "click btn_up_lv\n"
         "wait btn_up_guild_lv\n"
         "screenshot " +
         up_shot +
         "\n"
         "click btn_up_guild_lv\n"
         "wait-log CSUpgradeGuild\n"
         "close Guild\n";
}

e2e::WalkOptions Options(bool window) {
  e2e::WalkOptions options;
  options.scenario = "tools/devserver/scenarios/guild.textproto";
  options.window = window;
  return options;
}

TEST(GuildWalk, HeadlessTheMemberTabAndTheUpgradePopUp) {
  test_support::TempDir dir;
  const std::string steps =
      GuildSteps((dir.path() / "guild_member.png").string(), (dir.path() / "up_guild.png").string());
  const int code = e2e::PlayInFirstScene(dir, "e2e_guild", "行会", steps, Options(false));
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "guild_member.png"));
}

TEST(GuildWalk, WindowShowsTheMemberTabAndTheUpgradePopUp) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const auto members = e2e::KeptScreenshot("guild_member.png");
  const auto up = e2e::KeptScreenshot("up_guild.png");
  const int code =
      e2e::PlayInFirstScene(dir, "e2e_guild", "行会", GuildSteps(members.string(), up.string()), Options(true));
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  EXPECT_TRUE(std::filesystem::exists(members)) << members;
  EXPECT_TRUE(std::filesystem::exists(up)) << up;
}

}  // namespace
