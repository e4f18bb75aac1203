// The guild boss end to end: an open fight's tip (GuildBossRefreshTipsView) leads to the activity
// page's boss tab, entering brings the damage ranking (GuildBossRankingView) with the inspire
// beside it, the list toggle shows the ranks, the fight's end closes both, the guide panel's
// reward button opens the boss's reward tiers, and the contribution ladder draws the own line
// (guild_boss.textproto over guild.textproto).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

std::string BossSteps(const std::filesystem::path& shots) {
  auto shot = [&](const char* name) { return "sleep 0.3\nscreenshot " + (shots / name).string() + "\n"; };
  return "open Guild 20\n"
         "on-fail the open fight brought no tip\n"
         "wait goBtn\n" +
         shot("guild_boss_tip.png") +
         "click goBtn\n"
         "wait gotoActivityBossBtn\n"
         "click gotoActivityBossBtn\n"
         "on-fail the ranking came without the inspire\n"
         "wait btn_inspire_boss\n" +
         shot("guild_boss_ranking.png") +
         "click btn_toggle_list\n"
         "wait layout_rankinglist\n" +
         shot("guild_boss_rank_list.png") +
         "on-fail the fight's end left the inspire open\n"
         "wait-hidden btn_inspire_boss\n"
         // The guild window stands over the HUD's guide panel.
         "close Guild\n"
         "on-fail the guide panel's reward button opened no reward tiers of the boss\n"
         "click fb_guide_btn_1\n"
         "wait list_rank_reward\n"
         "wait myRankNum_hit\n" +
         shot("guild_boss_hit_reward.png") +
         "close GuildBossHitRewardView\n"
         "open GuildContributionRewardView\n"
         "wait myRankNum\n" +
         shot("guild_contribution_reward.png");
}

int Walk(const test_support::TempDir& dir, const std::string& account, const std::string& steps, bool window) {
  const auto script = dir.path() / "walk.txt";
  {
    std::ofstream out(script);
    out << e2e::NewRoleSteps(account, "讨伐者") << e2e::kInFirstScene << steps;
  }
  const std::string args = std::string(window ? "--window" : "--headless") +
                           " --scenario tools/devserver/scenarios/guild_boss.textproto"
                           " --scenario tools/devserver/scenarios/guild.textproto --autopilot " +
                           e2e::Quote(script);
  return window ? e2e::PlayRoad(dir, args, e2e::UnderXvfb()) : e2e::PlayRoad(dir, args);
}

// The boss tab's enter button belongs to the guild activity page; without it there is no road
// from the tip to the fight.
bool ActivityPageHasTheBossTab() {
  const std::string layouts =
      ReadAll(std::filesystem::path(CLIENT_SOURCE_DIR) / "assets/scripts/gameui/config/guild_ui_cfg.json");
  return layouts.find("\"gotoActivityBossBtn\"") != std::string::npos;
}

TEST(GuildBossWalk, HeadlessTipRankingToggleEndAndLadder) {
  if (!ActivityPageHasTheBossTab()) GTEST_SKIP() << "the guild activity page has no boss tab in this build";
  test_support::TempDir dir;
  const int code = Walk(dir, "e2e_guild", BossSteps(dir.path()), false);
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client << ReadAll(dir.path() / "devserver.log");
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  EXPECT_NE(ReadAll(dir.path() / "devserver.log").find("CSEnterGuildBossMap"), std::string::npos);
}

TEST(GuildBossWalk, WindowShowsTheTipTheRankingItsListAndTheLadder) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  if (!ActivityPageHasTheBossTab()) GTEST_SKIP() << "the guild activity page has no boss tab in this build";
  test_support::TempDir dir;
  const std::filesystem::path shots = e2e::KeptScreenshot("guild_boss_tip.png").parent_path();
  const int code = Walk(dir, "e2e_guild", BossSteps(shots), true);
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client << ReadAll(dir.path() / "devserver.log");
  for (const char* name : {"guild_boss_tip.png", "guild_boss_ranking.png", "guild_boss_rank_list.png",
                           "guild_boss_hit_reward.png", "guild_contribution_reward.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / name)) << name;
}

}  // namespace
