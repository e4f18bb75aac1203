// The charge-day page of the charge-welfare window: which sub-page a tab switch and the
// invitation tip land on, the charge-day list's cut, the selection and its delayed scroll, the
// daily gift's awards and buttons, the hanging tags and the super-VIP adverts.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "charge_award.pb.h"
#include "charge_first.pb.h"
#include "engine/platform/random.h"
#include "engine/widgets.h"
#include "game/charge/charge_first_data.h"
#include "game/charge_award/charge_award_ctrl.h"
#include "game/charge_award/charge_award_page_two.h"
#include "game/charge_award/charge_welfare_view.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "game/mainui/componment/mainui_icon.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "role.pb.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/scoped_named_table.h"

namespace {
using nlohmann::json;

// Feeds the charge-day page with server messages, role attributes and replaced tables, then reads
// its lists, buttons, figures and sent requests. Awards builds the claim states by award index,
// where 0 is the daily gift, and Counters builds today's amount and the charged days. The fixture
// opens the window first and keeps it in view, which Page, Shown and the clicks on nodes depend
// on. Sub-page 1 holds the charge-day list and the daily gift, sub-page 2 the cumulative list.
SCChargeAwardData Awards(const std::map<int, int>& states) {
  SCChargeAwardData msg;
  for (const auto& [index, state] : states) {
    ChargeAwardRecord* r = msg.add_charge_data();
    r->set_index(index);
    r->set_is_reward(state);
  }
  return msg;
}

// The amount is in diamonds and decides between paying and claiming the daily gift, which needs
// 5000 in these tests. The day count decides how far the charge-day list reaches and which of its
// awards can be claimed.
SCRoleChargeInfo Counters(std::int64_t today, int days) {
  SCRoleChargeInfo msg;
  msg.set_charge_gold_today(today);
  msg.set_charge_day(days);
  return msg;
}

std::vector<int> Days(const std::vector<ChargeDayRow>& rows) {
  std::vector<int> out;
  for (const ChargeDayRow& r : rows) out.push_back(r.config.chargeDays);
  return out;
}

// The VIP window stands in as a window that records the tab it opened on.
class VipStandIn : public XuiBaseView {
 public:
  VipStandIn() : XuiBaseView(ViewName::Vip) {
    is_async_load = false;
    config_tab = {XuiConfigEntry{"alert_ui_cfg", 1, {0}}};
  }
  std::vector<int> opened;

 protected:
  // The tab is read inside the open callback, one entry for every opening, so comparing the whole
  // vector also catches a second opening.
  void OpenCallBack() override { opened.push_back(GetShowIndex()); }
};

class ChargeAwardPageTwoTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
  }
  void Push(const google::protobuf::Message& msg) {
    h.Push(msg);
    h.Step();
  }
  // The first ten yuan of a lifetime also pop the pet's advert over the window: closed here, as
  // the player would.
  void SetLifetime(std::int64_t diamonds) {
    // The total is in diamonds: at the rate of 100 used further down, 1234500 stands for 12345
    // yuan. It is written straight into the role model, without a server message.
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT, diamonds);
    ViewManager::Instance->Close(ViewName::GiftBagAdverts);
    h.Step();
  }
  ChargeWelfareView* OpenAt(int tab) {
    ViewManager::Instance->Open(ViewName::ChargeAwardView, tab);
    h.Step(3);
    // view is stored even when the window failed to open, while the return value is null in that
    // case, so callers test the result and not the field.
    view = ChargeAwardCtrl::Instance->GetView();
    return view && view->IsOpen() ? view : nullptr;
  }
  ChargeAwardPageTwo* Page() const {
    return view ? dynamic_cast<ChargeAwardPageTwo*>(view->GetPage(TabIndex::charge_award_page2)) : nullptr;
  }
  // Tab 2 opened from the tip's flush with that sub-page.
  ChargeAwardPageTwo* OpenSubPage(int sub_page) {
    if (!OpenAt(TabIndex::charge_award_page2)) return nullptr;
    // The sub-page number travels as a one-element array under the sub_index key, in a flush sent
    // once the window is already up.
    ViewManager::Instance->FlushView(ViewName::ChargeAwardView, TabIndex::charge_award_page2, "sub_index",
                                     json::array({sub_page}));
    h.Step();
    return Page();
  }
  bool Shown(const char* name) const {
    engine::Node* n = view ? view->GetNode(name) : nullptr;
    // The whole parent chain must be visible, so a button inside a hidden pane counts as not
    // shown. A name that is not found counts the same way.
    return n && n->IsVisibleInTree();
  }
  // Looks at the node's own flag inside the tag's awardPane, whatever its parents show. A null
  // cell or a missing node gives false, so callers may pass GetItemAt results straight in.
  static bool Label(BaseRender* cell, const char* name) {
    engine::Node* pane = cell ? cell->GetChildByName("awardPane") : nullptr;
    engine::Node* n = pane ? pane->GetChildByName(name) : nullptr;
    return n && n->IsVisible();
  }
  ChargeWelfareView* view = nullptr;
};

TEST_F(ChargeAwardPageTwoTest, ATabSwitchShowsTheCumulativeListAndTheTipItsSubPage) {
  // Awards 1 to 5 are claimed and the daily gift is not, so with 5000 charged today the gift is
  // what the tip stands for, and the tip must lead to its sub-page.
  Push(Awards({{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}));
  Push(Counters(5000, 0));
  MainUiIcon* tip = MainuiCtrl::Instance->GetTipIcon(MAINUI_TIP_TYPE::CHARGEAWARD);
  ASSERT_TRUE(tip) << "the daily gift can be claimed";
  ASSERT_TRUE(h.Click("tip_icon_" + std::to_string(MAINUI_TIP_TYPE::CHARGEAWARD)));
  h.Step(3);
  view = ChargeAwardCtrl::Instance->GetView();
  ASSERT_TRUE(view && view->IsOpen());
  EXPECT_EQ(view->GetShowIndex(), TabIndex::charge_award_page2);
  ChargeAwardPageTwo* page = Page();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->GetPageIndex(), 1);
  EXPECT_TRUE(Shown("chargeDayItemPane"));
  EXPECT_FALSE(Shown("chargeItemPane"));
  EXPECT_TRUE(Shown("tianPic"));
  EXPECT_TRUE(Shown("layout_day_needmoney"));
  // Away and back by the tab bar: the cumulative list.
  ASSERT_TRUE(h.Click("tabbar/toggle_5"));
  h.Step(2);
  ASSERT_TRUE(h.Click("tabbar/toggle_2"));
  h.Step(2);
  EXPECT_EQ(view->GetShowIndex(), TabIndex::charge_award_page2);
  // The page object is the same one as before, so this shows that the tab switch itself moved it
  // from sub-page 1 to 2.
  EXPECT_EQ(page->GetPageIndex(), 2);
  EXPECT_FALSE(Shown("chargeDayItemPane"));
  EXPECT_TRUE(Shown("chargeItemPane"));
  EXPECT_TRUE(Shown("yuanPic"));
  EXPECT_FALSE(Shown("tianPic"));
  EXPECT_FALSE(Shown("layout_day_needmoney"));
  // The sub-page buttons switch too.
  ASSERT_TRUE(h.Click("layout_charge_sub_btns/charge_sub_btn_1"));
  EXPECT_EQ(page->GetPageIndex(), 1);
  EXPECT_TRUE(Shown("chargeDayItemPane"));
}

TEST_F(ChargeAwardPageTwoTest, TheChargeDayListStopsAtTheNextAwardUntilTheLast) {
  const std::vector<charge_award::ChargeDayAward> all = charge_award::ChargeDayAwards();
  // At 60 days the full list is expected, which pins the table's steps before the cut cases rely
  // on them.
  ASSERT_EQ(Days(ChargeAwardPageTwo::ChargeDayRows(all, 60)), (std::vector<int>{7, 15, 30, 45, 60}));
  struct Case {
    int charge_day;
    std::vector<int> listed;
  };
  // The expected cut moves at 31 and at 45. Up to 30 days three awards are listed, from 31 to 44
  // the fourth joins, and from 45 all five. Both sides of each boundary are tried, and 999 lies
  // beyond the last award.
  for (const Case& c :
       {Case{0, {7, 15, 30}}, Case{30, {7, 15, 30}}, Case{31, {7, 15, 30, 45}}, Case{44, {7, 15, 30, 45}},
        Case{45, {7, 15, 30, 45, 60}}, Case{60, {7, 15, 30, 45, 60}}, Case{999, {7, 15, 30, 45, 60}}})
    EXPECT_EQ(Days(ChargeAwardPageTwo::ChargeDayRows(all, c.charge_day)), c.listed) << c.charge_day;
  const std::vector<ChargeDayRow> rows = ChargeAwardPageTwo::ChargeDayRows(all, 31);
  EXPECT_EQ(rows.back().index, 4) << "rows keep their table position";
  // On the page, with the days the server counts.
  Push(Counters(0, 31));
  ChargeAwardPageTwo* page = OpenSubPage(1);
  ASSERT_TRUE(page);
  ASSERT_TRUE(page->GetDayList());
  EXPECT_EQ(page->GetDayList()->GetCount(), 4);
  EXPECT_EQ(page->GetFigureBar()->GetNumber(), 31);
  // The lower day count goes in first and the claim change after it, so the refill works with 30
  // days and drops the fourth row.
  Push(Counters(0, 30));
  Push(Awards({{1, 1}}));
  EXPECT_EQ(page->GetDayList()->GetCount(), 3) << "a claim state change refills the list";
}

TEST_F(ChargeAwardPageTwoTest, TheFirstUnclaimedRowIsSelectedAndScrolledLeftATenthLater) {
  // Ten awards a day apart: more than the pane shows, so the list scrolls.
  json awards = json::array();
  // The index equals the day count, so row 4 is also day 4, and the empty award lists keep the
  // rows free of items.
  for (int i = 1; i <= 10; ++i) awards.push_back({{"idx", i}, {"chargeDays", i}, {"awards", json::array()}});
  ScopedNamedTable days("ChargeDaysConfig");
  days.Set(std::make_shared<const json>(json{{"chargeDayAwards", awards}}));
  // Ten charged days reach the last award, so the list is not cut and all ten rows can be
  // selected.
  Push(Counters(0, 10));
  Push(Awards({{1, 1}, {2, 1}, {3, 1}}));
  ChargeAwardPageTwo* page = OpenSubPage(1);
  ASSERT_TRUE(page);
  ListView* list = page->GetDayList();
  ASSERT_TRUE(list && list->GetView());
  ASSERT_EQ(list->GetCount(), 10);
  EXPECT_EQ(list->GetCurSelectIndex(), 4);
  // The row's left edge inside the list is the distance to scroll. It must be above zero, or a
  // list that did not move would pass the check below.
  const double row4 = list->GetItemAt(4)->GetBoundingBox().MinX();
  ASSERT_GT(row4, 0);
  EXPECT_EQ(list->GetView()->GetInnerContainerPosition().x, 0) << "not at once";
  EXPECT_TRUE(page->IsScrollPending());
  h.Advance(0.15);
  EXPECT_FALSE(page->IsScrollPending());
  // Scrolling right moves the inner container to the left, hence the negative offset.
  EXPECT_DOUBLE_EQ(list->GetView()->GetInnerContainerPosition().x, -row4);
  // Everything claimed: the first row, brought back to the left edge.
  std::map<int, int> all;
  for (int i = 1; i <= 10; ++i) all[i] = 1;
  Push(Awards(all));
  // The selection changes with the message while the view still stands at row 4; it moves back
  // after the delay.
  EXPECT_EQ(list->GetCurSelectIndex(), 1);
  EXPECT_DOUBLE_EQ(list->GetView()->GetInnerContainerPosition().x, -row4);
  h.Advance(0.15);
  EXPECT_EQ(list->GetView()->GetInnerContainerPosition().x, 0);
  // A release while the scroll waits drops it.
  Push(Awards({{1, 1}}));
  ASSERT_TRUE(page->IsScrollPending());
  page->DeleteMe();
  EXPECT_FALSE(page->IsScrollPending());
}

TEST_F(ChargeAwardPageTwoTest, TheDailyGiftPaysClaimsOrShowsItsStampAndAFullBagItsSecondAwards) {
  Push(Awards({{0, 0}}));
  // One diamond short of the 5000 that turns the pay button into the claim button.
  Push(Counters(4999, 0));
  ChargeAwardPageTwo* page = OpenSubPage(1);
  ASSERT_TRUE(page);
  EXPECT_TRUE(Shown("payBtn"));
  EXPECT_FALSE(Shown("get_btn"));
  EXPECT_FALSE(Shown("getPic"));
  // Enough is charged now, so the unclaimed gift shows the claim button; after state 1 arrives the
  // stamp replaces both buttons.
  Push(Counters(5000, 0));
  Push(Awards({{0, 0}}));
  EXPECT_FALSE(Shown("payBtn"));
  ASSERT_TRUE(Shown("get_btn"));
  ASSERT_TRUE(h.Click(view->GetNode("get_btn")));
  ASSERT_FALSE(h.Sent<CSGetChargeAwardGift>().empty());
  EXPECT_EQ(h.Sent<CSGetChargeAwardGift>().back().index(), 0);
  Push(Awards({{0, 1}}));
  EXPECT_FALSE(Shown("payBtn"));
  EXPECT_FALSE(Shown("get_btn"));
  EXPECT_TRUE(Shown("getPic"));
  // The awards: the first list while the bag can grow, the second once it has every cell.
  ScopedNamedTable bag("BagConfig");
  // With a limit of 120 cells, 119 is a bag that can still grow by one and 120 is a bag at its
  // full size.
  bag.Set(std::make_shared<const json>(json{{"max", 120}}));
  // The cells are fetched on every call because a flush may refill them. An empty list or an empty
  // cell gives 0, which matches no expected item, so the check fails without reading through a
  // null pointer.
  const auto first_item = [&] {
    const ItemDataWrapper* item = page->GetGiftCells().empty() ? nullptr : page->GetGiftCells()[0]->GetItem();
    return item ? item->item_id : 0;
  };
  ASSERT_EQ(page->GetGiftCells().size(), 2u);
  // The return to 119 shows that the choice is made again at the flush and does not stick once the
  // second list was used.
  for (const auto& [cells, item] : std::vector<std::pair<int, int>>{{119, 2001}, {120, 2073}, {119, 2001}}) {
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, cells);
    view->Flush(TabIndex::charge_award_page2);
    h.Step();
    EXPECT_EQ(first_item(), item) << cells;
  }
  // Short of today's amount the pay button leads to the recharge shop in place of this window.
  Push(Counters(4999, 0));
  Push(Awards({{0, 0}}));
  ASSERT_TRUE(h.Click(view->GetNode("payBtn")));
  h.Step(3);
  EXPECT_FALSE(view->IsOpen());
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::ChargePlatForm));
}

TEST_F(ChargeAwardPageTwoTest, TagsShowTheirStateAndClaimTheirOwnAward) {
  // At 31 days the list holds 7, 15, 30 and 45. With the first two claimed, row 3 is due and row 4
  // is still out of reach, so one list shows all three states.
  Push(Counters(0, 31));
  Push(Awards({{1, 1}, {2, 1}}));
  ChargeAwardPageTwo* page = OpenSubPage(1);
  ASSERT_TRUE(page);
  ListView* days = page->GetDayList();
  ASSERT_TRUE(days && days->GetCount() == 4);
  EXPECT_TRUE(Label(days->GetItemAt(1), "text_hasGet"));
  EXPECT_TRUE(Label(days->GetItemAt(3), "text_canGet"));
  EXPECT_TRUE(Label(days->GetItemAt(3), "effPic"));
  EXPECT_TRUE(Label(days->GetItemAt(4), "text_notGet")) << "45 days not reached";
  EXPECT_FALSE(Label(days->GetItemAt(4), "effPic"));
  ASSERT_TRUE(h.Click("chargeDayItemPane/charge_day_row_3/text_canGet"));
  ASSERT_FALSE(h.Sent<CSGetChargeAwardGift>().empty());
  EXPECT_EQ(h.Sent<CSGetChargeAwardGift>().back().index(), 3);
  // The cumulative tags claim through the first-charge model, by the award's own number.
  const std::vector<charge_award::CumulativeAward> total = charge_award::CumulativeAwards();
  ASSERT_GE(total.size(), 2u);
  // Exactly the second total: it tests the boundary, and a third award with a higher total stays
  // unreached.
  SetLifetime(total[1].totalCharge);
  std::map<int, int> taken{{total[0].idx, 1}};
  // The claims go into the model before the sub-page is selected, so the list drawn by the
  // selection already knows them.
  ChargeFirstData::Instance->SetTotalChargeRewards(taken);
  page->SelectSubPage(2);
  ListView* cum = page->GetCumulativeList();
  ASSERT_TRUE(cum && cum->GetCount() == static_cast<int>(total.size()));
  EXPECT_EQ(cum->GetCurSelectIndex(), 2) << "the first not taken";
  EXPECT_TRUE(Label(cum->GetItemAt(1), "text_hasGet"));
  EXPECT_TRUE(Label(cum->GetItemAt(2), "text_canGet")) << "exactly the total reached";
  // The table is required to hold two awards, not three, so the unreached tag is checked when
  // there is one.
  if (total.size() > 2) {
    EXPECT_TRUE(Label(cum->GetItemAt(3), "text_notGet"));
  }
  ASSERT_TRUE(h.Click("chargeItemPane/charge_total_row_2/text_canGet"));
  ASSERT_FALSE(h.Sent<CSRewardchangeReq>().empty());
  // The row clicked is 2, but the request must carry the idx from the table, which need not equal
  // the row number.
  EXPECT_EQ(h.Sent<CSRewardchangeReq>().back().charge_index(), total[1].idx);
  // The sub-page dots: something to claim on each; the daily gift alone lights neither.
  const auto dot = [&](int sub) {
    engine::Node* btn = page->GetBtnList()->GetItemAt(sub);
    engine::Node* tips = btn ? btn->GetChildByName("tipsPic") : nullptr;
    return tips && tips->IsVisible();
  };
  EXPECT_TRUE(dot(1));
  EXPECT_TRUE(dot(2));
  // Awards 1 to 3 are claimed and the fourth needs 45 days against the 31 counted, so the charge
  // days have nothing left to claim.
  Push(Awards({{0, 0}, {1, 1}, {2, 1}, {3, 1}}));
  EXPECT_FALSE(dot(1));
  for (const charge_award::CumulativeAward& a : total) taken[a.idx] = 1;
  ChargeFirstData::Instance->SetTotalChargeRewards(taken);
  // The claims were written straight into the model, so a message is pushed once more before the
  // dot is read.
  Push(Awards({{0, 0}, {1, 1}, {2, 1}, {3, 1}}));
  EXPECT_FALSE(dot(2));
}

TEST_F(ChargeAwardPageTwoTest, TheServersCumulativeAnswerRedrawsTheOpenTags) {
  const std::vector<charge_award::CumulativeAward> total = charge_award::CumulativeAwards();
  ASSERT_GE(total.size(), 2u);
  SetLifetime(total[1].totalCharge);
  ChargeAwardPageTwo* page = OpenSubPage(2);
  ASSERT_TRUE(page);
  page->SelectSubPage(2);
  // Plays the server's answer with the first award taken and the second in the given state. The
  // lifetime equals the second total, so 0 leaves that award claimable and 1 marks it taken.
  auto answer = [&](int second) {
    SCRewardChargeData msg;
    for (const auto& [idx, state] : {std::pair{total[0].idx, 1}, std::pair{total[1].idx, second}}) {
      ChargeAwardState* e = msg.add_charge_data();
      e->set_idx(idx);
      e->set_is_reward(state);
    }
    Push(msg);
    h.Step();
  };
  answer(0);
  // The list pointer is kept across the second answer, while the rows are looked up again for
  // every check, since a redraw may replace them.
  ListView* cum = page->GetCumulativeList();
  ASSERT_TRUE(cum && cum->GetCount() >= 2);
  EXPECT_TRUE(Label(cum->GetItemAt(1), "text_hasGet"));
  EXPECT_TRUE(Label(cum->GetItemAt(2), "text_canGet"));
  answer(1);
  EXPECT_TRUE(Label(cum->GetItemAt(2), "text_hasGet")) << "the claim's answer shows at once";
  EXPECT_FALSE(Label(cum->GetItemAt(2), "text_canGet"));
}

TEST_F(ChargeAwardPageTwoTest, CordsAreThirtyToFiftyNineAndRepeatForOneSeed) {
  // The values fit 30 plus thirty times the fraction, cut to a whole number: 0.5 gives 45, and
  // 0.9999 gives 59.997 and so 59.
  EXPECT_EQ(ChargeAwardTagCell::CordLength(0), 30);
  EXPECT_EQ(ChargeAwardTagCell::CordLength(0.9999), 59);
  EXPECT_EQ(ChargeAwardTagCell::CordLength(0.5), 45);
  // Builds twelve tags without a window and returns their cords in order, so two runs can be
  // compared one by one.
  const auto cords = [] {
    std::vector<int> out;
    for (int i = 0; i < 12; ++i) {
      auto cell = engine::MakeRef<ChargeAwardDayCell>();
      cell->Build();
      // With y growing upwards, the pane's top edge lies the cord's length below the cell's top: a
      // cord of 45 puts it at kH minus 45.
      const int cord = cell->GetCordLength();
      EXPECT_GE(cord, 30);
      EXPECT_LE(cord, 59);
      // The pane hangs at the cord's end.
      EXPECT_DOUBLE_EQ(cell->GetChildByName("awardPane")->GetPosition().y + ChargeAwardTagCell::kPaneH,
                       ChargeAwardTagCell::kH - cord);
      EXPECT_DOUBLE_EQ(cell->GetChildByName("line")->GetContentSize().height, cord);
      out.push_back(cord);
    }
    return out;
  };
  engine::Random::Seed(42);
  const std::vector<int> first = cords();
  // The generator is shared, so it is seeded again right before the second run; a draw in between
  // would shift the whole sequence.
  engine::Random::Seed(42);
  EXPECT_EQ(cords(), first);
  // A constant length would also repeat for one seed, so the twelve cords must not all be equal.
  EXPECT_NE(std::set<int>(first.begin(), first.end()).size(), 1u) << "uneven heights";
}

TEST_F(ChargeAwardPageTwoTest, TheSuperVipAdvertNeedsTheOpenDayAndTheRecharge) {
  ScopedNamedTable svip("SuperVipConfig");
  svip.Set(std::make_shared<const json>(
      json{{"nofifyCond", {{"openServerDayRange", {5, 999}}}}, {"totalRealDiamond", 300000}}));
  // Made before the click on the advert and held in a local, so the tabs it recorded can be read
  // afterwards.
  ViewPtr<VipStandIn> vip = MakeView<VipStandIn>();
  ChargeAwardPageTwo* page = OpenSubPage(2);
  ASSERT_TRUE(page);
  struct Case {
    int open_day;
    std::int64_t lifetime;
    bool advert;
  };
  // The first two cases miss one condition by the smallest step, day 4 of 5 and 299999 of 300000;
  // the third meets both exactly.
  for (const Case& c : {Case{4, 300000, false}, Case{5, 299999, false}, Case{5, 300000, true}}) {
    OtherData::Instance->open_server_day = c.open_day;
    SetLifetime(c.lifetime);
    // Selecting the sub-page again makes the page weigh the new day and total, although it may
    // already be the selected one.
    page->SelectSubPage(2);
    EXPECT_EQ(Shown("layout_adverts_reward_2"), c.advert) << c.open_day << " " << c.lifetime;
    page->SelectSubPage(1);
    EXPECT_FALSE(Shown("layout_adverts_reward_2")) << "never on the charge days";
  }
  EXPECT_TRUE(Shown("layout_adverts_reward_1")) << "the daily gift on the charge days";
  // The last case's day and total still hold, so the super-VIP advert is back and can be clicked
  // below.
  page->SelectSubPage(2);
  EXPECT_FALSE(Shown("layout_adverts_reward_1"));
  EXPECT_EQ(view->GetNode<engine::ImageView>("img_adverts")->GetPath(), "res/xui/charge_award/panel_text_7.png");
  ASSERT_TRUE(h.Click(view->GetNode("layout_adverts_reward_2")));
  h.Step(2);
  EXPECT_FALSE(view->IsOpen());
  EXPECT_EQ(vip->opened, std::vector<int>{TabIndex::vip_svip});
}

TEST_F(ChargeAwardPageTwoTest, TheFiguresShowTheDaysTheLifetimeInTenThousandsAndTheDailyLimit) {
  ScopedNamedTable rate("GameMoneyExchangeRate");
  rate.Set(std::make_shared<const json>(100));
  ScopedNamedTable days("ChargeDaysConfig");
  // Days 0 to 30 carry a limit of 3050 and days 31 to 60 one of 6000, so 30 still takes the first
  // row and 61 falls outside both.
  days.Set(std::make_shared<const json>(json::parse(R"({"chargeDayAwards": [{"idx": 1, "chargeDays": 7}],
      "dayCond": [{"cond": [0, 30], "chargeLimit": 3050}, {"cond": [31, 60], "chargeLimit": 6000}]})")));
  SetLifetime(1234500);
  Push(Counters(0, 30));
  ChargeAwardPageTwo* page = OpenSubPage(1);
  ASSERT_TRUE(page && page->GetLimitBar() && page->GetFigureBar());
  // Reads a number back from its digit images: the part after the last underscore, less the four
  // characters of the extension. For a path ending in _3.png that leaves 3, and a blank follows
  // every glyph.
  const auto glyphs = [](NumberBar* bar) {
    std::string out;
    for (const auto& d : bar->GetDigits()) {
      const std::string& p = d->GetPath();
      const std::size_t under = p.rfind('_');
      out += p.substr(under + 1, p.size() - under - 5) + " ";
    }
    return out;
  };
  EXPECT_EQ(glyphs(page->GetLimitBar()), "3 0 point 5 ") << "3050 diamonds at 100 a yuan";
  EXPECT_EQ(glyphs(page->GetFigureBar()), "3 0 ") << "days, never in ten-thousands";
  Push(Counters(0, 61));
  page->SelectSubPage(1);
  EXPECT_EQ(glyphs(page->GetLimitBar()), "3 0 point 5 ") << "no row: unchanged";
  // The same figure bar now shows the lifetime: 1234500 diamonds at 100 make 12345 yuan, or 1.2345
  // ten-thousands, expected as 1.2.
  page->SelectSubPage(2);
  EXPECT_EQ(glyphs(page->GetFigureBar()), "1 point 2 wan ") << "12345 yuan";
  // A rate of 0 cannot be divided by, so the conversion is expected to answer 0.
  rate.Set(std::make_shared<const json>(0));
  EXPECT_EQ(ChargeAwardPageTwo::LimitHundredths(3050), 0) << "no usable rate";
}

}  // namespace
