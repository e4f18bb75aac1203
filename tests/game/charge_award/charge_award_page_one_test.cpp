// The daily limited charge page of the charge-welfare window: the group of buttons around the
// current target, the greyed lower targets, the amount still to recharge and the claim.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "charge.pb.h"
#include "engine/widgets.h"
#include "game/charge/charge_every_day_data.h"
#include "game/charge_award/charge_award_ctrl.h"
#include "game/charge_award/charge_award_page_one.h"
#include "game/charge_award/charge_welfare_view.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/other/other_data.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/scoped_named_table.h"

namespace {
using nlohmann::json;

// Pushes daily-charge records and checks the buttons, cells, number bar and claim button that the
// page derives from them. A record names the current target and today's recharge; the page shows
// the group of targets around it and lets the player select one. The claim button then has three
// outcomes: a claim for a reached target, the shop while an amount is left, and nothing for a
// lower target. Open also stores the window in view, because several nodes are looked up there and
// not on the page.
class ChargeAwardPageOneTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
  }
  // gold is today's recharge in diamonds and index is the target the player is working on; state 2
  // means that target's award is taken.
  void Record(int day, int gold, int index, int state) {
    SCOpSerLimitDailyChargeDataIss msg;
    msg.set_day(day);
    msg.set_goldnum(gold);
    msg.set_index(index);
    msg.set_state(state);
    h.Push(msg);
    h.Step();
  }
  ChargeAwardPageOne* Open() {
    ViewManager::Instance->Open(ViewName::ChargeAwardView, TabIndex::charge_award_page1);
    h.Step(3);
    ChargeWelfareView* v = ChargeAwardCtrl::Instance->GetView();
    // Stored even when the page turns out to be null, so view may be used once the test has
    // asserted the page.
    view = v;
    return v && v->IsOpen() ? dynamic_cast<ChargeAwardPageOne*>(v->GetPage(TabIndex::charge_award_page1)) : nullptr;
  }
  // Reads the target number from each button's own data, in display order.
  static std::vector<int> Targets(ChargeAwardPageOne* p) {
    std::vector<int> out;
    for (const auto& b : p->Buttons()) out.push_back(b->GetDataAs<ChargeEveryDayBtn>()->idx);
    return out;
  }
  ChargeWelfareView* view = nullptr;
};

TEST_F(ChargeAwardPageOneTest, TheButtonsAreTheCurrentTargetsGroupWithItSelected) {
  ChargeAwardPageOne* page = Open();
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->Buttons().empty()) << "no record yet";
  Record(1, 0, 4, 0);
  // Targets come in groups of three: 1 to 3, 4 to 6, then 7 alone. Target 4 opens the second
  // group.
  EXPECT_EQ(Targets(page), (std::vector<int>{4, 5, 6}));
  EXPECT_EQ(page->GetSelected(), 4);
  // Target 9 would belong to 7 to 9, but the table ends at 7, so that one button remains and
  // becomes the selection.
  Record(1, 0, 9, 0);
  EXPECT_EQ(Targets(page), (std::vector<int>{7})) << "beyond the last group";
  EXPECT_EQ(page->GetSelected(), 7) << "the first button when the target has none";
}

TEST_F(ChargeAwardPageOneTest, ALowerTargetGreysTheButtonAndItsTouchDoesNothing) {
  ChargeAwardPageOne* page = Open();
  ASSERT_TRUE(page);
  const int gold = static_cast<int>(ChargeEveryDayData::Gold(5).value_or(0));
  // Recharges exactly what target 5 asks for, so nothing is left and the button claims.
  Record(1, gold, 5, 0);
  auto* btn = view->GetNode<engine::Button>("btn_charge_every_day");
  ASSERT_TRUE(btn);
  EXPECT_TRUE(btn->IsBright());
  page->Select(4);
  EXPECT_FALSE(btn->IsBright());
  EXPECT_FALSE(btn->IsTouchEnabled());
  const std::size_t claims = h.Sent<CSOpSerLimitDailyChargeFetchAwarReq>().size();
  // Calls the handler directly, because the greyed button alone would already stop a touch.
  page->OnClickBtn();
  EXPECT_EQ(h.Sent<CSOpSerLimitDailyChargeFetchAwarReq>().size(), claims) << "greyed";
  page->Select(5);
  EXPECT_TRUE(btn->IsTouchEnabled());
  ASSERT_TRUE(h.Click(btn));
  ASSERT_EQ(h.Sent<CSOpSerLimitDailyChargeFetchAwarReq>().size(), claims + 1);
  // The request carries target 5, the record's own target, which is also the selected one again.
  EXPECT_EQ(h.Sent<CSOpSerLimitDailyChargeFetchAwarReq>().back().index(), 5) << "the record's target";
}

TEST_F(ChargeAwardPageOneTest, WithAnAmountLeftTheButtonLeadsToTheShopAndClosesTheWindow) {
  ChargeAwardPageOne* page = Open();
  ASSERT_TRUE(page);
  // Nothing is recharged, so the whole price of target 1 is still open.
  Record(1, 0, 1, 0);
  ASSERT_GT(page->GetNeedNum(), 0);
  const std::size_t claims = h.Sent<CSOpSerLimitDailyChargeFetchAwarReq>().size();
  ASSERT_TRUE(h.Click(view->GetNode("btn_charge_every_day")));
  // Gives the shop time to open and this window time to close before both are checked.
  h.Step(3);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::ChargePlatForm));
  EXPECT_FALSE(view->IsOpen());
  EXPECT_EQ(h.Sent<CSOpSerLimitDailyChargeFetchAwarReq>().size(), claims);
  // The shop is still open at this point, so the test closes it itself.
  ViewManager::Instance->Close(ViewName::ChargePlatForm);
  h.Step();
}

// Day 1 of the shipped table: target 1 gives three awards; target 2 (3000 diamonds) carries a
// notice from open-server day 1 to 7.
TEST_F(ChargeAwardPageOneTest, TheSelectedTargetsAwardsFillTheCellsAndANoticedTargetShowsItsDot) {
  // Day 3 lies inside the notice's range and day 8 is the first day after it.
  for (int day : {3, 8}) {
    SCOPED_TRACE(day);
    // Set before the page opens and the record arrives, so the buttons are built for this day.
    OtherData::Instance->open_server_day = day;
    ChargeAwardPageOne* page = Open();
    ASSERT_TRUE(page);
    Record(1, 0, 1, 0);
    ASSERT_TRUE(page->GetButton(1) && page->GetButton(2) && page->GetButton(3));
    EXPECT_FALSE(page->GetButton(1)->IsRemindShown());
    EXPECT_EQ(page->GetButton(2)->IsRemindShown(), day <= 7);
    EXPECT_FALSE(page->GetButton(3)->IsRemindShown());
    // The first three cells carry target 1's awards; those beyond must be hidden rather than left
    // empty on screen.
    for (int i = 1; i <= ChargeAwardPageOne::kCells; ++i) EXPECT_EQ(page->GetCell(i)->IsVisible(), i <= 3) << i;
    ASSERT_TRUE(page->GetCell(1)->GetItem());
    EXPECT_EQ(page->GetCell(1)->GetItem()->item_id, 2001);
    EXPECT_EQ(page->GetCell(1)->GetItem()->num, 1);
  }
}

TEST_F(ChargeAwardPageOneTest, TheAmountLeftIsShownInYuanRoundedUp) {
  ScopedNamedTable rate("GameMoneyExchangeRate");
  // Fixes the rate at 100 diamonds to the yuan, so the expected number does not depend on the
  // loaded table.
  rate.Set(std::make_shared<const json>(100));
  ChargeAwardPageOne* page = Open();
  ASSERT_TRUE(page);
  const int gold = static_cast<int>(ChargeEveryDayData::Gold(1).value_or(0));
  // 150 diamonds are 1.5 yuan. Rounded down, the bar would show 1, and recharging that would miss
  // the target, so it must show 2.
  Record(1, gold - 150, 1, 0);
  EXPECT_EQ(page->GetNeedNum(), 150);
  auto* bar = dynamic_cast<NumberBar*>(view->GetNode("layout_need_num")->GetChildByName("need_num_bar"));
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->GetNumber(), 2);
  // 10 diamonds beyond the target would give -10, which the page holds at 0.
  Record(1, gold + 10, 1, 0);
  EXPECT_EQ(page->GetNeedNum(), 0) << "never below 0";
  EXPECT_EQ(bar->GetNumber(), 0);
}

TEST_F(ChargeAwardPageOneTest, TheLastTargetTakenShowsTheStamp) {
  ChargeAwardPageOne* page = Open();
  ASSERT_TRUE(page);
  // Target 7 is the last, so nothing follows once it is taken and the stamp replaces the button.
  Record(1, 0, 7, 2);
  EXPECT_FALSE(view->GetNode("btn_charge_every_day")->IsVisible());
  EXPECT_TRUE(view->GetNode("getPicEveryDay")->IsVisible());
  Record(1, 0, 6, 2);
  EXPECT_TRUE(view->GetNode("btn_charge_every_day")->IsVisible()) << "not the last target";
}

}  // namespace
