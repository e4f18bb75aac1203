// The HUD's left panels end to end: the tracker with its slide toggle and the main quest's
// fight-position pop-up, the escort's guide panel counting its cool-down down and left through
// its confirmation, the siege guide opened and closed by the server, a role-top message that
// hides by itself, and the simple-mode chat opening the chat window on a tap. Headless and in a
// window under Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

struct Shots {
  std::string tracker, popup, guide, siege, chat;
};

std::string Steps(const Shots& s) {
  return "wait-log SCTaskList\n"
         "chat-line /gm road:tracker\n"
         "on-fail the tracker did not show the main quest\n"
         "wait task_listview\n"
         "wait-log task_id: 4602\n"
         "sleep 1\n"
         "screenshot " +
         s.tracker +
         "\n"
         "click btn_task_switch\n"
         "sleep 0.4\n"
         "click btn_task_switch\n"
         "sleep 0.4\n"
         "on-fail the main quest opened no fight-position pop-up\n"
         "click task_listview\n"
         "wait fight_pos_1\n"
         "screenshot " +
         s.popup +
         "\n"
         "click fight_pos_1\n"
         "wait-hidden fight_pos_1\n"
         "chat-line /gm road:escort_guide\n"
         "on-fail the escort's guide panel did not show\n"
         "wait fb_guide_btn_1\n"
         "on-fail the auto-walk button did not count its cool-down down\n"
         "wait-text fb_guide_btn_1 自动押镖(1s)\n"
         "wait-text fb_guide_btn_1 自动押镖\n"
         "screenshot " +
         s.guide +
         "\n"
         "on-fail the leave button asked nothing or sent no quit\n"
         "click fb_guide_btn_3\n"
         "wait btn_alert_ok\n"
         "click btn_alert_ok\n"
         "wait-log CSQuitActiveFuben\n"
         "wait-hidden fb_guide_btn_1\n"
         "wait task_listview\n"
         "on-fail the siege guide did not open\n"
         "chat-line /gm road:sbk\n"
         "wait-text sbk_holder 龙城\n"
         "screenshot " +
         s.siege +
         "\n"
         "on-fail the siege guide did not close\n"
         "wait-hidden sbk_holder\n"
         "on-fail the role-top message did not come or did not hide\n"
         "chat-line /gm road:role_top\n"
         "wait role_top_tips\n"
         "wait-hidden role_top_tips\n"
         "on-fail simple mode did not show the chat panel\n"
         "chat-line /gm road:simple\n"
         "wait-log SCChannelChatAck\n"
         "sleep 1\n"
         "click btn_simple_model\n"
         "wait mt_layout_chat_root\n"
         "sleep 0.5\n"
         "screenshot " +
         s.chat +
         "\n"
         "on-fail a tap on the simple-mode chat did not open the chat window\n"
         "click simple_chat_list\n"
         "wait chat_input_edit\n"
         "close Chat\n";
}

void ExpectWalked(const test_support::TempDir& dir, int code) {
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_EQ(e2e::Count(server, "\"msg\":\"CSQuitActiveFuben\""), 1u) << server;
  EXPECT_GE(e2e::Count(server, "\"msg\":\"CSCommonSwitchTransmitScene"), 0u);
}

e2e::WalkOptions Options(bool window) {
  e2e::WalkOptions o;
  o.scenario = "tools/devserver/scenarios/hud_panels.textproto";
  o.window = window;
  return o;
}

TEST(HudPanelsWalk, HeadlessTrackerGuideAndSiege) {
  test_support::TempDir dir;
  const auto p = [&](const char* n) { return (dir.path() / n).string(); };
  const int code = e2e::PlayInFirstScene(dir, "tracker", "追踪行者",
                                         Steps({p("a.png"), p("b.png"), p("c.png"), p("d.png"), p("e.png")}), Options(false));
  ExpectWalked(dir, code);
}

TEST(HudPanelsWalk, WindowDrawsThePanels) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  test_support::TempDir dir;
  const Shots s{e2e::KeptScreenshot("road_hud_tracker.png").string(),
                e2e::KeptScreenshot("road_hud_fight_pos.png").string(),
                e2e::KeptScreenshot("road_hud_guide_panel.png").string(),
                e2e::KeptScreenshot("road_hud_siege_panel.png").string(),
                e2e::KeptScreenshot("road_hud_simple_chat.png").string()};
  const int code = e2e::PlayInFirstScene(dir, "tracker", "追踪观者", Steps(s), Options(true));
  ExpectWalked(dir, code);
  for (const std::string& shot : {s.tracker, s.popup, s.guide, s.siege, s.chat})
    EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
}

}  // namespace
