// More of boss hunting end to end: the drop-log tab with its rare drop on top, the seal tab at
// 100/100 and its teleport, a counting-down bulletin (GongGaoView), the activity boss panel
// (BossGuideView) whose line walks the role to its boss, then the tower, temple, demon-slaying,
// world-boss and divine-demon hall windows opened by name. Headless and in a window under Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

struct Shots {
  std::string drop, seal, bulletin, panel;
  // The named windows, opened one by one after the panel.
  std::vector<std::string> named;
};

// Window name, a node its page shows once built, and the screenshot's name.
struct Named {
  const char* window;
  const char* shown;
  const char* shot;
};
constexpr Named kNamed[] = {
    {"BossEntrance", "layout_souyaota_title", "boss_more_entrance.png"},
    {"BossTemple", "layout_boss_temple_title", "boss_more_temple.png"},
    {"ZhuMoBoss", "img_zhumo_bg", "boss_more_zhumo.png"},
    {"WorldBoss", "world_boss_day_1", "boss_more_world_boss.png"},
    {"BossShenMoDian", "shenmo_card_3", "boss_more_shenmo_dian.png"},
};

std::string NamedSteps(const Shots& s) {
  std::string steps;
  for (std::size_t i = 0; i < std::size(kNamed) && i < s.named.size(); ++i) {
    const Named& n = kNamed[i];
    steps += std::string("open ") + n.window + "\n" + "on-fail the window " + n.window + " never showed\n" + "wait " +
             n.shown + "\nsleep 0.3\nscreenshot " + s.named[i] + "\nclose " + n.window + "\n";
  }
  return steps;
}

std::string Steps(const Shots& s) {
  return "chat-line 首领之路\n"
         "wait-log recv SCMainRoleAttrChange\n"
         "on-fail the boss icon never showed\n"
         "wait icon_Boss\n"
         "click icon_Boss\n"
         "click boss_tab_boss_drop\n"
         "on-fail the drop-log tab listed no rare drop\n"
         "wait page4_itemPaneTop_1\n"
         "sleep 0.3\n"
         "screenshot " +
         s.drop +
         "\n"
         "click boss_tab_boss_seal\n"
         // At 100/100 the seal is broken: the hit points stand in place of the progress.
         "on-fail the seal tab never showed the first boss's seal broken at 100/100\n"
         "wait-text txt_hp_prog 25000/50000\n"
         "sleep 0.3\n"
         "screenshot " +
         s.seal +
         "\n"
         "click page7_goBtn\n"
         "wait-log CSCommonSwitchTransmitScene\n"
         "click btn_close_window\n"
         "on-fail the server's bulletin never stood\n"
         "wait txt_content_desc\n"
         "screenshot " +
         s.bulletin +
         "\n"
         "on-fail the bulletin did not close itself when its time was up\n"
         "wait-hidden txt_content_desc\n"
         "on-fail the activity boss panel listed no boss\n"
         "wait guide_boss_line_1\n"
         "sleep 0.3\n"
         // The third line's boss stands in this scene. The lines' right halves lie under the
         // HUD's buttons and skill cells (the HUD stands above the panel): the tap lands on the
         // upper left part.
         "click guide_boss_line_3 -100 20\n"
         "on-fail a tap on the panel's first line did not walk the role to its boss\n"
         "wait-new-log send CSMoveReq\n"
         "screenshot " +
         s.panel +
         "\n"
         // The panel is the boss controller's window; closing it fails unless it stood open.
         "on-fail the activity boss panel was not open as its window\n"
         "close GuideBoss\n" +
         NamedSteps(s);
}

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
  EXPECT_NE(LineOf(server, "CSCommonSwitchTransmitScene").find("\"tele_id: 9107\""), std::string::npos)
      << "the seal go teleports by the seal boss's link: " << LineOf(server, "CSCommonSwitchTransmitScene");
  EXPECT_NE(server.find("CSReqCrossShenMoDian"), std::string::npos) << "the hall window asks for its halls";
  EXPECT_NE(server.find("\"msg\":\"CSMoveReq\""), std::string::npos) << "the panel's line walks the role";
}

e2e::WalkOptions Options(bool window) {
  e2e::WalkOptions o;
  o.scenario = "tools/devserver/scenarios/boss.textproto";
  o.window = window;
  return o;
}

TEST(BossMoreWalk, HeadlessDropSealBulletinAndThePanel) {
  test_support::TempDir dir;
  const auto p = [&](const char* n) { return (dir.path() / n).string(); };
  Shots shots{p("boss_drop.png"), p("boss_seal.png"), p("boss_bulletin.png"), p("boss_panel.png"), {}};
  for (const Named& n : kNamed) shots.named.push_back(p(n.shot));
  ExpectWalked(dir, e2e::PlayInFirstScene(dir, "e2e_boss", "寻首者", Steps(shots), Options(false)));
  EXPECT_TRUE(std::filesystem::exists(shots.panel));
  for (const std::string& shot : shots.named) EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
}

TEST(BossMoreWalk, WindowDrawsEachScreenItReaches) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  Shots shots{e2e::KeptScreenshot("boss_drop.png").string(),
              e2e::KeptScreenshot("boss_seal.png").string(),
              e2e::KeptScreenshot("boss_bulletin.png").string(),
              e2e::KeptScreenshot("boss_panel.png").string(),
              {}};
  for (const Named& n : kNamed) shots.named.push_back(e2e::KeptScreenshot(n.shot).string());
  ExpectWalked(dir, e2e::PlayInFirstScene(dir, "e2e_boss", "观寻者", Steps(shots), Options(true)));
  for (const std::string& shot : {shots.drop, shots.seal, shots.bulletin, shots.panel})
    EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
  for (const std::string& shot : shots.named) EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
}

}  // namespace
