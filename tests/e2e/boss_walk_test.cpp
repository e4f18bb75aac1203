// The boss window end to end: the world tab's tier 1 with its living bosses, the personal and
// sprite tabs, the hunt tab's countdown and dig request, and the go that takes the role to
// scene 30 where the boss stands. Headless and in a window under Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

struct Shots {
  std::string world, personal, sprite, hunt, scene;
};

std::string Steps(const Shots& s) {
  return "chat-line 首领之路\n"
         "wait-log recv SCMainRoleAttrChange\n"
         "on-fail the boss icon never showed\n"
         "wait icon_Boss\n"
         "click icon_Boss\n"
         "on-fail the world tab never listed tier 1's scenes with their living bosses\n"
         "wait-text page1_itemPane_1/numText 2\n"
         "sleep 0.3\n"
         "screenshot " +
         s.world +
         "\n"
         "click boss_tab_boss_personal\n"
         "on-fail the personal tab showed no go button\n"
         "wait page3_goBtn\n"
         "sleep 0.3\n"
         "screenshot " +
         s.personal +
         "\n"
         "click boss_tab_boss_sprite\n"
         "on-fail the sprite tab did not show the five entries of five\n"
         "wait-text txt_enter_cnt5 5/5\n"
         "sleep 0.3\n"
         "screenshot " +
         s.sprite +
         "\n"
         "click boss_tab_boss_rare\n"
         "on-fail the waiting hunt boss showed no refresh countdown\n"
         "wait-text-in page2_time_text 后刷新\n"
         // The tab's answer moves the dig boss's dig time, which brings up the HUD's dig reminder
         // over the window: it is closed before the row is clicked.
         "on-fail the moved dig time brought up no dig reminder\n"
         "wait btn_refresh_close\n"
         "click btn_refresh_close\n"
         "wait-hidden btn_refresh_close\n"
         "sleep 2\n"
         "click hunt_boss_50002\n"
         "on-fail the standing boss's dig pane did not open\n"
         "wait wabaoBtn\n"
         "click wabaoBtn\n"
         "wait-log CSReqDigBoss\n"
         "sleep 0.3\n"
         "screenshot " +
         s.hunt +
         "\n"
         "click goBtn\n"
         "wait-log CSCommonSwitchTransmitScene\n"
         "click btn_close_window\n"
         "on-fail the boss 50002 never stood in scene 30\n"
         "wait scene_obj_60002\n"
         "sleep 0.5\n"
         "screenshot " +
         s.scene + "\n";
}

// The dev server's log line of the first message of that name; empty when none came.
std::string LineOf(const std::string& log, const std::string& msg) {
  const auto at = log.find("\"msg\":\"" + msg + "\"");
  if (at == std::string::npos) return {};
  const auto start = log.rfind('\n', at);
  const auto end = log.find('\n', at);
  return log.substr(start == std::string::npos ? 0 : start + 1, end == std::string::npos ? end : end - start - 1);
}

void ExpectWalked(const test_support::TempDir& dir, int code) {
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_NE(LineOf(server, "CSReqDigBoss").find("\"type: 1 bossIndex: 2\""), std::string::npos)
      << "the dig names the row of 50002: " << LineOf(server, "CSReqDigBoss");
  EXPECT_NE(LineOf(server, "CSCommonSwitchTransmitScene").find("\"tele_id: 9102\""), std::string::npos)
      << "the go sends the boss's teleport, not the shown one";
  EXPECT_NE(client.find("in scene 30"), std::string::npos) << client;
}

e2e::WalkOptions Options(bool window) {
  e2e::WalkOptions o;
  o.scenario = "tools/devserver/scenarios/boss.textproto";
  o.window = window;
  return o;
}

TEST(BossWalk, HeadlessWorldPersonalSpriteAndHuntTabsThenTheBossScene) {
  test_support::TempDir dir;
  const auto p = [&](const char* n) { return (dir.path() / n).string(); };
  const Shots shots{p("boss_world.png"), p("boss_personal.png"), p("boss_sprite.png"), p("boss_hunt.png"),
                    p("boss_scene.png")};
  ExpectWalked(dir, e2e::PlayInFirstScene(dir, "e2e_boss", "猎首者", Steps(shots), Options(false)));
  EXPECT_TRUE(std::filesystem::exists(shots.scene));
}

TEST(BossWalk, WindowDrawsTheFiveBossScreens) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const Shots shots{e2e::KeptScreenshot("boss_world.png").string(), e2e::KeptScreenshot("boss_personal.png").string(),
                    e2e::KeptScreenshot("boss_sprite.png").string(), e2e::KeptScreenshot("boss_hunt.png").string(),
                    e2e::KeptScreenshot("boss_scene.png").string()};
  ExpectWalked(dir, e2e::PlayInFirstScene(dir, "e2e_boss", "观首者", Steps(shots), Options(true)));
  for (const std::string& shot : {shots.world, shots.personal, shots.sprite, shots.hunt, shots.scene})
    EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
}

}  // namespace
