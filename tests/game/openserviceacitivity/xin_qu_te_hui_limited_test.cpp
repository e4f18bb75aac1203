// The offers limited-time gift page: which gift types show on a day and which tier each offers,
// the bought-out row, and the buy request through the operated activities.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/text.h"
#include "game/combine_server_sprint/combine_server_sprint_data.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/charge/charge_plat_form_data.h"
#include "game/common/view_ptr.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "game/openserviceacitivity/xinqutehui/page/xin_qu_te_hui_page11.h"
#include "game/openserviceacitivity/xinqutehui/page/xin_qu_te_hui_page4.h"
#include "game/openserviceacitivity/xinqutehui/page/xin_qu_te_hui_page12.h"
#include "game/openserviceacitivity/xinqutehui/xin_qu_te_hui_views.h"
#include "game/operate_activity/operate_activity_data.h"
#include "operate_activity.pb.h"
#include "other.pb.h"
#include "scene.pb.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/page_host.h"
#include "openserviceacitivity.pb.h"
#include "support/rich_plain.h"
#include "runtime/time_util.h"

namespace {
using nlohmann::json;
constexpr int kAct = OPERATE_ACTIVITY_ID::XQTH_LIMITED_TIME_GIFT;
constexpr std::int64_t kOpenUtc = 1714555800;       // 2024-05-01 09:30 UTC
// Days are counted from this midnight and not from the opening at 09:30, so day n begins at
// kOpenMidnight + (n - 1) * 86400 whatever the hour of the opening.
constexpr std::int64_t kOpenMidnight = 1714521600;  // 2024-05-01 00:00 UTC

// Fixture for the limited-offer pages. It starts at noon of day 3 with the windows opened up but
// no gift state and no shop record, so a test must call Bought or Shop before it can expect page
// 11 or page 12 to be listed.
class XinQuTeHuiLimitedTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
    Day(3);
  }
  void TearDown() override {
    // The window is closed while the game of the base fixture still exists. GetView may give null,
    // for instance in the tests that never open the window.
    if (XuiBaseView* v = ViewManager::Instance->GetView(ViewName::XinQuTeHuiView)) v->Close();
    InGameTest::TearDown();
  }
  // Open-server day `day` of a server opened on 1 May, the clock `secs` past that day's midnight.
  void Day(int day, int secs = 12 * 3600) {
    // Pushes the day first and then the matching clock, so both agree when the frames run. Day(8,
    // 60) puts the clock at the opening midnight plus 7 * 86400 + 60, one minute into day 8.
    SCOpenServerDays d;
    d.set_open_server_day(day);
    d.set_open_server_time(kOpenUtc);
    h.Push(d);
    SCServerTime t;
    t.set_server_time(kOpenMidnight + (day - 1) * 86400 + secs);
    h.Push(t);
    h.Step(2);
  }
  // The gift's state: per gift type, the bought state of each tier.
  void Bought(const std::vector<std::vector<int>>& types) {
    // Vector places become indexes from 1 in the message. What the vectors leave out is not sent
    // at all: Bought({{1, 0, 0}}) reports only type 1, and types 2 and 3 are missing rather than
    // reported as unbought.
    OperateActData d;
    d.set_act_id(kAct);
    d.set_cmd_id(1);
    for (std::size_t t = 0; t < types.size(); ++t) {
      auto* g = d.mutable_limited_time_gift()->add_info_list();
      g->set_idx1(static_cast<int>(t) + 1);
      for (std::size_t k = 0; k < types[t].size(); ++k) {
        auto* s = g->add_goods();
        s->set_idx(static_cast<int>(k) + 1);
        s->set_state(types[t][k]);
      }
    }
    SCIssueOperateActivity m;
    m.set_handle_type(OPERATE_ACT_OPERATE_TYPE::ACT_DATA);
    *m.mutable_act_data() = d;
    h.Push(m);
    h.Step(2);
  }
  // Gives null when the window is not there or the tab holds another page class, so callers assert
  // the result before they use it.
  template <class Page = XinQuTeHuiPage11>
  Page* Open(int tab = TabIndex::xinqutehui_page11) {
    ViewManager::Instance->Open(ViewName::XinQuTeHuiView, tab);
    h.Step(3);
    auto* v = h.Window<XinQuTeHuiView>(ViewName::XinQuTeHuiView);
    return v ? dynamic_cast<Page*>(v->GetPage(tab)) : nullptr;
  }
  XinQuTeHuiPage11* Page() { return Open(); }
  // The recharge shop's records: (pack id, reward_times, limited_time_state).
  static void Shop(const std::vector<std::tuple<int, int, int>>& packs) {
    // GetChangeRebate is called here to hand the records in, not to read them; its result is not
    // used.
    std::vector<ChargeRebateRecord> recs;
    for (auto [id, times, state] : packs) recs.push_back({id, times, state});
    ChargePlatFormData::Instance->GetChangeRebate(recs);
  }
  // Reduces the rows to values that gtest can compare and print. The row's config is left out and
  // is checked on its own where it matters.
  static std::vector<std::tuple<std::string, int, int, int>> Shown(const std::vector<XQTHLimitedTimeRow>& rows) {
    std::vector<std::tuple<std::string, int, int, int>> out;
    for (const auto& r : rows) out.emplace_back(r.name, r.type, r.index, r.state);
    return out;
  }
};

TEST_F(XinQuTeHuiLimitedTest, EachRunningTypeOffersItsFirstUnboughtTierOrItsLastOneBoughtOut) {
  TablePtr cfg = CombineServerSprintData::SprintConfig(kAct);
  ASSERT_TRUE(cfg);
  using Row = std::tuple<std::string, int, int, int>;
  // A wanted row is name, type, tier index and state. The index is the first tier not bought, or 0
  // with state 1 when all are bought. On day 4, type 2 with {1, 0, 0} offers tier 2 and type 3
  // with {1, 1, 0} offers tier 3.
  const struct {
    int day;
    std::vector<std::vector<int>> bought;
    std::vector<Row> want;
  } cases[] = {
      // Type 1 runs days 1-3, type 2 days 4-7, type 3 (no days) always.
      {3, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {{"开服礼包", 1, 1, 0}, {"永久礼包", 3, 1, 0}}},
      {4, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {{"成长礼包", 2, 2, 0}, {"永久礼包", 3, 3, 0}}},
      {9, {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}}, {{"永久礼包", 3, 0, 1}}},
      // A type or tier the state lacks is still to buy.
      {3, {{1}}, {{"开服礼包", 1, 2, 0}, {"永久礼包", 3, 1, 0}}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Shown(XinQuTeHuiPage11::Rows(c.day, cfg.get(), c.bought)), c.want) << "day " << c.day;
  const std::vector<XQTHLimitedTimeRow> out = XinQuTeHuiPage11::Rows(9, cfg.get(), {{}, {}, {1, 1, 1}});
  ASSERT_EQ(out.size(), 1u);
  // A bought-out type has index 0 but still needs something to draw, so its row carries the config
  // of its third and last tier, which is element 2 here.
  EXPECT_EQ(out[0].config, (*cfg)["Awards"][2]["tiers"][2]) << "the last tier";
  EXPECT_TRUE(XinQuTeHuiPage11::Rows(3, nullptr, {}).empty());
}

TEST_F(XinQuTeHuiLimitedTest, ThePageAsksForItsStateSellsATierAndMarksABoughtOutType) {
  // The page's button is listed while a type is still to buy.
  Bought({{1, 0, 0}, {}, {1, 1, 1}});
  XinQuTeHuiPage11* page = Page();
  ASSERT_TRUE(page && page->GetList());
  // The whole list of sent requests is searched, because other activities use the same request
  // class and may have sent theirs before or after this one.
  bool asked = false;
  for (const auto& r : h.Sent<CSOperateActivityReq>())
    asked = asked || (r.act_id() == kAct && r.handle_type() == OPERATE_ACT_OPERATE_TYPE::ACT_DATA && r.cmd_id() == 1);
  EXPECT_TRUE(asked);
  // On day 3 only types 1 and 3 run. Type 1 has tier 1 bought and offers tier 2; type 3 has all
  // three tiers bought, so the list is one row to buy and one sold out.
  ASSERT_EQ(page->GetList()->GetCount(), 2);
  auto* buyable = dynamic_cast<XQTHLimitedTimeItem*>(page->GetList()->GetItemAt(1));
  auto* sold_out = dynamic_cast<XQTHLimitedTimeItem*>(page->GetList()->GetItemAt(2));
  ASSERT_TRUE(buyable && sold_out);
  EXPECT_TRUE(buyable->Part("btnPane")->IsVisible());
  EXPECT_FALSE(buyable->Part("getPic")->IsVisible());
  EXPECT_EQ(dynamic_cast<engine::Text*>(buyable->Part("moneyText"))->GetString(), "200");
  EXPECT_FALSE(sold_out->Part("btnPane")->IsVisible());
  EXPECT_TRUE(sold_out->Part("getPic")->IsVisible());

  // The requests sent while opening are counted first, so that exactly one more can be put down to
  // the click.
  const std::size_t before = h.Sent<CSOperateActivityReq>().size();
  ASSERT_TRUE(h.Click(buyable->Part("getBtn")));
  const std::vector<CSOperateActivityReq> sent = h.Sent<CSOperateActivityReq>();
  ASSERT_EQ(sent.size(), before + 1);
  EXPECT_EQ(sent.back().handle_type(), OPERATE_ACT_OPERATE_TYPE::ACT_HANDLE);
  EXPECT_EQ(sent.back().cmd_id(), 2);
  EXPECT_EQ(sent.back().act_id(), kAct);
  EXPECT_EQ(sent.back().award_index(), 2);
  EXPECT_EQ(sent.back().oper_type(), 1);
  // The new state redraws the open page: the type now offers its third tier.
  Bought({{1, 1, 0}, {}, {1, 1, 1}});
  ASSERT_EQ(page->GetList()->GetCount(), 2);
  // The cell is fetched from the list again, because the new state redraws the list and the
  // earlier pointer need not be the row now shown.
  buyable = dynamic_cast<XQTHLimitedTimeItem*>(page->GetList()->GetItemAt(1));
  ASSERT_TRUE(buyable && buyable->Part("btnPane")->IsVisible());
  ASSERT_TRUE(h.Click(buyable->Part("getBtn")));
  EXPECT_EQ(h.Sent<CSOperateActivityReq>().back().award_index(), 3);
}

TEST_F(XinQuTeHuiLimitedTest, TheLimitedPagesAreListedOnlyWhileTheirOfferRuns) {
  // The day argument stays 3 in every call. When page 12 disappears after Day(8, 60), the change
  // therefore comes from the pushed day and clock and not from this argument.
  auto listed = [](int tab) { return XinQuTeHuiView::IsTabListed(tab, 3, false, *OpenServiceAcitivityData::Instance); };
  EXPECT_FALSE(listed(TabIndex::xinqutehui_page11)) << "no state yet";
  Bought({{1, 0, 0}});
  EXPECT_TRUE(listed(TabIndex::xinqutehui_page11));
  Bought({{1, 1, 1}, {0, 0, 0}, {1, 1, 1}});
  EXPECT_FALSE(listed(TabIndex::xinqutehui_page11)) << "type 2 waits for day 4; the others are bought out";

  EXPECT_FALSE(listed(TabIndex::xinqutehui_page12)) << "no shop record";
  Shop({{1, 1, 0}});
  EXPECT_TRUE(listed(TabIndex::xinqutehui_page12));
  Day(8, 60);
  EXPECT_FALSE(listed(TabIndex::xinqutehui_page12)) << "past the last day";
}

TEST_F(XinQuTeHuiLimitedTest, RechargePacksListWhileTheirRewardIsOpenAndCountDownToTheLastDay) {
  // Pack 1 with its reward, pack 2 already had it, pack 3 without bonus times; the rest unknown.
  Shop({{1, 1, 0}, {2, 1, 1}, {3, 0, 0}});
  auto* page = Open<XinQuTeHuiPage12>(TabIndex::xinqutehui_page12);
  ASSERT_TRUE(page && page->GetList());
  std::vector<int> listed;
  // Rows are stored as std::any, and any_cast throws when a row holds another type, so this also
  // checks the row type of the page.
  for (const auto& r : page->GetList()->GetDataList()) listed.push_back(std::any_cast<XQTHLimitedRechargeRow>(r).index);
  EXPECT_EQ(listed, (std::vector<int>{1, 3}));
  EXPECT_TRUE(page->CountDownRuns());
  auto* v = h.Window<XinQuTeHuiView>(ViewName::XinQuTeHuiView);
  // Four whole days after day 3 and the twelve hours left of day 3 itself: 345600 + 43200 = 388800
  // seconds.
  const std::int64_t left = (7 - 3) * 86400 + 12 * 3600;  // to the end of day 7
  // The opening's frames may pass one tick of the second's count-down.
  const std::string shown = v->GetNode<engine::Text>("page12_timeText")->GetString();
  EXPECT_TRUE(shown == TimeUtil::FormatSecond2Str(left) || shown == TimeUtil::FormatSecond2Str(left - 1)) << shown;

  auto* with_reward = dynamic_cast<XQTHlimitedTimeRechargeItem*>(page->GetList()->GetItemAt(1));
  // Pack 2 is not listed, so the second row is pack 3, the one without bonus times. It has no
  // award pane and no timer of its own.
  auto* plain = dynamic_cast<XQTHlimitedTimeRechargeItem*>(page->GetList()->GetItemAt(2));
  ASSERT_TRUE(with_reward && plain);
  EXPECT_TRUE(with_reward->Part("itemPane")->IsVisible());
  EXPECT_DOUBLE_EQ(with_reward->Cell(1)->GetPosition().x, 11.5);
  EXPECT_DOUBLE_EQ(with_reward->Cell(2)->GetPosition().x, 88.5);
  EXPECT_TRUE(with_reward->Part("timeText")->IsVisible());
  EXPECT_TRUE(with_reward->CountDownRuns());
  EXPECT_EQ(dynamic_cast<engine::Text*>(with_reward->Part("nameText"))->GetString(), "充值6元");
  EXPECT_FALSE(plain->Part("itemPane")->IsVisible());
  EXPECT_FALSE(plain->Part("timeText")->IsVisible());
  EXPECT_FALSE(plain->CountDownRuns());
  EXPECT_EQ(dynamic_cast<engine::Text*>(plain->Part("backText"))->GetString(), "3400钻石");

  // The row's button leads to the recharge shop.
  ASSERT_TRUE(h.Click(with_reward->Part("getBtn")));
  h.Step(3);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::ChargePlatForm));
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::XinQuTeHuiView));
  // The click left the shop open, and TearDown closes only the offers window, so the test closes
  // the shop itself.
  if (XuiBaseView* shop = ViewManager::Instance->GetView(ViewName::ChargePlatForm)) shop->Close();
}

TEST_F(XinQuTeHuiLimitedTest, AtTheOffersEndThePageAndItsRowsEmptyTheirTimes) {
  Shop({{1, 1, 0}});
  Day(7, 86400 - 2);  // two seconds before the end of day 7
  auto* page = Open<XinQuTeHuiPage12>(TabIndex::xinqutehui_page12);
  ASSERT_TRUE(page && page->GetList() && page->GetList()->GetCount() == 1);
  auto* v = h.Window<XinQuTeHuiView>(ViewName::XinQuTeHuiView);
  auto* row = dynamic_cast<XQTHlimitedTimeRechargeItem*>(page->GetList()->GetItemAt(1));
  ASSERT_TRUE(row);
  EXPECT_FALSE(v->GetNode<engine::Text>("page12_timeText")->GetString().empty());
  // The end lies two seconds ahead. Going 3.2 seconds forward passes it with a tick to spare, so
  // both the page's and the row's count-down have reached it.
  h.Advance(3.2);
  EXPECT_TRUE(v->GetNode<engine::Text>("page12_timeText")->GetString().empty());
  EXPECT_FALSE(page->CountDownRuns());
  EXPECT_TRUE(test_support::RichPlain(dynamic_cast<engine::RichText*>(row->Part("timeText"))).empty());
  EXPECT_FALSE(row->CountDownRuns());
}

// The daily limited shop no page button lists, on a host window of its layout entry.
TEST_F(XinQuTeHuiLimitedTest, TheUnlistedDailyShopSellsTodaysItemsAndCountsDownToTheEventsEnd) {
  // The page is a local that the host is built with. Declared first, it is destroyed after the
  // local host pointer, and the host is closed at the end of the test while the page still exists.
  XinQuTeHuiPage4 page;
  ViewPtr<PageHost> host = MakeView<PageHost>(16, page, "xin_qu_te_hui_cfg");
  host->Open();
  host->Flush();
  h.Step(3);
  ASSERT_TRUE(page.GetGrid());
  // Opening and flushing the host together lead to a single request for the bought counts.
  EXPECT_EQ(h.Sent<CSReqGetOpenServerBuyItemInfo>().size(), 1u);
  EXPECT_EQ(page.GetGrid()->GetCount(), 3) << "today's three items";
  // Day 3 at noon: the event's seven days end four and a half days later.
  EXPECT_EQ(XinQuTeHuiPage4::SecondsLeft(kOpenMidnight + 2 * 86400 + 12 * 3600), 4 * 86400 + 12 * 3600);
  // This is the first moment of day 9, a full day after the event's end. The result stays at 0 and
  // does not become negative.
  EXPECT_EQ(XinQuTeHuiPage4::SecondsLeft(kOpenMidnight + 8 * 86400), 0);
  EXPECT_TRUE(page.CountDownRuns());
  EXPECT_FALSE(host->GetNode<engine::Text>("page4_timeText")->GetString().empty());

  auto* first = dynamic_cast<XinQuTeHuiGiftCell*>(page.GetGrid()->GetItemAt(1));
  auto* second = dynamic_cast<XinQuTeHuiGiftCell*>(page.GetGrid()->GetItemAt(2));
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(first->Part("zhekouPic")->IsVisible());
  EXPECT_TRUE(first->Part("hotPic")->IsVisible());
  EXPECT_TRUE(first->Part("vipText")->IsVisible());
  EXPECT_FALSE(second->Part("zhekouPic")->IsVisible());
  EXPECT_FALSE(second->Part("hotPic")->IsVisible());
  EXPECT_FALSE(second->Part("vipText")->IsVisible());
  EXPECT_EQ(dynamic_cast<engine::Text*>(second->Part("numText"))->GetString(), "限购：0/2");
  EXPECT_EQ(dynamic_cast<engine::Text*>(second->Part("nowMoneyText"))->GetString(), "250");

  // A bought count redraws the cells; the buy asks for one, never refused on the client.
  SCOpenSerBuyItemOneData one;
  one.set_index(2);
  one.set_num(2);
  h.Push(one);
  h.Step(2);
  // The cell pointer taken before the push is read again, so this also expects the grid to refill
  // its cells in place. The pushed count is the new total and not an addition: 0/2 becomes 2/2.
  EXPECT_EQ(dynamic_cast<engine::Text*>(second->Part("numText"))->GetString(), "限购：2/2");
  ASSERT_TRUE(h.Click(second->Part("buyBtn")));
  ASSERT_EQ(h.Sent<CSReqGetOpenServerBuyItem>().size(), 1u);
  EXPECT_EQ(h.Sent<CSReqGetOpenServerBuyItem>()[0].index(), 2);
  EXPECT_EQ(h.Sent<CSReqGetOpenServerBuyItem>()[0].num(), 1);
  // Closed with two frames to spare while the page is still in scope, so the host does not outlive
  // the page it shows.
  host->Close();
  h.Step(2);
}

}  // namespace
