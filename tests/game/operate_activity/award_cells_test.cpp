// The plain award cell and the login award cell: what a touch selects, what the login cell
// draws of its award and when its special effect shows.
#include <gtest/gtest.h>

#include <memory>

#include "game/common/list_view.h"
#include "game/common/xui_base_view.h"
#include "game/operate_activity/continuous_login_awar_cell.h"
#include "game/operate_activity/operate_activity_ctrl.h"
#include "game/operate_activity/operate_activity_views.h"
#include "game/operate_activity/operate_give_gift_awar_render.h"
#include "support/in_game_test.h"

namespace {

class AwardCellTest : public InGameTest {
 protected:
  void TearDown() override {
    for (auto& l : lists_) l->GetView()->RemoveFromParent();
    lists_.clear();
    InGameTest::TearDown();
  }
  template <class Cell>
  ListView& List(int n) {
    auto list = std::make_unique<ListView>();
    list->Create(XuiBaseView::GetUiRoot(), 100, 100, 400, 100, MakeRenderFactory<Cell>(),
                 ListView::Direction::Horizontal, 500);
    std::vector<ItemDataWrapper> rows;
    for (int i = 0; i < n; ++i) {
      ItemDataWrapper w;
      w.item_id = 1001 + i;
      w.num = 2;
      rows.push_back(w);
    }
    list->SetDataList(rows);
    h.Step();
    lists_.push_back(std::move(list));
    return *lists_.back();
  }

 private:
  std::vector<std::unique_ptr<ListView>> lists_;
};

TEST_F(AwardCellTest, ATouchedAwardCellIsSelectedWithoutAHighlight) {
  ListView& awards = List<OperateGiveGiftAwarRender>(2);
  ASSERT_TRUE(h.Click(awards.GetItemAt(2)));
  EXPECT_EQ(awards.GetCurSelectIndex(), 2);
  EXPECT_TRUE(awards.GetItemAt(2)->IsSelect());
  EXPECT_EQ(awards.GetItemAt(2)->GetSelectEffect(), nullptr);
  // The plain item cell in the same place does highlight: the award cell's difference is its own.
  ListView& plain = List<BaseCell>(2);
  ASSERT_TRUE(h.Click(plain.GetItemAt(2)));
  EXPECT_NE(plain.GetItemAt(2)->GetSelectEffect(), nullptr);
  // The item cell's drawing is unchanged: the count shows.
  const auto* cell = dynamic_cast<BaseCell*>(awards.GetItemAt(1));
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->GetCountText()->GetString(), "2");
}

TEST_F(AwardCellTest, ALoginAwardCellDrawsItsItemAndOnlyANamedEffect) {
  auto cell = engine::MakeRef<ContinuousLoginAwarCell>();
  XuiBaseView::GetUiRoot()->AddChild(cell, 500);
  cell->Build();
  // No data: nothing drawn.
  EXPECT_EQ(cell->GetIcon()->GetPath(), "");
  EXPECT_EQ(cell->GetQualityEffect(), nullptr);

  cell->SetData(LoginAwardItem{.item_id = 1001, .num = 3, .is_bind = 1, .sp_effect_id = std::nullopt});
  EXPECT_NE(cell->GetIcon()->GetPath(), "");
  EXPECT_EQ(cell->GetCountText()->GetString(), "3");
  EXPECT_TRUE(cell->GetBindIcon()->IsVisible());
  EXPECT_EQ(cell->GetQualityEffectId(), 0);
  EXPECT_EQ(cell->GetQualityEffect(), nullptr);
  // The row stays what the cell was given.
  ASSERT_TRUE(cell->GetLoginItem());
  EXPECT_EQ(cell->GetLoginItem()->num, 3);

  cell->SetData(LoginAwardItem{.item_id = 1002, .num = 1, .is_bind = 0, .sp_effect_id = 10});
  ASSERT_TRUE(cell->GetQualityEffect());
  EXPECT_TRUE(cell->GetQualityEffect()->IsVisible());
  EXPECT_EQ(cell->GetQualityEffect()->GetSheetPath(), "res/effect_ui/10.png");
  EXPECT_FALSE(cell->GetBindIcon()->IsVisible());

  // A later award without an effect takes the effect away again.
  cell->SetData(LoginAwardItem{.item_id = 1003, .num = 1, .is_bind = 0, .sp_effect_id = 0});
  EXPECT_FALSE(cell->GetQualityEffect()->IsVisible());
  EXPECT_EQ(cell->GetQualityEffectId(), 0);
  cell->RemoveFromParent();
}

// Fewer than three awards sit centred in the placeholder; more start at its left edge and scroll.
TEST_F(AwardCellTest, TheAwardPreviewCentresAShortRowAndASecondSetReplacesIt) {
  OperateActivityCtrl* ctrl = OperateActivityCtrl::Instance;
  ASSERT_TRUE(ctrl);
  auto awards = [](int n) {
    std::vector<ItemDataWrapper> rows;
    for (int i = 0; i < n; ++i) {
      ItemDataWrapper w;
      w.item_id = 1001 + i;
      w.num = 1;
      rows.push_back(w);
    }
    return rows;
  };
  ctrl->OpenAwardPreView(awards(1));
  h.Step(3);
  OperateAwardPreView* view = ctrl->GetAwardPreView();
  ASSERT_TRUE(view && view->IsOpen() && view->GetList());
  const std::optional<XuiPlaceholder> ph = view->GetPlaceholder("award_list_1");
  ASSERT_TRUE(ph);
  struct Case {
    int n;
    double x;
  };
  const Case cases[] = {{1, ph->x + (ph->w - 76) / 2}, {2, ph->x + (ph->w - 156) / 2}, {5, ph->x}, {3, ph->x}};
  for (const Case& c : cases) {
    ctrl->OpenAwardPreView(awards(c.n));
    h.Step();
    ASSERT_TRUE(view->IsOpen());
    EXPECT_EQ(view->GetList()->GetCount(), c.n) << "the second set replaces the row";
    EXPECT_DOUBLE_EQ(view->GetList()->GetView()->GetPosition().x, c.x) << c.n << " awards";
    EXPECT_DOUBLE_EQ(view->GetList()->GetView()->GetPosition().y, ph->y);
  }
}

}  // namespace
