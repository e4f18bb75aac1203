/*
 * Checks the left button row and the group panel on their own, each built on a holder node that
 * the test adds to the render unit and removes at the end. Taps go through the harness's click on
 * the real arrow and mask nodes.
 */
#include <gtest/gtest.h>

#include "core/render_unit.h"
#include "game/mainui/componment/mainui_nav_btn_group_panel.h"
#include "game/mainui/componment/mainui_nav_btn_left.h"
#include "support/in_game_test.h"

class NavBtnSketchTest : public InGameTest {};

TEST_F(NavBtnSketchTest, TheLeftRowFoldsBehindItsArrow) {
  auto holder = engine::Node::Create();
  holder->SetPosition(300, 300);
  HandleRenderUnit::Instance->AddUi(holder, 5000);
  MainuiNavBtnLeft left(holder.get());
  ASSERT_EQ(left.GetBtnList().size(), 4u);
  EXPECT_EQ(left.GetBtnList()[2]->GetViewName(), "Society");
  // Buttons stand 87 apart along the row, so index 3 lies at x = 3 * 87 = 261.
  EXPECT_EQ(left.GetBtnList()[3]->GetView()->GetPosition(), (engine::Vec2{3 * 87, 0}));
  ASSERT_TRUE(h.Click(left.GetArrow()->GetArrow()));
  EXPECT_FALSE(left.GetArrow()->GetInOn());
  EXPECT_FALSE(left.GetBtnList()[0]->GetView()->IsVisible());
  EXPECT_FALSE(left.GetDiamond()->IsVisible());
  ASSERT_TRUE(h.Click(left.GetArrow()->GetArrow()));
  EXPECT_TRUE(left.GetBtnList()[0]->GetView()->IsVisible());
  holder->RemoveFromParent();
}

TEST_F(NavBtnSketchTest, AnyTapOnTheGroupMaskHidesIt) {
  auto holder = engine::Node::Create();
  HandleRenderUnit::Instance->AddUi(holder, 5000);
  MainuiNavBtnGroupPanel panel(holder.get(), {1136, 640}, {300, 200});
  EXPECT_FALSE(panel.IsVisible());
  panel.Show();
  // Show has to come first, as the panel starts hidden.
  ASSERT_TRUE(h.Click(panel.GetMask()));
  EXPECT_FALSE(panel.IsVisible());
  holder->RemoveFromParent();
}
