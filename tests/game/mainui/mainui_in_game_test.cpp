#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "game/common/obj_attr.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_out_simple_pane.h"
#include "game/mainui/mainui_view.h"
#include "mainui.pb.h"
#include "role.pb.h"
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

}  // namespace
