// The cells of the draw pages no window places, on a cell host: the second pray tree's tiles,
// the luck-turn slots, the treasure-drop tiles, the secret-key cells and the explore tier.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/text.h"
#include "game/bag/item_data.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/xui_base_view.h"
#include "game/operate_activity/draw_grid_items.h"
#include "game/tips/tips_ctrl.h"
#include "operate_activity_fixture.h"
#include "runtime/format_text.h"

namespace {

namespace ID = OPERATE_ACTIVITY_ID;

// Hosts single cells directly under the UI root, since no window places them, and finds their
// child nodes by name.
class DrawGridCellTest : public OperateActTest {
 protected:
  // The UI root holds the cells as well as hosted_, so clearing the list alone would leave them in
  // the tree. They are detached before the base fixture is torn down.
  void TearDown() override {
    for (auto& c : hosted_) c->RemoveFromParent();
    hosted_.clear();
    OperateActTest::TearDown();
  }
  // The index is set before Build, because some cells depend on it for their first look or their
  // number. The cell is in the tree when it is built, and data is left for the caller to set
  // afterwards.
  template <class Cell>
  engine::RefPtr<Cell> Place(int index = 1) {
    auto cell = engine::MakeRef<Cell>();
    cell->SetIndex(index);
    XuiBaseView::GetUiRoot()->AddChild(cell, 500);
    hosted_.push_back(cell);
    cell->Build();
    return cell;
  }
  // Gives null both when no descendant has the name and when the one found is of another type.
  template <class T>
  static T* Node(const engine::Node& row, const std::string& name) {
    return dynamic_cast<T*>(row.FindDescendantByName(name));
  }
  // A missing node counts as not shown, so a false result does not prove that the node exists.
  static bool Shown(const engine::Node& row, const std::string& name) {
    const engine::Node* n = row.FindDescendantByName(name);
    return n && n->IsVisible();
  }
  // A missing text node gives a marker instead of an empty string, so a comparison with "" passes
  // only when the node is there and really empty.
  static std::string Text(const engine::Node& row, const std::string& name) {
    const auto* t = Node<engine::Text>(row, name);
    return t ? t->GetString() : "<none>";
  }
  // Item id 0 stands for no cell or a cell without item data.
  static int ItemOf(const BaseCell* cell) {
    const auto* w = cell ? cell->GetDataAs<ItemDataWrapper>() : nullptr;
    return w ? w->item_id : 0;
  }

 private:
  std::vector<engine::RefPtr<engine::Node>> hosted_;
};

// State 0 shows the info, state 1 the fetch button in its place, and state 2 the info again
// together with the stamp. The second part checks what a claim sends and how the icon selects the
// tile.
TEST_F(DrawGridCellTest, ASecondTreeTileShowsFetchOrNeedByStateAndTipsFromItsIcon) {
  struct Case {
    int state;
    bool stamp;
    bool button;
    bool info;
  };
  for (const Case& c : {Case{0, false, false, true}, Case{1, false, true, false}, Case{2, true, false, true}}) {
    auto tile = Place<OperateActPrayYBPoolRenderTwo>(3);
    PrayPoolRow row;
    row.state = c.state;
    row.buy_cnt = 300;
    // State 0 gets level 5 and state 2 gets level 0, so the two states that show the info cover
    // both a visible and a hidden VIP line.
    row.vip_lv = c.state == 2 ? 0 : 5;
    row.icon = 1001;
    tile->SetData(row);
    EXPECT_EQ(Shown(*tile, "img_fetched"), c.stamp) << c.state;
    EXPECT_EQ(Shown(*tile, "btn_fetch"), c.button) << c.state;
    EXPECT_EQ(Shown(*tile, "layout_info"), c.info) << c.state;
    EXPECT_NE(Text(*tile, "txt_score").find("300"), std::string::npos);
    // The VIP line shows only for a VIP level above 0.
    if (c.info) {
      EXPECT_EQ(Shown(*tile, "txt_vip_cond"), row.vip_lv > 0) << c.state;
    }
    EXPECT_EQ(Node<engine::ImageView>(*tile, "img_icon")->GetPath(), ResPath::GetItem(1001));
  }
  auto tile = Place<OperateActPrayYBPoolRenderTwo>(3);
  PrayPoolRow row;
  row.state = 1;
  row.tips = "祈福三次可得";
  tile->SetData(row);
  tile->OnFetchClicked();
  ASSERT_EQ(Handles().size(), 1u);
  EXPECT_EQ(Handles()[0].act_id(), ID::PRAY_MONEY_TREE_2);
  // The award index is the 3 given to Place; the row data holds no index.
  EXPECT_EQ(Handles()[0].award_index(), 3);
  EXPECT_EQ(Handles()[0].oper_type(), 2);
  // The icon selects the tile under an 80 by 80 frame and shows the tile's tip.
  tile->OnShowTips();
  EXPECT_TRUE(tile->IsSelect());
  auto* frame = dynamic_cast<engine::ImageView*>(tile->GetSelectEffect());
  ASSERT_TRUE(frame);
  EXPECT_TRUE(frame->IsVisible());
  EXPECT_EQ(frame->GetContentSize().width, 80);
  EXPECT_EQ(frame->GetPosition().y, OperateActPrayYBPoolRenderTwo::kIconY);
  ASSERT_TRUE(TipsCtrl::Instance && TipsCtrl::Instance->GetPrayTreeTip());
  EXPECT_EQ(*TipsCtrl::Instance->GetPrayTreeTip(), "祈福三次可得");
}

// The initial mark depends on the cell's index, as the two slots differ otherwise only in their
// icon. To move the mark, the caller clears the old slot and sets the new one.
TEST_F(DrawGridCellTest, OnlyTheFirstWheelSlotStartsMarkedAndTheMarkMovesOnRequest) {
  auto first = Place<OperateActLuckTurnAwarRender>(1);
  auto second = Place<OperateActLuckTurnAwarRender>(2);
  first->SetData(LuckTurnSlot{1001});
  second->SetData(LuckTurnSlot{1002});
  EXPECT_TRUE(Shown(*first, "img_select"));
  EXPECT_FALSE(Shown(*second, "img_select"));
  first->SetSelecStampVis(false);
  second->SetSelecStampVis(true);
  EXPECT_FALSE(Shown(*first, "img_select"));
  EXPECT_TRUE(Shown(*second, "img_select"));
  EXPECT_EQ(Node<engine::ImageView>(*second, "img_icon")->GetPath(), ResPath::GetItem(1002));
}

TEST_F(DrawGridCellTest, ATreasureTileShowsWhileUntakenAndDropsToItsGap) {
  // Made by hand because Place would build it at once, and the defaults must be read before that.
  // It is therefore not in hosted_, and the test removes it from the root itself at the end.
  auto tile = engine::MakeRef<OperateActTreasureDropRender>();
  // The item cell exists before the tile is built or placed.
  ASSERT_TRUE(tile->GetCell());
  EXPECT_EQ(tile->GetStartPosY(), 0);
  EXPECT_EQ(tile->GetAwardColIndex(), 0);
  EXPECT_EQ(tile->GetAwardRowIndex(), 1);
  EXPECT_EQ(tile->GetDefaultPosY(), 0);
  EXPECT_EQ(tile->GetFetchState(), 0);
  XuiBaseView::GetUiRoot()->AddChild(tile, 500);
  tile->Build();
  TreasureDropCell c;
  c.award = GiveGiftItem{1001, 2, 0};
  tile->SetData(c);
  EXPECT_EQ(ItemOf(tile->GetCell()), 1001);
  tile->SetFetchState(1);
  EXPECT_FALSE(tile->IsVisible());
  tile->SetFetchState(0);
  EXPECT_TRUE(tile->IsVisible());
  tile->SetPosition(50, 300);
  tile->RunDropAction({50, 200});
  // The tile starts at y 300 and is sent to 200, then to 100. If the first drop were kept, two
  // actions would be running and could both set the position.
  tile->RunDropAction({50, 100});  // the newer drop replaces the running one
  EXPECT_EQ(tile->GetNumberOfRunningActions(), 1u);
  // The extra 0.05 seconds carries the clock past the end of the move, so the tile rests exactly
  // on its target and no action is left.
  h.Advance(OperateActTreasureDropRender::kMoveTime + 0.05);
  EXPECT_EQ(tile->GetPosition().y, 100);
  EXPECT_EQ(tile->GetNumberOfRunningActions(), 0u);
  tile->RemoveFromParent();
}

TEST_F(DrawGridCellTest, SecretKeyCellsShowNumberStampsAndStates) {
  // The number drawn is the cell's index, 23, and the tile data carries only the state. State 0
  // greys both digits, and state 1 colours them and adds the stamp.
  auto num = Place<OperateActSecretKeyNumRender>(23);
  num->SetData(SecretKeyNumTile{0});
  ASSERT_TRUE(num->GetDigits());
  EXPECT_EQ(num->GetDigits()->GetNumber(), 23);
  ASSERT_EQ(num->GetDigits()->GetDigits().size(), 2u);
  for (const auto& d : num->GetDigits()->GetDigits()) EXPECT_TRUE(d->IsGrey());
  EXPECT_FALSE(Shown(*num, "img_stamp"));
  num->SetData(SecretKeyNumTile{1});
  for (const auto& d : num->GetDigits()->GetDigits()) EXPECT_FALSE(d->IsGrey());
  EXPECT_TRUE(Shown(*num, "img_stamp"));

  // A line award keeps the award of its first flush; the stamp follows the state.
  auto line = Place<OperateActSecretKeyLineAwardRender>(1);
  line->SetData(SecretKeyLineAward{0, {1001, 1, 0}});
  // The second flush brings state 1 and item 1002. Only the state is taken over; the cell still
  // holds 1001.
  line->SetData(SecretKeyLineAward{1, {1002, 1, 0}});
  EXPECT_EQ(ItemOf(line->GetCell()), 1001);
  EXPECT_TRUE(Shown(*line, "img_stamp"));

  auto evt = Place<SecretKeyEvtRender>(1);
  SecretKeyState::Event e;
  e.str = "登录一次";
  e.state = 1;
  evt->SetData(e);
  EXPECT_EQ(Text(*evt, "txt_str"), "登录一次");
  // The text index is the state plus one, so state 1 reads entry 2.
  EXPECT_EQ(Text(*evt, "txt_state"), *Language::Get("OperateActivity", "SecretKeyTreasureState", 2));
  // A state the texts do not name shows nothing rather than another state's word.
  e.state = 7;
  evt->SetData(e);
  EXPECT_EQ(Text(*evt, "txt_state"), "");
}

// Flushes one row with three awards, then two, then none. Shrinking drops the surplus cell and
// refills the others, while an empty list leaves the cells as they are and still updates the state
// text.
TEST_F(DrawGridCellTest, ALineCompletionRowReusesItsCellsAndKeepsThemForAnEmptyList) {
  auto row = Place<SecretKeySecretAwardRender>(1);
  const GiveGiftItem a{1001, 1, 0}, b{1002, 1, 0}, c{1003, 1, 0};
  row->SetData(SecretKeySecretAward{"连成一线", 0, {a, b, c}});
  ASSERT_EQ(row->GetAwardCells().size(), 3u);
  const BaseCell* first = row->GetAwardCells()[0].get();
  // Each cell is 80 wide with a gap of 2 between neighbours: three cells give 240 + 4 = 244, and
  // two give 160 + 2 = 162.
  EXPECT_EQ(row->GetContainer()->GetContentSize().width, 80 * 3 + 2 * 2);
  row->SetData(SecretKeySecretAward{"连成一线", 1, {c, b}});
  ASSERT_EQ(row->GetAwardCells().size(), 2u);
  EXPECT_EQ(row->GetAwardCells()[0].get(), first);
  EXPECT_EQ(ItemOf(row->GetAwardCells()[0].get()), 1003);
  // The dropped third cell must also leave the container, not just the row's own list.
  EXPECT_EQ(row->GetContainer()->GetChildren().size(), 2u);
  EXPECT_EQ(row->GetContainer()->GetContentSize().width, 80 * 2 + 2);
  row->SetData(SecretKeySecretAward{"连成一线", 2, {}});
  EXPECT_EQ(row->GetAwardCells().size(), 2u);
  // The second cell still shows item b from the previous flush.
  EXPECT_EQ(ItemOf(row->GetAwardCells()[1].get()), 1002);
  EXPECT_EQ(Text(*row, "txt_state"), *Language::Get("OperateActivity", "SecretKeyTreasureState", 3));
}

// The need line shows need_cnt minus explore_cnt divided by the unit: 10 - 30 / 10 = 7, and 10 -
// 25 / 10 = 7.5. With a unit of 0 the whole need of 4 is shown, although 9 explores are recorded.
TEST_F(DrawGridCellTest, AnExploreTierShowsWhatIsMissingAndClaimsItsOwnIndex) {
  struct Case {
    int state;
    double need;
    std::int64_t cnt;
    double unit;
    std::string need_text;  // the number in the need line, empty for none
    bool button, enabled, reached;
  };
  const Case cases[] = {
      {0, 10, 30, 10, "7", true, false, false},    // 30 explores are 3 units of 10
      {0, 10, 25, 10, "7.5", true, false, false},  // not rounded
      {1, 10, 100, 10, "", true, true, false},     // reached: no need line
      {2, 10, 100, 10, "", false, false, true},   {0, 4, 9, 0, "4", true, false, false},  // a unit of 0 divides nothing
  };
  for (const Case& c : cases) {
    auto tier = Place<TenTimeExplGiveRender>(1);
    TenTimeExploreTier t;
    t.idx = 6;
    t.need_cnt = c.need;
    t.explore_cnt = c.cnt;
    t.explore_unit = c.unit;
    t.state = c.state;
    t.desc = "十连探索{wordcolor;ffff00;10}次";
    t.awards = {{1001, 1, 0}, {1002, 1, 0}};
    tier->SetData(t);
    const std::string need = Text(*tier, "txt_need");
    if (c.need_text.empty()) {
      EXPECT_EQ(need, "") << c.state;
    } else {
      EXPECT_EQ(need, FormatText(Language::Text("OperateActivity", "NeedCntStr"), c.need_text));
    }
    // In state 0 the button is visible but disabled, in state 1 it is enabled, and in state 2 the
    // reached image replaces it.
    EXPECT_EQ(Shown(*tier, "btn_fetch"), c.button) << c.state;
    EXPECT_EQ(Node<engine::Button>(*tier, "btn_fetch")->IsEnabled(), c.enabled) << c.state;
    EXPECT_EQ(Shown(*tier, "img_reached"), c.reached) << c.state;
    ASSERT_TRUE(tier->GetAwardList());
    EXPECT_EQ(tier->GetAwardList()->GetCount(), 2) << "one cell an award";
  }
  // However many awards a tier holds, each gets a cell, 2 apart along one row.
  {
    auto tier = Place<TenTimeExplGiveRender>(1);
    TenTimeExploreTier t;
    for (int i = 0; i < 7; ++i) t.awards.push_back({1001 + i, 1, 0});
    tier->SetData(t);
    ListView* list = tier->GetAwardList();
    ASSERT_EQ(list->GetCount(), 7);
    // List positions count from 1, so position i holds item 1000 + i and the awards keep their
    // order.
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(ItemOf(dynamic_cast<const BaseCell*>(list->GetItemAt(i))), 1000 + i);
    EXPECT_STREQ(list->GetItemAt(1)->Kind(), "OperateGiveGiftAwarRender") << "award cells have no selection highlight";
    // Measured between the right edge of the first cell and the left edge of the second, so the
    // result is the gap itself whatever the cell width.
    EXPECT_DOUBLE_EQ(list->GetItemAt(2)->GetBoundingBox().MinX() - list->GetItemAt(1)->GetBoundingBox().MaxX(), 2);
    EXPECT_DOUBLE_EQ(list->GetItemAt(7)->GetPosition().y, list->GetItemAt(1)->GetPosition().y);
    t.awards.resize(1);
    tier->SetData(t);
    EXPECT_EQ(list->GetCount(), 1) << "a shorter tier drops the cells it no longer needs";
  }
  auto tier = Place<TenTimeExplGiveRender>(1);
  TenTimeExploreTier t;
  t.idx = 6;
  t.state = 1;
  tier->SetData(t);
  tier->OnClaim();
  ASSERT_EQ(Handles().size(), 1u);
  EXPECT_EQ(Handles()[0].act_id(), ID::TEN_TIME_EXPLORE_GIVE);
  // The tier was placed with index 1 but its data says 6. The claim must send the 6, so a tier's
  // place in the list does not decide which award is asked for.
  EXPECT_EQ(Handles()[0].award_index(), 6);
}

}  // namespace
