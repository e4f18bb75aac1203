#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "game/common/alert.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_out_simple_pane.h"
#include "game/mainui/mainui_view.h"
#include "game/time/time_ctrl.h"
#include "mainui.pb.h"
#include "role.pb.h"
#include "time.pb.h"
#include "support/floated_texts.h"
#include "support/in_game_test.h"

namespace {

class HudInGameTest : public InGameTest {
 protected:
  void SetLevel(int level) {
    SCMainRoleAttrChange msg;
    auto* a = msg.add_attrs();
    a->set_key(OBJ_ATTR::CREATURE_LEVEL);
    a->set_value(level);
    h.Push(msg);
    h.Step();
  }
};

TEST_F(HudInGameTest, TheAttackModeMovesOnlyOnTheServersAnswer) {
  MainuiCtrl::Instance->SendSetAttackMode(1);
  MainuiCtrl::Instance->SendSetAttackMode(1);  // the mode in force is asked again
  h.Step();
  auto sent = h.Sent<CSSetPKMode>();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent.back().mode(), 1);
  EXPECT_EQ(MainuiData::Instance->GetPkMode(), 0);

  engine::logging::Capture cap;
  SCPKModeChange no_mode;
  h.Push(no_mode);
  h.Step();
  EXPECT_EQ(MainuiData::Instance->GetPkMode(), 0);
  EXPECT_FALSE(cap.Contains("MainuiCtrl: attack mode"));

  for (int mode : {1, 7, 0}) {
    SCPKModeChange msg;
    msg.set_mode(mode);
    h.Push(msg);
    h.Step();
    EXPECT_EQ(MainuiData::Instance->GetPkMode(), mode);
    EXPECT_TRUE(cap.Contains("MainuiCtrl: attack mode " + std::to_string(mode)));
  }
}

TEST_F(HudInGameTest, TheTeamPaneEntersSimpleModeFromLevel250AndTheExitPaneLeavesIt) {
  MainuiView* view = MainuiCtrl::Instance->GetView();
  engine::Layout* exit_pane = view->GetOutSimple()->GetContainer();
  ASSERT_NE(exit_pane, nullptr);
  EXPECT_FALSE(exit_pane->IsVisible());
  view->GetOutSimple()->SetVisible(true);
  EXPECT_FALSE(exit_pane->IsVisible());  // only while simple mode is on

  SetLevel(249);
  ASSERT_TRUE(h.Click("btn_simple_model"));
  h.Step();
  EXPECT_FALSE(MainuiCtrl::Instance->GetSimpleModel());
  const auto floated = test_support::FloatedErrorTexts();
  ASSERT_FALSE(floated.empty());
  EXPECT_NE(floated.back().find("250"), std::string::npos);

  SetLevel(250);
  ASSERT_TRUE(h.Click("btn_simple_model"));
  h.Step();
  EXPECT_TRUE(MainuiCtrl::Instance->GetSimpleModel());
  EXPECT_TRUE(exit_pane->IsVisible());
  ASSERT_TRUE(h.Click("btn_out_simple"));
  h.Step();
  EXPECT_FALSE(MainuiCtrl::Instance->GetSimpleModel());
  EXPECT_FALSE(exit_pane->IsVisible());
}

// The weekly cross-server notice: Wednesday 21:32 for a role of rebirth circle 2 or more.
TEST_F(HudInGameTest, TheCrossServerNoticeOpensOnceAtItsWeeklyMinuteForCircleTwo) {
  MainuiView& hud = *MainuiCtrl::Instance->GetView();
  std::int64_t wednesday = TimeCtrl::ZeroTimeOf(1800000000);
  while (TimeCtrl::WeekDayOf(wednesday) != 3) wednesday = TimeCtrl::ZeroTimeOf(wednesday + 86400 + 3600);
  const std::int64_t moment = wednesday + 21 * 3600 + 32 * 60;
  const struct {
    std::int64_t at;
    int circle;
    bool opens;
  } cases[] = {
      {moment + 5, 2, true},
      {moment + 59 + 14 * 86400, 3, true},
      {moment - 1, 2, false},
      {moment + 60, 2, false},
      {moment + 5, 1, false},
      {moment + 5 - 86400, 2, false},
      {moment + 5 + 7 * 86400, 2, true},
  };
  for (const auto& c : cases) {
    if (hud.GetTimeOpenAlert() && hud.GetTimeOpenAlert()->IsOpen()) hud.GetTimeOpenAlert()->Close();
    h.Step(2);
    SCServerTime time;
    time.set_server_time(c.at);
    h.Push(time);
    SCMainRoleAttrChange attr;
    auto* a = attr.add_attrs();
    a->set_key(OBJ_ATTR::ACTOR_CIRCLE);
    a->set_value(c.circle);
    h.Push(attr);
    h.Step();
    hud.FlushTimeOpenTips();
    Alert* alert = hud.GetTimeOpenAlert();
    EXPECT_EQ(alert && alert->IsOpen(), c.opens) << c.at - moment << " circle " << c.circle;
    if (!c.opens || !alert) continue;
    auto* text = alert->GetNode<engine::RichText>("rich_alert_content");
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(text->GetElements().size(), 1u);
    EXPECT_EQ(text->GetElements()[0].text, Language::Text("Mainui", "KuaFuTipsDesc"));
    ASSERT_NE(alert->GetNode("btn_alert_cancel"), nullptr);
    EXPECT_FALSE(alert->GetNode("btn_alert_cancel")->IsVisible()) << "one button";
    // Within the same minute a closed notice stays closed.
    alert->Close();
    h.Step(2);
    hud.FlushTimeOpenTips();
    EXPECT_FALSE(alert->IsOpen());
  }
}

}  // namespace
