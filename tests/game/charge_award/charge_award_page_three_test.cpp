// The invest plan page of the charge-welfare window: its rows, the buy state and the query on
// every flush; the rows' fetch buttons by the plan's state.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/widgets.h"
#include "game/charge_award/charge_award_ctrl.h"
#include "game/charge_award/charge_award_page_three.h"
#include "game/charge_award/charge_welfare_view.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/other/other_data.h"
#include "investplan.pb.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"

namespace {

// Drives the invest plan page with pushed plan answers and clicks, then reads back row nodes and
// the requests the client sent. Open brings the window up on the plan's tab and fills view, which
// the tests use to look up nodes, so it has to come first. It returns null when the window is not
// open or the page has another type. Plan pushes a bought or unbought state and steps once, so the
// checks after it see the answer applied.
class ChargeAwardPageThreeTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
  }
  ChargeAwardPageThree* Open() {
    ViewManager::Instance->Open(ViewName::ChargeAwardView, TabIndex::charge_award_page3);
    h.Step(3);
    view = ChargeAwardCtrl::Instance->GetView();
    return view && view->IsOpen() ? dynamic_cast<ChargeAwardPageThree*>(view->GetPage(TabIndex::charge_award_page3))
                                  : nullptr;
  }
  void Plan(int state, int buy_day) {
    SCGetInvestPlanGiftResp msg;
    msg.set_state(state);
    msg.set_buyday(buy_day);
    // The first day carries 2, which the rows show as fetched, and the other six carry 0.
    for (int d : {2, 0, 0, 0, 0, 0, 0}) msg.add_daygift(d);
    h.Push(msg);
    h.Step();
  }
  ChargeWelfareView* view = nullptr;
};

TEST_F(ChargeAwardPageThreeTest, ABoughtPlanShowsItsPictureAndEveryFlushAsksAgain) {
  // The count before opening is the base for the later sums: opening adds one request, the buy
  // click a second and the flush a third.
  const std::size_t asked = h.Sent<CSGetInvestPlanReq>().size();
  ChargeAwardPageThree* page = Open();
  ASSERT_TRUE(page);
  EXPECT_EQ(h.Sent<CSGetInvestPlanReq>().size(), asked + 1);
  EXPECT_EQ(page->DayRows().size(), 7u);
  EXPECT_EQ(page->FightRows().size(), 4u);
  EXPECT_TRUE(view->GetNode("buyBtn")->IsVisible());
  EXPECT_FALSE(view->GetNode("buyPic")->IsVisible());
  ASSERT_TRUE(h.Click(view->GetNode("buyBtn")));
  EXPECT_EQ(h.Sent<CSGetInvestPlanReq>().back().type(), 1);
  // The day is assigned before the plan is pushed, so rows drawn from the answer already count day
  // 2.
  OtherData::Instance->open_server_day = 2;
  Plan(1, 1);
  EXPECT_FALSE(view->GetNode("buyBtn")->IsVisible());
  EXPECT_TRUE(view->GetNode("buyPic")->IsVisible());
  view->Flush(TabIndex::charge_award_page3);
  h.Step();
  // Type 0 is the plain query, type 1 the purchase sent by the buy button above.
  EXPECT_EQ(h.Sent<CSGetInvestPlanReq>().back().type(), 0);
  EXPECT_EQ(h.Sent<CSGetInvestPlanReq>().size(), asked + 3);
  // Day 1 fetched, day 2 due (bought on day 1, now day 2), day 3 not yet.
  BaseRender* day1 = page->DayRows()[0];
  EXPECT_TRUE(day1->GetChildByName("getPic1")->IsVisible());
  auto* btn2 = dynamic_cast<engine::Button*>(page->DayRows()[1]->GetChildByName("btn1"));
  auto* btn3 = dynamic_cast<engine::Button*>(page->DayRows()[2]->GetChildByName("btn1"));
  ASSERT_TRUE(btn2 && btn3);
  EXPECT_TRUE(btn2->IsEnabled());
  EXPECT_FALSE(btn3->IsEnabled());
  ASSERT_TRUE(h.Click(btn2));
  EXPECT_EQ(h.Sent<CSGetInvestPlanGiftReq>().back().type(), 1);
  // The request counts days from 1 while DayRows is a vector from 0, so element 1 sends index 2.
  EXPECT_EQ(h.Sent<CSGetInvestPlanGiftReq>().back().index(), 2);
  EXPECT_FALSE(page->DayRows()[1]->GetChildByName("vipPane")->IsVisible()) << "day 2 has no VIP award";
  EXPECT_TRUE(day1->GetChildByName("vipPane")->IsVisible());
}

TEST_F(ChargeAwardPageThreeTest, TheRowsScrollInTwoGridsThatStartAtTheTop) {
  ChargeAwardPageThree* page = Open();
  ASSERT_TRUE(page && page->GetDayGrid() && page->GetFightGrid());
  struct Case {
    GridScroll* grid;
    double row_h;
    const char* pane;
  };
  for (const Case& c : {Case{page->GetDayGrid(), InvestPlanDayCell::kH, "itemPane1"},
                        Case{page->GetFightGrid(), InvestPlanFightCell::kH, "itemPane2"}}) {
    engine::ScrollView* v = c.grid->GetView();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->GetParent(), view->GetNode(c.pane));
    EXPECT_DOUBLE_EQ(v->GetInnerContainerSize().height,
                     std::max(c.row_h * c.grid->GetCount(), v->GetContentSize().height));
    // GetItemAt counts from 1 here. World y grows upwards, so a row that starts at the top shares
    // its MaxY with the scroll view.
    const engine::Rect first = c.grid->GetItemAt(1)->GetBoundingBoxInWorld();
    EXPECT_NEAR(first.MaxY(), v->GetBoundingBoxInWorld().MaxY(), 1e-6) << c.pane;
  }
  // Seven days of 190 overflow the pane: the day grid scrolls.
  engine::ScrollView* days = page->GetDayGrid()->GetView();
  ASSERT_GT(days->GetInnerContainerSize().height, days->GetContentSize().height);
  const double top = days->GetInnerContainerPosition().y;
  days->JumpToBottom();
  // Scrolling down lifts the inner container, so its y rises above the value it had at the top.
  EXPECT_GT(days->GetInnerContainerPosition().y, top);
}

}  // namespace
