/*
 * Opens the reward window through the view manager and checks that its eight cells, numbered from
 * 1, are empty and centred on their placeholders, with no cell outside that range. A second test
 * builds another controller while the first is alive and checks which one the static pointer
 * names.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/log.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/offline_guaji/offline_gua_ji_ctrl.h"
#include "game/offline_guaji/offline_gua_ji_view.h"
#include "support/in_game_test.h"

class OfflineGuaJiTest : public InGameTest {};

TEST_F(OfflineGuaJiTest, WindowShowsEightEmptyCellsCentredOnTheirPlaceholders) {
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::OfflineGuaJi));
  auto* view = h.Window<OfflineGuaJiView>(ViewName::OfflineGuaJi);
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->IsOpen());
  engine::Node* parent = view->GetNode("layout_lxgj_reward");
  for (int i = 1; i <= OfflineGuaJiView::kRewardCells; ++i) {
    BaseCell* cell = view->GetRewardCell(i);
    ASSERT_NE(cell, nullptr) << i;
    EXPECT_EQ(cell->GetIndex(), i);
    EXPECT_EQ(cell->GetParent(), parent);
    EXPECT_EQ(cell->GetLocalZOrder(), OfflineGuaJiView::kCellZOrder);
    EXPECT_EQ(cell->GetItem(), nullptr);
    const XuiPlaceholder ph = *view->GetPlaceholder("ph_reward_cell_" + std::to_string(i));
    // A cell is positioned by its centre, so half the placeholder's size is added to its corner: x
    // 10 with width 80 gives 50.
    EXPECT_DOUBLE_EQ(cell->GetPosition().x, ph.x + ph.w / 2);
    EXPECT_DOUBLE_EQ(cell->GetPosition().y, ph.y + ph.h / 2);
  }
  EXPECT_EQ(view->GetRewardCell(0), nullptr);
  EXPECT_EQ(view->GetRewardCell(9), nullptr);
  view->Close();
}

TEST_F(OfflineGuaJiTest, SecondControllerReplacesTheFirst) {
  engine::logging::Capture log;
  OfflineGuaJiCtrl* first = OfflineGuaJiCtrl::Instance;
  {
    OfflineGuaJiCtrl second;
    EXPECT_EQ(OfflineGuaJiCtrl::Instance, &second);
    EXPECT_EQ(log.Count("[OfflineGuaJiCtrl]:Attempt to create singleton twice!"), 1u);
  }
  // The end of the scope destroys the second controller, and the pointer does not go back to the
  // first.
  EXPECT_NE(OfflineGuaJiCtrl::Instance, first);
}
