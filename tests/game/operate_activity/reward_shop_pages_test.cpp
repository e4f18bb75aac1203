// The continuous recharge, plan, add-up login, continuous login, discount limit-buy and new-rank
// pages on the set-window test host, and the cart pop-up: what each lists and sends.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <tuple>

#include "game/bag/item_data.h"
#include "game/common/base_cell.h"
#include "game/common/language.h"
#include "game/common/number_bar.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/operate_activity/activity_quick_buy_view.h"
#include "game/operate_activity/conti_charge_pages.h"
#include "game/operate_activity/kinds/boss_treasure_kind.h"
#include "game/operate_activity/kinds/conti_addup_charge_kind.h"
#include "game/operate_activity/kinds/new_conti_addup_charge_kind.h"
#include "game/operate_activity/login_shop_pages.h"
#include "game/operate_activity/operate_activity_views.h"
#include "game/operate_activity/operate_row_widgets.h"
#include "game/operate_activity/shop_items.h"
#include "game/role/role_data.h"
#include "operate_activity_fixture.h"
#include "runtime/format_text.h"
#include "support/rich_plain.h"
#include "support/list_lead.h"
#include "support/set_window_host.h"

namespace {

namespace ID = OPERATE_ACTIVITY_ID;
namespace S = SEVEN_DAYS_LOGIN_FETCH_STATE;

// A host that notes whether the recharge shop was already open when it closed.
class OrderHost : public RecordingSetWindow {
 public:
  using RecordingSetWindow::RecordingSetWindow;
  // Unset until the first close and then fixed, so a later close, such as the one at teardown,
  // cannot overwrite the answer.
  std::optional<bool> shop_open_at_close;

 protected:
  // Looks at the shop before the base callback runs, so the note describes the moment of closing
  // and nothing the callback might do.
  void CloseCallBack() override {
    if (!shop_open_at_close) shop_open_at_close = ViewManager::Instance->IsOpen(ViewName::ChargePlatForm);
    RecordingSetWindow::CloseCallBack();
  }
};

// Fixture for single activity pages. Open schedules an act, Host puts one page into a test window
// and returns it, and the messages pushed afterwards reach the page through the data. Most tests
// then compare the page's lists and texts with what was pushed, or the requests sent after a
// click.
class RewardShopPageTest : public OperateActTest {
 protected:
  // The window must go before the base fixture is torn down. Left to the member's own destructor
  // it would outlive that step, with its pages still alive.
  void TearDown() override {
    host.reset();
    OperateActTest::TearDown();
  }
  template <class Page, class Window = RecordingSetWindow>
  Page* Host(int act_id, int entry, std::unique_ptr<Page> page = std::make_unique<Page>()) {
    // The pointer is taken before the page is moved into the window, which owns it from then on.
    // It is valid until host is reset or replaced by another Host call.
    Page* raw = page.get();
    host = MakeView<Window>(act_id, entry, std::move(page));
    host->SetButtons({{act_id, "act"}});
    host->Open(act_id);
    h.Step(4);
    return raw;
  }
  // One bare award record. Callers add the braces that make it a list, so a tier is written as
  // {Award(1001)}.
  static nlohmann::json Award(int id) { return {{"type", 0}, {"id", id}, {"count", 1}}; }
  void Open(int act_id, nlohmann::json row) {
    // Acts scheduled by week day keep their own condition; the others are opened for days 1 to 30,
    // wide enough for the tests that move the day to 13 or 14.
    if (!row.contains("week")) row["openday"] = {1, 30};
    Schedule(act_id, std::move(row));
    Load(act_id);
  }
  // Collects one int field from the rows of the expected type. A row of another type is skipped,
  // so it shows up as a missing number in the comparison.
  template <class Row>
  static std::vector<int> Ids(const std::vector<std::any>& rows, int Row::*field) {
    std::vector<int> out;
    for (const std::any& a : rows)
      if (const Row* r = std::any_cast<Row>(&a)) out.push_back(r->*field);
    return out;
  }
  // Sends a continuous recharge record: the current day and, from day 1 on, the money and state of
  // each day. A nullopt money leaves the field unset and does not send 0.
  void Conti(int day, std::vector<std::pair<std::optional<std::int64_t>, int>> days) {
    OperateActData d;
    d.set_act_id(ID::CONTINUOUS_ADDUP_CHARGE);
    d.mutable_conti_charge()->set_day(day);
    for (auto [money, state] : days) {
      auto* e = d.mutable_conti_charge()->add_awar_info();
      if (money) e->set_money(*money);
      e->set_state(state);
    }
    PushData(d);
  }
  // A missing node gives a marker text, so a wrong node name fails the text comparison and does
  // not crash the test.
  std::string RichPlain(std::string_view node) {
    auto* r = host->GetNode<engine::RichText>(node);
    return r ? test_support::RichPlain(r) : "<none>";
  }

  // Owns the window and, through it, the hosted page; empty until Host is called.
  ViewPtr<RecordingSetWindow> host;
};

// The page lists a single day picked from the record, so each record pushed here checks which day
// that is. The second half follows the recharge button from the activity window to the shop.
TEST_F(RewardShopPageTest, TheContinuousRechargeListsTheOneDayToActOn) {
  nlohmann::json rows = nlohmann::json::array();
  for (int i = 0; i < 4; ++i) rows.push_back({{"dailyRechargeNum", 100}, {"awards", {Award(1001)}}});
  Open(ID::CONTINUOUS_ADDUP_CHARGE, {{"Awards", rows}});
  auto* page =
      Host<OperActContiAddupChargePage, OrderHost>(ID::CONTINUOUS_ADDUP_CHARGE, OperActContiAddupChargePage::kEntry);
  ASSERT_TRUE(page->GetList());
  EXPECT_EQ(page->GetList()->GetCount(), 0) << "no record yet: no row";

  // The current day 2 is fetched, so day 3 is listed, while the money line still shows day 2's
  // 100. Day 3 has 40 of the 100 it needs, which leaves the 60 expected in the row's text.
  Conti(2, {{100, 2}, {100, 2}, {40, 0}});
  EXPECT_EQ(Ids(page->GetList()->GetDataList(), &ContiChargeDay::idx), std::vector<int>{3});
  EXPECT_NE(RichPlain(OperActContiAddupChargePage::kMoney).find("100"), std::string::npos) << "the money of day 2";
  // List items count from 1, so this is the first and only row shown.
  auto* row = page->GetList()->GetItemAt(1);
  const auto* need = dynamic_cast<engine::Text*>(row->FindDescendantByName("txt_need"));
  ASSERT_TRUE(need);
  EXPECT_TRUE(need->IsVisible());
  EXPECT_NE(need->GetString().find("60"), std::string::npos) << need->GetString();

  Conti(2, {{100, 2}, {100, 2}, {100, 1}});
  EXPECT_EQ(Ids(page->GetList()->GetDataList(), &ContiChargeDay::idx), std::vector<int>{3}) << "the claimable day";
  Conti(4, {{100, 2}, {100, 2}, {100, 2}, {100, 2}});
  EXPECT_EQ(Ids(page->GetList()->GetDataList(), &ContiChargeDay::idx), std::vector<int>{4}) << "all fetched: the last";

  // Go recharge: the activity window closes before the shop opens.
  ASSERT_TRUE(h.Click(host->GetNode(OperActContiAddupChargePage::kRecharge)));
  h.Step(2);
  // The count of closes is checked next to the order, so a window that closed twice would be
  // noticed.
  EXPECT_EQ(host->closes, 1);
  auto* order = dynamic_cast<OrderHost*>(host.get());
  ASSERT_TRUE(order);
  // Compared as an optional: an unset value differs from false as well, so this also fails if the
  // closing callback never ran.
  EXPECT_EQ(order->shop_open_at_close, false);
  EXPECT_FALSE(host->IsOpen());
  ASSERT_TRUE(ViewManager::Instance);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::ChargePlatForm));
  // The shop was opened by the click and does not belong to host, so it has to be closed
  // separately.
  ViewManager::Instance->Close(ViewName::ChargePlatForm);
}

// The current day comes from the server and may lie outside the configured rows. The page must
// still pick a row that exists and show a sensible amount for it.
TEST_F(RewardShopPageTest, TheContinuousRechargeKeepsAnyServerDayInsideItsRows) {
  nlohmann::json rows = nlohmann::json::array();
  for (int i = 0; i < 3; ++i) rows.push_back({{"dailyRechargeNum", 100}, {"awards", {Award(1001)}}});
  Open(ID::CONTINUOUS_ADDUP_CHARGE, {{"Awards", rows}});
  auto* page = Host<OperActContiAddupChargePage>(ID::CONTINUOUS_ADDUP_CHARGE, OperActContiAddupChargePage::kEntry);
  ASSERT_TRUE(page->GetList());
  // Days 1 and 2 fetched, day 3 short of its need: the row after the current day is the one to show.
  struct Case {
    int day;
    int listed;
    std::string money;
  };
  // The extremes catch plain arithmetic on the day: day + 1 overflows at the highest int, and a
  // lookup by day - 1 does so at the lowest.
  const int lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
  // Days below 1 list row 1 with money 0. Day 2 lists row 3 with day 2's own 200. Day 7 and the
  // highest int are held to the last row, 3, and show that day's 40.
  for (const Case& c : {Case{-1, 1, "0"}, Case{lowest, 1, "0"}, Case{0, 1, "0"}, Case{2, 3, "200"}, Case{7, 3, "40"},
                        Case{highest, 3, "40"}}) {
    SCOPED_TRACE(c.day);
    Conti(c.day, {{100, 2}, {200, 2}, {40, 0}});
    ASSERT_TRUE(data->Kind<OpContiAddupChargeKind>().GetContinousAddupChargeData());
    EXPECT_EQ(
        OperActContiAddupChargePage::ShownDay(*data->Kind<OpContiAddupChargeKind>().GetContinousAddupChargeData()),
        c.listed);
    EXPECT_EQ(Ids(page->GetList()->GetDataList(), &ContiChargeDay::idx), std::vector<int>{c.listed});
    const std::string money = RichPlain(OperActContiAddupChargePage::kMoney);
    EXPECT_NE(money.find(c.money), std::string::npos) << money;
    // Finding a 0 proves little, since 100 and 200 contain one too. Ruling out both amounts shows
    // that no other day's money was drawn.
    if (c.money == "0") {
      EXPECT_EQ(money.find("100"), std::string::npos) << money;
      EXPECT_EQ(money.find("200"), std::string::npos) << money;
    }
  }
}

TEST_F(RewardShopPageTest, TheContinuousRechargeCountsDownUntilItsScheduleGoes) {
  Open(ID::CONTINUOUS_ADDUP_CHARGE, {{"Awards", {{{"dailyRechargeNum", 100}, {"awards", {Award(1001)}}}}}});
  auto* page = Host<OperActContiAddupChargePage>(ID::CONTINUOUS_ADDUP_CHARGE, OperActContiAddupChargePage::kEntry);
  EXPECT_TRUE(page->IsTimerRunning());
  // Draws the line at once, so that it can be compared with the time computed right after, before
  // the clock moves.
  page->FlushRemainTime();
  const std::string left = data->GetActRemainTimeStrByActId(ID::CONTINUOUS_ADDUP_CHARGE);
  ASSERT_FALSE(left.empty());
  const std::string line = RichPlain(OperActContiAddupChargePage::kTime);
  EXPECT_NE(line.find(left), std::string::npos) << line << " / " << left;
  // The timer redraws the line each second.
  host->GetNode<engine::RichText>(OperActContiAddupChargePage::kTime)->ClearElements();
  // The text was emptied by hand just before, so whatever stands there after 1.1 seconds was
  // written by the timer.
  h.Advance(1.1);
  const std::string later = RichPlain(OperActContiAddupChargePage::kTime);
  // Compares just the part in front of the time, because the time itself has moved on by now.
  // rfind with position 0 is a starts-with test.
  EXPECT_EQ(later.rfind(line.substr(0, line.find(left)), 0), 0u) << later;
  // Longer than the lead text alone, so a time was written behind it as well.
  EXPECT_GT(later.size(), line.find(left)) << later;

  // The schedule goes: the line keeps its last text and the countdown stops.
  data->ClearActDataByActID(ID::CONTINUOUS_ADDUP_CHARGE);
  // One more tick is needed, as the timer notices on its next run that the schedule is gone.
  h.Advance(1.1);
  EXPECT_FALSE(page->IsTimerRunning());
  EXPECT_EQ(RichPlain(OperActContiAddupChargePage::kTime), later);
}

// The three plan variants: the tab dots follow each red-dot check; only the first variant marks
// its rows with the reached day and turns to its late description on day 14.
TEST_F(RewardShopPageTest, ThePlanVariantsDotTheirTabsAndDifferWhereTheyShould) {
  // What sets one plan variant apart from the others; the test body below is the same for all
  // three.
  struct Variant {
    int act;
    std::string_view remind;
    // Hosts the variant's own page class and returns it as the base page, through which the shared
    // checks run.
    std::function<OperActNewContiAddupChargePage*()> host;
    std::string_view row_kind;
    bool marks_reached;
    // The text expected on day 14: the late one for the first variant, still the early one for the
    // others.
    std::string_view late_desc;
  };
  const std::vector<Variant> variants{
      {ID::CONTINUOUS_ADDUP_CHARGE_NEW, RemindName::OpActNewContiAddupCharge,
       [this] { return Host<OperActNewContiAddupChargePage>(ID::CONTINUOUS_ADDUP_CHARGE_NEW, 48); },
       "NewContiAddupChargeItem", true, "晚"},
      {ID::CONTINUOUS_ADDUP_CHARGE_NEW2, RemindName::OpActNewContiAddupCharge2,
       [this] { return Host<OperActNewContiAddupChargePageTwo>(ID::CONTINUOUS_ADDUP_CHARGE_NEW2, 64); },
       "NewContiAddupChargeItemTwo", false, "早"},
      {ID::CONTINUOUS_ADDUP_CHARGE_NEW3, RemindName::OpActNewContiAddupCharge3,
       [this] { return Host<OperActNewContiAddupChargePageThree>(ID::CONTINUOUS_ADDUP_CHARGE_NEW3, 67); },
       "NewContiAddupChargeItemThree", false, "早"},
  };
  for (const Variant& v : variants) {
    SCOPED_TRACE(v.act);
    // The entry is part of the page's node names. It must come out as the number passed to Host in
    // the table, otherwise the lookups by name below find nothing.
    const int entry = OperActNewContiAddupChargePage::EntryOf(OpNewContiAddupChargeKind::NewContiVariantOf(v.act));
    nlohmann::json plans = nlohmann::json::array();
    // Two plans of three days each, so the tab bar has two tabs and each plan lists three rows.
    for (int g : {600, 1980}) plans.push_back({{"Gold", g}, {"Awards", {{Award(1001)}, {Award(1002)}, {Award(1003)}}}});
    Open(v.act, {{"Rewards", plans}, {"act_desc", "早"}, {"act_desc2", "晚"}});
    // Set again for each variant, because the previous round left the day at 14.
    day = 13;
    OperActNewContiAddupChargePage* page = v.host();
    ASSERT_TRUE(page->GetTabbar());
    ASSERT_EQ(page->GetTabbar()->GetCount(), 2);
    // Each pair is one plan, in plan order: its current day and the states of its days from day 1
    // on.
    auto push = [&](std::vector<std::pair<int, std::vector<int>>> by_plan) {
      OperateActData d;
      d.set_act_id(v.act);
      d.mutable_new_conti_charge()->set_money(100);
      for (const auto& [current, states] : by_plan) {
        auto* p = d.mutable_new_conti_charge()->add_info_list();
        p->set_day(current);
        for (int s : states) p->add_state_t(s);
      }
      PushData(d);
      // Called for its effect, with the number dropped: the red-dot check is what brings the tab
      // dots up to date.
      data->GetRemindNumByRemindName(std::string(v.remind));
    };
    auto dots = [&] {
      return std::vector<bool>{page->GetTabbar()->GetToggle(1)->GetRemind(),
                               page->GetTabbar()->GetToggle(2)->GetRemind()};
    };
    // Plan 1 is on day 2, whose state is 1, so its tab is dotted. Plan 2 is on day 1 with state 0
    // and stays plain.
    push({{2, {2, 1, 0}}, {1, {0, 0, 0}}});
    EXPECT_EQ(dots(), (std::vector<bool>{true, false})) << "plan 1's current day can be claimed";
    // The dots swap: plan 1's day 2 is now fetched with state 2, and plan 2 is on day 3 with state
    // 1. This checks that a dot is also taken away.
    push({{2, {2, 2, 0}}, {3, {2, 2, 1}}});
    EXPECT_EQ(dots(), (std::vector<bool>{false, true}));

    page->GetTabbar()->SelectIndex(1);
    const auto rows = page->GetList()->GetDataList();
    ASSERT_EQ(rows.size(), 3u);
    for (const std::any& a : rows) {
      const auto* r = std::any_cast<NewContiChargeDay>(&a);
      ASSERT_TRUE(r);
      // Plan 1's states are {2, 2, 0}, so day 2 is the last one reached, and all three rows carry
      // that number. The other variants leave it unset.
      EXPECT_EQ(r->getIndex, v.marks_reached ? std::optional<int>(2) : std::nullopt);
    }
    ASSERT_TRUE(page->GetList()->GetItemAt(1));
    EXPECT_EQ(std::string_view(page->GetList()->GetItemAt(1)->Kind()), v.row_kind);
    EXPECT_NE(RichPlain("rich_plan_desc_" + std::to_string(entry)).find("早"), std::string::npos);
    day = 14;
    // The description depends on the day but is redrawn at a flush, so changing the day alone
    // would not show.
    host->Flush(v.act);
    h.Step(2);
    EXPECT_NE(RichPlain("rich_plan_desc_" + std::to_string(entry)).find(v.late_desc), std::string::npos);
    // Go recharge closes the window and opens the recharge shop.
    ASSERT_FALSE(ViewManager::Instance->IsOpen(ViewName::ChargePlatForm));
    ASSERT_TRUE(h.Click(host->GetNode("btn_plan_recharge_" + std::to_string(entry))));
    h.Step(2);
    // The window must be gone and the shop open after the one click, the same hand-over as on the
    // continuous recharge page.
    EXPECT_FALSE(host->IsOpen());
    EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::ChargePlatForm));
    ViewManager::Instance->Close(ViewName::ChargePlatForm);
    h.Advance(6);
    // The window and its page go before the next variant is hosted; the page pointer of this round
    // must not be used past this line.
    host.reset();
  }
}

// Checks that new data does not throw the player back to the first plan, and that a row's reached
// day is not the same thing as the plan's current day.
TEST_F(RewardShopPageTest, APlanPageKeepsItsPlanAndTellsItsDescriptionByDay) {
  nlohmann::json plans = nlohmann::json::array();
  for (int g : {600, 1980}) plans.push_back({{"Gold", g}, {"Awards", {{Award(1001)}, {Award(1002)}, {Award(1003)}}}});
  Open(ID::CONTINUOUS_ADDUP_CHARGE_NEW, {{"Rewards", plans}, {"act_desc", "早"}, {"act_desc2", "晚"}});
  day = 13;
  auto* page = Host<OperActNewContiAddupChargePage>(ID::CONTINUOUS_ADDUP_CHARGE_NEW, 48);
  ASSERT_TRUE(page->GetTabbar());
  EXPECT_EQ(page->GetTabbar()->GetCount(), 2);
  EXPECT_NE(RichPlain("rich_plan_desc_48").find("早"), std::string::npos);
  // Plan 2 is chosen before the record arrives, so the check after the push shows that the redraw
  // kept the choice.
  page->GetTabbar()->SelectIndex(2);
  EXPECT_EQ(page->GetSelectedPlan(), 2);

  OperateActData d;
  d.set_act_id(ID::CONTINUOUS_ADDUP_CHARGE_NEW);
  d.mutable_new_conti_charge()->set_money(100);
  // Plan 1 has day 0 and no states at all; the page must cope with an empty plan standing in front
  // of the selected one.
  d.mutable_new_conti_charge()->add_info_list()->set_day(0);
  auto* p2 = d.mutable_new_conti_charge()->add_info_list();
  p2->set_day(1);
  // States for days 1 to 3: fetched, claimable, not reached. With the current day at 1, the plan
  // has something claimable that is not today's.
  for (int s : {2, 1, 0}) p2->add_state_t(s);
  PushData(d);
  EXPECT_EQ(page->GetSelectedPlan(), 2) << "plan 2 stays selected across data";
  const auto rows = page->GetList()->GetDataList();
  ASSERT_EQ(rows.size(), 3u);
  for (const std::any& a : rows) {
    const auto* r = std::any_cast<NewContiChargeDay>(&a);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->plan, 2);
    // Day 2 has state 1 and day 3 has state 0, so the mark is 2 although the plan's current day is
    // 1.
    EXPECT_EQ(r->getIndex, 2) << "the highest reached day";
  }
  // Plan 2's current day (1) is fetched: no dot; its day 2 is claimable but not current.
  EXPECT_FALSE(page->GetTabbar()->GetToggle(2)->GetRemind());

  day = 14;
  // Just the day has changed, not the data, so the page has to be flushed by hand to pick the late
  // text.
  host->Flush(ID::CONTINUOUS_ADDUP_CHARGE_NEW);
  h.Step(2);
  EXPECT_NE(RichPlain("rich_plan_desc_48").find("晚"), std::string::npos);
}

TEST_F(RewardShopPageTest, TheAddupLoginPageListsClaimableThenUnreachedThenFetched) {
  nlohmann::json tiers = nlohmann::json::array();
  for (int c : {1, 2, 3, 4}) tiers.push_back({{"cond", c}, {"awards", {Award(1001)}}});
  // This act opens by week day. The week field in the row keeps Open from adding an open-day
  // range, and day 5 is one of the days it lists.
  week_day = 5;
  Open(ID::ADDUP_LOGIN, {{"week", {5, 0}}, {"Awards", tiers}});
  OperateActData d;
  d.set_act_id(ID::ADDUP_LOGIN);
  d.mutable_addup_login()->set_login_day(3);
  // Tier 1 is fetched, tier 2 not reached, tiers 3 and 4 claimable. Claimable come first, then not
  // reached, then fetched, each group by number, which gives 3, 4, 2, 1.
  for (int s : {2, 0, 1, 1}) d.mutable_addup_login()->add_state_t(s);
  PushData(d);
  auto* page = Host<OperateActAddupLoginPage>(ID::ADDUP_LOGIN, OperateActAddupLoginPage::kEntry);
  ASSERT_TRUE(page->GetList());
  EXPECT_EQ(Ids(page->GetList()->GetDataList(), &AddupLoginTier::idx), (std::vector<int>{3, 4, 2, 1}));
  OperateActResult r;
  r.set_act_id(ID::ADDUP_LOGIN);
  // This act's result carries the tier and its state in top-level fields, not in the ladder result
  // the recharge kinds use.
  r.set_idx(4);
  r.set_state(2);
  PushResult(r);
  // Tier 4 is now fetched and moves behind tier 1: 3 is claimable, 2 not reached, 1 and 4 fetched.
  EXPECT_EQ(Ids(page->GetList()->GetDataList(), &AddupLoginTier::idx), (std::vector<int>{3, 2, 1, 4}))
      << "the claimed tier joins the fetched ones in idx order";
}

// The choice of day is checked twice: first as a plain function over hand-made days, then on a
// hosted page, where it is applied with a delay.
TEST_F(RewardShopPageTest, TheContinuousLoginDefaultDaySkipsAVipLockedExtra) {
  std::vector<ContinuousLoginDay> days(3);
  for (int i = 0; i < 3; ++i) days[static_cast<std::size_t>(i)].day = i + 1;
  days[0].state_1 = S::FETCHED;
  // state_2 belongs to the day's extra awards, which also need the VIP level in vip_cond; state_1
  // belongs to the normal ones.
  days[1].state_2 = S::CAN;
  days[1].vip_cond = 6;
  days[2].state_1 = S::CAN;
  // At VIP 5 the extra of day 2 needs level 6 and does not count, so the search goes on to day 3.
  EXPECT_EQ(ContinuousLoginPage::DefaultDay(days, 5), 3);
  // At VIP 6 the extra of day 2 can be claimed, and the earlier day wins over day 3.
  EXPECT_EQ(ContinuousLoginPage::DefaultDay(days, 6), 2);
  days[2].state_1 = S::CANNOT;
  // Nothing can be claimed at VIP 5 now, so the choice falls back to a day already fetched, here
  // day 1.
  EXPECT_EQ(ContinuousLoginPage::DefaultDay(days, 5), 1) << "the fetched day so far";

  // On the host: the choice is selected by a short one-shot timer.
  nlohmann::json rows = nlohmann::json::array();
  for (int i = 1; i <= 3; ++i)
    rows.push_back({{"awards", {Award(1000 + i)}}, {"exAwards", {Award(2000 + i)}}, {"exVipCond", 0}});
  Open(ID::CONTINUOUS_LOGIN, {{"Awards", rows}});
  OperateActData d;
  d.set_act_id(ID::CONTINUOUS_LOGIN);
  // Entries go by position, so day 1 is fetched and day 2 claimable; day 3 gets no entry at all.
  d.mutable_continuous_login()->add_state_t()->set_state_1(S::FETCHED);
  d.mutable_continuous_login()->add_state_t()->set_state_1(S::CAN);
  PushData(d);
  auto* page = Host<ContinuousLoginPage>(ID::CONTINUOUS_LOGIN, ContinuousLoginPage::kEntry);
  host->Flush(ID::CONTINUOUS_LOGIN);
  h.Step(1);
  // One step after the flush the choice has not been applied yet. Reading the selected day here
  // would be too early.
  EXPECT_TRUE(page->IsSelectPending());
  // Lets the one-shot timer run out; the steps after it give the page time to draw the chosen day.
  h.Advance(0.1);
  h.Step(2);
  EXPECT_FALSE(page->IsSelectPending());
  EXPECT_EQ(page->GetSelected(), 2);
  ASSERT_TRUE(page->GetNormal());
  // Day 2 has a single normal award in the schedule.
  EXPECT_EQ(page->GetNormal()->GetCount(), 1);
  // The selected day's number in the welfare digits.
  engine::Node* holder = host->GetNode("layout_cl_day");
  ASSERT_TRUE(holder);
  // This local hides the fixture's day, which the test no longer needs here.
  auto* day = dynamic_cast<NumberBar*>(holder->GetChildByName("num_cl_day"));
  ASSERT_TRUE(day);
  EXPECT_EQ(day->GetRootPath(), operact_ui::DigitPrefix(ResPath::GetWelfare("dayNum_")));
  EXPECT_EQ(day->GetNumber(), 2);
}

// Follows one shop page through its stock changes: a result redraws a single cell, the buy button
// leads to the quick-buy window, and the last good gone swaps the list for the sold-out sign.
TEST_F(RewardShopPageTest, TheDiscountPageRedrawsOneCellAndTellsWhenAllIsSoldOut) {
  Open(ID::DISCOUNT_LIMIT_BUY,
       {{"itemList",
         {{{"limitNum", 2}, {"needGoldNum", 300}, {"preNeedGoldNum", 600}, {"award", {Award(1001)}}},
          {{"limitNum", 2}, {"needGoldNum", 30}, {"preNeedGoldNum", 60}, {"award", {Award(1002)}}}}}});
  OperateActData d;
  d.set_act_id(ID::DISCOUNT_LIMIT_BUY);
  // Pairs of a good's number and what is left of it; both goods start with 2.
  for (auto [idx, rest] : {std::pair{1, 2}, {2, 2}}) {
    auto* e = d.mutable_idx_rest()->add_awar_info();
    e->set_idx(idx);
    e->set_rest_cnt(rest);
  }
  PushData(d);
  auto* page = Host<DiscountLimitBuyPage>(ID::DISCOUNT_LIMIT_BUY, DiscountLimitBuyPage::kEntry);
  ASSERT_EQ(page->GetList()->GetCount(), 2);
  EXPECT_FALSE(host->GetNode(DiscountLimitBuyPage::kSoldOut)->IsVisible());
  // Looks the cell up anew at each use, as a redraw may put another object in its place. Cells
  // count from 1.
  auto cell = [&](int i) { return dynamic_cast<DiscountLimitItemRender*>(page->GetList()->GetItemAt(i)); };
  ASSERT_TRUE(cell(1) && cell(2));
  // The counters are taken after the first draw, so what follows is measured as a difference.
  const int first = cell(1)->flushes, second = cell(2)->flushes;
  OperateActResult r;
  r.set_act_id(ID::DISCOUNT_LIMIT_BUY);
  r.set_idx(2);
  r.set_rest_cnt(1);
  PushResult(r);
  EXPECT_EQ(cell(1)->flushes, first) << "the other good is not drawn again";
  // Exactly one more draw: none would mean the result was missed, two that the cell was drawn
  // twice for one message.
  EXPECT_EQ(cell(2)->flushes, second + 1);
  EXPECT_EQ(cell(2)->GetDataAs<DiscountLimitRow>()->rest_cnt, 1);
  // A full record alone changes nothing on the page.
  PushData(d);
  // The record still says 2 left for good 2, yet the cell keeps the 1 from the result. This page
  // follows results and does not redraw on a record.
  EXPECT_EQ(cell(2)->GetDataAs<DiscountLimitRow>()->rest_cnt, 1);

  // The old price is struck through in red across its whole text.
  auto* old_price = dynamic_cast<engine::Text*>(cell(1)->FindDescendantByName("txt_old_price"));
  ASSERT_TRUE(old_price);
  EXPECT_EQ(old_price->GetString(), "600");
  auto* line = dynamic_cast<engine::DrawNode*>(old_price->GetChildByName("xui_strikethrough"));
  ASSERT_TRUE(line) << "the old price is struck through";
  ASSERT_EQ(line->GetPrimitives().size(), 1u);
  const engine::DrawNode::Primitive& stroke = line->GetPrimitives().front();
  // One stroke with two end points; its length is measured against the width of the text it
  // crosses.
  ASSERT_EQ(stroke.points.size(), 2u);
  EXPECT_DOUBLE_EQ(stroke.points[1].x - stroke.points[0].x, old_price->GetContentSize().width);
  EXPECT_GT(old_price->GetContentSize().width, 20.0) << "a three-digit price is wider than the shortest line";

  // Row 2's buy button opens the quick-buy window with that good; buying there sends it.
  ViewManager* vm = ViewManager::Instance;
  ASSERT_TRUE(h.Click(cell(2)->FindDescendantByName("btn_buy")));
  h.Step(3);
  ASSERT_TRUE(vm->IsOpen(ViewName::QuickBuyTwo));
  auto* quick = dynamic_cast<ActivityQuickBuyView*>(vm->GetView(ViewName::QuickBuyTwo));
  ASSERT_TRUE(quick);
  // The window starts from the 1 left that the row shows.
  EXPECT_EQ(quick->GetRestCount(), 1);
  // Counts the requests so far, so the check covers what this one press adds.
  const std::size_t before = Handles().size();
  ASSERT_TRUE(h.Click(quick->GetNode("btn_quick_buy")));
  h.Step(2);
  const std::vector<CSOperateActivityReq> buys = Handles();
  ASSERT_EQ(buys.size(), before + 1);
  EXPECT_EQ(buys.back().act_id(), ID::DISCOUNT_LIMIT_BUY);
  EXPECT_EQ(buys.back().award_index(), 2) << "the row's good";
  EXPECT_EQ(buys.back().oper_type(), 1);
  // Buying closes the window by itself, so the check further down starts with no quick-buy window
  // open.
  EXPECT_FALSE(vm->IsOpen(ViewName::QuickBuyTwo));
  // A row with nothing left cannot be bought: its button is off and a press opens nothing.
  DiscountLimitRow empty = *cell(2)->GetDataAs<DiscountLimitRow>();
  // The change is made on a copy of the row and given to the cell directly, so the page's data
  // still holds 1 left.
  empty.rest_cnt = 0;
  cell(2)->SetData(empty);
  auto* buy = dynamic_cast<engine::Button*>(cell(2)->FindDescendantByName("btn_buy"));
  ASSERT_TRUE(buy);
  EXPECT_FALSE(buy->IsEnabled());
  h.Click(buy);
  // The handler is also called directly. The disabled button alone could hide a missing check, and
  // this shows that the handler itself refuses an empty row.
  cell(2)->OnClickBuyBtn();
  h.Step(3);
  EXPECT_FALSE(vm->IsOpen(ViewName::QuickBuyTwo));

  // The same result message is used again with its act already set; both goods go down to 0, one
  // after the other.
  for (int idx : {1, 2}) {
    r.set_idx(idx);
    r.set_rest_cnt(0);
    PushResult(r);
  }
  h.Step(1);
  // Sold-out goods leave the list, so it is empty once both are gone, and the sign takes its
  // place.
  EXPECT_EQ(page->GetList()->GetCount(), 0);
  EXPECT_TRUE(host->GetNode(DiscountLimitBuyPage::kSoldOut)->IsVisible()) << "the last good sold out";
}

// Covers the page from before its first record until the act closes, with the fetch button going
// through all three of its states on the way.
TEST_F(RewardShopPageTest, TheNewRankPageShowsTheStateOfItsRecord) {
  Open(ID::NEW_CHARGE_RANK, {{"Awards", {{{"desc", "a"}, {"cond", {1, 3}}, {"awards", {Award(1001)}}}}},
                             {"exAward", {{"desc", "特"}, {"awards", {Award(1002)}}}}});
  auto* page = Host<OperateActNewChargeRankPage>(ID::NEW_CHARGE_RANK, 18);
  // Read and dropped, so that the comparison below sees just the requests made since this point.
  DataRequests();
  host->Flush(ID::NEW_CHARGE_RANK);
  h.Step(2);
  EXPECT_EQ(DataRequests(), std::vector<int>{ID::NEW_CHARGE_RANK}) << "each flush asks for its own act";
  // The suffix 18 is the entry given to Host; the spend page uses the same node names with 19.
  auto* my = host->GetNode<engine::Text>("txt_my_rank_18");
  ASSERT_TRUE(my);
  EXPECT_EQ(my->GetString(), "我的排名：0  我的充值：0元宝") << "before the first record";
  auto* btn = dynamic_cast<engine::Button*>(host->GetNode("btn_rank_fetch_18"));
  ASSERT_TRUE(btn);
  EXPECT_FALSE(btn->IsEnabled());
  EXPECT_EQ(btn->GetTitleText(), "领取");
  EXPECT_EQ(page->GetSpecial()->GetCount(), 1);
  EXPECT_DOUBLE_EQ(test_support::FirstRowLead(page->GetSpecial()), 1) << "the special awards start 1 inside";
  EXPECT_EQ(page->GetTiers()->GetCount(), 1);
  // The special awards stand above the tier rows.
  EXPECT_EQ(page->GetSpecial()->GetView()->GetLocalZOrder(), 90);
  EXPECT_EQ(page->GetTiers()->GetView()->GetLocalZOrder(), 50);

  // One fetch state and how the button should look in it.
  struct Case {
    int fetch_state;
    bool enabled;
    std::string title;
  };
  OperateActData d;
  d.set_act_id(ID::NEW_CHARGE_RANK);
  d.mutable_new_rank()->set_my_rank(2);
  d.mutable_new_rank()->set_cur_money(500);
  // State 0 is not claimable, 1 claimable and 2 fetched. The button is on for 1 alone, while
  // states 0 and 1 share the same title, so both properties need checking.
  for (const Case& c : {Case{0, false, "领取"}, Case{1, true, "领取"}, Case{2, false, "已领取"}}) {
    d.mutable_new_rank()->set_my_fetch_state(c.fetch_state);
    PushData(d);
    EXPECT_EQ(btn->IsEnabled(), c.enabled) << c.fetch_state;
    EXPECT_EQ(btn->GetTitleText(), c.title) << c.fetch_state;
    EXPECT_EQ(my->GetString(), "我的排名：2  我的充值：500元宝");
    // Pressed just in the claimable round, which is why a single claim is expected at the end.
    if (c.enabled) {
      EXPECT_TRUE(h.Click(btn));
    }
    h.Step();
  }
  // Data requests and claims share one message type, so the claims have to be picked out by their
  // handle type.
  std::vector<CSOperateActivityReq> claims;
  for (const CSOperateActivityReq& r : h.Sent<CSOperateActivityReq>())
    if (r.handle_type() == OPERATE_ACT_OPERATE_TYPE::ACT_HANDLE) claims.push_back(r);
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0].act_id(), ID::NEW_CHARGE_RANK);
  EXPECT_EQ(claims[0].award_index(), 1);

  // The act closing empties the time and stops the timer.
  EXPECT_TRUE(page->IsTimerRunning());
  // The timer finds out on its next run, so the clock must move past a second before the text and
  // the timer are checked.
  data->ClearActDataByActID(ID::NEW_CHARGE_RANK);
  h.Advance(1.5);
  h.Step(2);
  EXPECT_FALSE(page->IsTimerRunning());
  EXPECT_EQ(host->GetNode<engine::Text>("txt_rank_time_18")->GetString(), "");
}

// The spend twin of the new rank page: its own record, event, spend line and claim.
TEST_F(RewardShopPageTest, TheNewSpendRankPageFollowsItsOwnRecord) {
  Open(ID::NEW_SPEND_RANK, {{"Awards", {{{"desc", "a"}, {"cond", {1, 3}}, {"awards", {Award(1001)}}}}},
                            {"exAward", {{"desc", "特"}, {"awards", {Award(1002)}}}}});
  auto* page = Host<OperateActNewSpendRankPage>(ID::NEW_SPEND_RANK, 19);
  DataRequests();
  host->Flush(ID::NEW_SPEND_RANK);
  h.Step(2);
  EXPECT_EQ(DataRequests(), std::vector<int>{ID::NEW_SPEND_RANK}) << "each flush asks for its own act";
  EXPECT_EQ(page->GetTiers()->GetCount(), 1);
  auto* my = host->GetNode<engine::Text>("txt_my_rank_19");
  auto* btn = dynamic_cast<engine::Button*>(host->GetNode("btn_rank_fetch_19"));
  ASSERT_TRUE(my && btn);
  // The default line shows the page's own wording for spending; the charge page says recharge in
  // the same place.
  EXPECT_EQ(my->GetString(), "我的排名：0  我的消费：0元宝");
  // The charge rank's record leaves this page alone.
  OperateActData d;
  d.set_act_id(ID::NEW_CHARGE_RANK);
  d.mutable_new_rank()->set_my_rank(9);
  // A state of 1 would switch the button on if this page listened to the wrong record.
  d.mutable_new_rank()->set_my_fetch_state(1);
  PushData(d);
  EXPECT_EQ(my->GetString(), "我的排名：0  我的消费：0元宝");
  // The same message is sent again under the spend act. It keeps the fetch state 1 set above, and
  // that is what makes the button clickable below.
  d.set_act_id(ID::NEW_SPEND_RANK);
  d.mutable_new_rank()->set_my_rank(3);
  d.mutable_new_rank()->set_cur_money(700);
  PushData(d);
  EXPECT_EQ(my->GetString(), "我的排名：3  我的消费：700元宝");
  ASSERT_TRUE(btn->IsEnabled());
  ASSERT_TRUE(h.Click(btn));
  std::vector<int> claimed;
  for (const CSOperateActivityReq& r : h.Sent<CSOperateActivityReq>())
    if (r.handle_type() == OPERATE_ACT_OPERATE_TYPE::ACT_HANDLE) claimed.push_back(r.act_id());
  // The claim must name the spend act; the comparison would also fail on a second claim or on one
  // sent for the charge rank.
  EXPECT_EQ(claimed, (std::vector<int>{ID::NEW_SPEND_RANK}));
}

// The legendry-reputation page on the test host: both tier lists and texts
// at a data message, only the personal list at a tier result, and a countdown that ends with the act.
TEST_F(RewardShopPageTest, TheLegendryPageRefreshesBothListsOnDataAndOnlyThePersonalOneOnAResult) {
  // Awards holds the three rank tiers and Rewards the two personal tiers, whose needs are the two
  // numbers in Gold. needMinValue is the spending shown as the condition for being ranked.
  Open(ID::LEGENDRY_REPUTATION, {{"Awards", {{Award(1001)}, {Award(1002)}, {Award(1003)}}},
                                 {"Rewards", {{Award(2001)}, {Award(2002)}}},
                                 {"Gold", {100, 300}},
                                 {"needMinValue", 2000}});
  auto* page = Host<NatiLegendryReputationPage>(ID::LEGENDRY_REPUTATION, NatiLegendryReputationPage::kEntry);
  ASSERT_TRUE(page->GetRanks() && page->GetPersonal());
  // Emptied first, so that the request made by the flush is the only one in the comparison below.
  DataRequests();
  host->Flush(ID::LEGENDRY_REPUTATION);
  h.Step(2);
  EXPECT_EQ(DataRequests(), std::vector<int>{ID::LEGENDRY_REPUTATION}) << "each flush asks";
  EXPECT_EQ(RichPlain(NatiLegendryReputationPage::Node("rich_legendry_cond")), "上榜需消费2000元宝");
  // Without a record the role counts as not ranked; the rank line changes to 2 once the data
  // arrives.
  EXPECT_EQ(RichPlain(NatiLegendryReputationPage::Node("rich_legendry_rank")), "我的排名：未上榜");
  EXPECT_EQ(page->GetRanks()->GetCount(), 3);
  EXPECT_EQ(page->GetPersonal()->GetCount(), 2);

  OperateActData d;
  d.set_act_id(ID::LEGENDRY_REPUTATION);
  auto* s = d.mutable_legendry_reputation();
  s->set_my_money(500);
  s->set_my_rank(2);
  // One ranked player for three rank tiers: row 1 shows the name and row 2 falls back to the text
  // for a place nobody holds.
  auto* first = s->add_allserver_rank();
  first->set_rank(1);
  first->set_name("甲");
  // Just personal tier 1 gets a state. Tier 2 has no entry, and its button must then be off.
  auto* st = s->add_state_t();
  st->set_idx(1);
  st->set_state(1);
  PushData(d);
  EXPECT_EQ(RichPlain(NatiLegendryReputationPage::Node("rich_legendry_money")), "我的消费：500");
  EXPECT_EQ(RichPlain(NatiLegendryReputationPage::Node("rich_legendry_rank")), "我的排名：2");
  auto desc = [](BaseRender* row) {
    auto* t = row ? dynamic_cast<engine::Text*>(row->FindDescendantByName("txt_desc")) : nullptr;
    return t ? t->GetString() : "<none>";
  };
  EXPECT_EQ(desc(page->GetRanks()->GetItemAt(1)), "甲");
  EXPECT_EQ(desc(page->GetRanks()->GetItemAt(2)), Language::Text("OperateActivity", "NeedSomeOne"));
  // Finds the button anew each time, because the personal list is redrawn between the checks.
  auto get = [&page](int i) {
    BaseRender* row = page->GetPersonal()->GetItemAt(i);
    return row ? dynamic_cast<engine::Button*>(row->FindDescendantByName("btn_get")) : nullptr;
  };
  ASSERT_TRUE(get(1) && get(2));
  EXPECT_TRUE(get(1)->IsEnabled());
  EXPECT_FALSE(get(2)->IsEnabled());

  // A tier result redraws the personal list alone: the rank list keeps what it drew.
  page->GetRanks()->SetDataList(std::vector<LegendryReputationState::Rank>{});
  OperateActResult r;
  r.set_act_id(ID::LEGENDRY_REPUTATION);
  r.set_idx(1);
  r.set_state(2);
  PushResult(r);
  EXPECT_FALSE(get(1)->IsEnabled());
  EXPECT_EQ(get(1)->GetTitleText(), "已领取");
  // The rank list was emptied by hand before the result. Had the result redrawn it, the three
  // tiers would be back.
  EXPECT_EQ(page->GetRanks()->GetCount(), 0);

  EXPECT_TRUE(page->IsTimerRunning());
  EXPECT_EQ(host->GetNode<engine::Text>(NatiLegendryReputationPage::Node("txt_legendry_time"))->GetString(),
            "剩余时间：" + data->GetActRemainTimeStrByActId(ID::LEGENDRY_REPUTATION));
  data->ClearActDataByActID(ID::LEGENDRY_REPUTATION);
  // Just over a second, enough for the countdown to run once more and stop itself.
  h.Advance(1.1);
  EXPECT_FALSE(page->IsTimerRunning());
}

// The open-day window places the legendry page at its act's tab: the act's button shows the
// page in the window's own layout, each row's cell holds its tier's first award record as it
// stands (one for another profession too), and a personal tier's get button sends its claim.
TEST_F(RewardShopPageTest, TheOpenDayWindowShowsTheLegendryPageAtItsButton) {
  // The role is given profession 1, so that an award marked for job 2 is clearly meant for
  // somebody else.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_PROF, 1);
  const nlohmann::json other_job = {{"type", 0}, {"id", 1005}, {"count", 3}, {"bind", 1}, {"job", 2}};
  // The two rank tiers come in different shapes: the first is a plain list of records, the second
  // an object with the list under awards. Both must be read.
  Open(ID::LEGENDRY_REPUTATION, {{"Awards", {{Award(1001)}, {{"awards", {other_job, Award(1002)}}}}},
                                 {"Rewards", {{other_job, Award(2001)}, {Award(2002)}}},
                                 {"Gold", {100, 300}}});
  // The window's list of buttons is built from the acts open now, so this has to follow the
  // scheduling.
  data->SetOpenDayActsList();
  OperateActivityView* w = ctrl->GetView();
  ASSERT_TRUE(w);
  auto* page = dynamic_cast<NatiLegendryReputationPage*>(w->GetPage(ID::LEGENDRY_REPUTATION));
  ASSERT_TRUE(page) << "the window has no legendry page at its act";
  // Checked before opening: a missing button would otherwise show up later as an unclear failure
  // about the page's lists.
  ASSERT_TRUE(data->GetOpenDayShowActIdToIdx().count(ID::LEGENDRY_REPUTATION)) << "the act has no button";
  w->Open(ID::LEGENDRY_REPUTATION);
  h.Step(4);
  ASSERT_TRUE(page->GetRanks() && page->GetPersonal()) << "the window's layout lacks the page's lists";
  EXPECT_EQ(page->GetRanks()->GetView()->GetLocalZOrder(), 20);
  EXPECT_EQ(page->GetRanks()->GetCount(), 2);
  auto* cond = w->GetNode<engine::RichText>(NatiLegendryReputationPage::Node("rich_legendry_cond"));
  ASSERT_TRUE(cond);
  // The row has no needMinValue this time, and the text falls back to 5000.
  EXPECT_EQ(test_support::RichPlain(cond), "上榜需消费5000元宝");

  OperateActData d;
  d.set_act_id(ID::LEGENDRY_REPUTATION);
  d.mutable_legendry_reputation()->add_state_t()->set_idx(1);
  // Index 0 is the entry added on the line above, so tier 1 now has number and state.
  d.mutable_legendry_reputation()->mutable_state_t(0)->set_state(1);
  PushData(d);
  BaseRender* row = page->GetPersonal()->GetItemAt(1);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->GetName(), "legendry_personal_row_1");
  // Reads the item's id, count and bind flag from a row's first cell. A hidden cell or one without
  // an item gives -1 three times, so the comparison fails with readable values.
  auto cell = [](BaseRender* r) {
    auto* c = r ? dynamic_cast<BaseCell*>(r->FindDescendantByName("item_1")) : nullptr;
    const ItemDataWrapper* item = c && c->IsVisible() ? c->GetItem() : nullptr;
    return item ? std::tuple{item->item_id, item->num, item->is_bind} : std::tuple{-1, -1, -1};
  };
  // The record for job 2 is shown as it stands, not replaced by the next one that would suit
  // profession 1.
  EXPECT_EQ(cell(row), std::tuple(1005, 3, 1)) << "a personal tier's first record";
  EXPECT_EQ(cell(page->GetRanks()->GetItemAt(2)), std::tuple(1005, 3, 1)) << "a rank tier's first awards record";
  // This record has no bind field and reads as 0.
  EXPECT_EQ(cell(page->GetRanks()->GetItemAt(1)), std::tuple(1001, 1, 0));
  EXPECT_TRUE(h.Click(row->FindDescendantByName("btn_get")));
  std::vector<int> claimed;
  for (const CSOperateActivityReq& r : h.Sent<CSOperateActivityReq>())
    if (r.handle_type() == OPERATE_ACT_OPERATE_TYPE::ACT_HANDLE && r.act_id() == ID::LEGENDRY_REPUTATION)
      claimed.push_back(r.award_index());
  // One claim, carrying the number of the tier whose button was pressed.
  EXPECT_EQ(claimed, std::vector<int>{1});
  w->Close();
  h.Step(2);
}

// The boss-treasure shop of the never-loaded national-day set: its goods to the configured
// count, the role's money, the paid refresh behind its question and the free one once due.
// The two timed shop pages that no window places: each redraws its list on its act's event and
// counts down until its act goes; the conversion asks for its data at every flush, the discount
// treasure shows its description instead.
TEST_F(RewardShopPageTest, TheTimedShopPagesRedrawOnTheirEventAndCountDownUntilTheActGoes) {
  Open(ID::CONVERT_AWARD, {{"itemList", {{{"awards", {Award(1001)}}}, {{"awards", {Award(1003)}}}}}});
  auto* convert = Host<ConvertAwardPage>(ID::CONVERT_AWARD, ConvertAwardPage::kEntry);
  ASSERT_TRUE(convert->GetList());
  // The conversion lists its goods from the schedule alone, unlike the discount treasure below,
  // which needs its stock first.
  EXPECT_EQ(convert->GetList()->GetCount(), 2) << "the configured goods";
  DataRequests();
  // Two flushes must give two requests; a page that asked once and remembered it would fail here.
  for (int flush = 0; flush < 2; ++flush) {
    host->Flush(ID::CONVERT_AWARD);
    h.Step(2);
  }
  EXPECT_EQ(DataRequests(), (std::vector<int>{ID::CONVERT_AWARD, ID::CONVERT_AWARD}));
  // A stock change reaches the list through the act's event.
  OperateActData c;
  c.set_act_id(ID::CONVERT_AWARD);
  auto* e = c.mutable_convert_award()->add_awar_info();
  // The good is named by its number from 1 and ends up in the second row, which is the one read
  // back.
  e->set_idx(2);
  e->set_rest_cnt(3);
  PushData(c);
  const auto* row = dynamic_cast<OperateActConvertAwarItem*>(convert->GetList()->GetItemAt(2));
  ASSERT_TRUE(row);
  const auto* shown = row->GetDataAs<ConvertAwardRow>();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->rest_cnt, 3);
  EXPECT_TRUE(convert->IsTimerRunning());
  h.Advance(1.1);
  EXPECT_FALSE(host->GetNode<engine::Text>("txt_convert_time")->GetString().empty()) << "the time left";
  data->ClearActDataByActID(ID::CONVERT_AWARD);
  h.Advance(1.5);
  EXPECT_FALSE(convert->IsTimerRunning());
  // The first page goes away before the second is hosted; the pointer to it must not be used after
  // this.
  host.reset();

  // Both goods have the same contents, so they can be told apart just by their place in the list.
  nlohmann::json goods = {{"limitNum", 2}, {"needGoldNum", 50}, {"describe", "d"}, {"award", {Award(1001)}}};
  Open(ID::DISCOUNT_TREASURE, {{"act_desc", "宝藏折扣"}, {"itemList", {goods, goods}}});
  auto* treasure = Host<DiscountTreasurePage>(ID::DISCOUNT_TREASURE, DiscountTreasurePage::kEntry);
  ASSERT_TRUE(treasure->GetList());
  EXPECT_EQ(treasure->GetList()->GetCount(), 0) << "no stock before the data";
  host->Flush(ID::DISCOUNT_TREASURE);
  h.Step(2);
  EXPECT_EQ(RichPlain("rich_treasure_desc"), "宝藏折扣");
  OperateActData t;
  t.set_act_id(ID::DISCOUNT_TREASURE);
  // Good 1 gets 1 left and good 2 gets 2, so both are in stock and both are listed.
  for (int idx : {1, 2}) {
    auto* s = t.mutable_idx_rest()->add_awar_info();
    s->set_idx(idx);
    s->set_rest_cnt(idx);
  }
  PushData(t);
  EXPECT_EQ(treasure->GetList()->GetCount(), 2);
  // A row claims its good by the good's number, with no check of price or stock here.
  BaseRender* second = treasure->GetList()->GetItemAt(2);
  ASSERT_TRUE(second);
  auto* cond = dynamic_cast<engine::Text*>(second->GetChildByName("txt_cond"));
  ASSERT_TRUE(cond);
  // The expected text is built from the language entry with the row's description and its price of
  // 50, so a changed wording does not break the test.
  EXPECT_EQ(cond->GetString(), FormatText(Language::Text("OperateActivity", "DiscountTreasureDesc"), "d", 50, 2));
  ASSERT_TRUE(h.Click(second->GetChildByName("btn_buy")));
  std::vector<CSOperateActivityReq> buys;
  for (const CSOperateActivityReq& r : h.Sent<CSOperateActivityReq>())
    if (r.handle_type() == OPERATE_ACT_OPERATE_TYPE::ACT_HANDLE && r.act_id() == ID::DISCOUNT_TREASURE)
      buys.push_back(r);
  ASSERT_EQ(buys.size(), 1u);
  // The claim carries the good's own number, 2.
  EXPECT_EQ(buys[0].award_index(), 2);
  EXPECT_EQ(buys[0].oper_type(), 1);
  // Entry 0 is good 1. With nothing left it drops out of the list, and good 2 alone remains.
  t.mutable_idx_rest()->mutable_awar_info(0)->set_rest_cnt(0);
  PushData(t);
  EXPECT_EQ(treasure->GetList()->GetCount(), 1) << "a sold-out good leaves the list";
  data->ClearActDataByActID(ID::DISCOUNT_TREASURE);
  h.Advance(1.5);
  EXPECT_FALSE(treasure->IsTimerRunning());
}

// The shipped boss treasure shop prices its goods in a fragment item the bag can name and draw.
TEST_F(RewardShopPageTest, TheShippedBossTreasureShopPricesInAFragmentTheBagKnows) {
  // No schedule is set up in this test: it loads the real configuration, so it guards the shipped
  // data and not just the code.
  Load(ID::BOSS_TREASURE);
  ASSERT_TRUE(data->GetActCfgByActID(ID::BOSS_TREASURE)) << "the shipped schedule";
  OperateActData d;
  d.set_act_id(ID::BOSS_TREASURE);
  (*d.mutable_boss_treasure()->mutable_items_info())[1] = 0;
  PushData(d);
  // The fragment's id is asked for after the record has arrived and is then looked up in the item
  // table, so both sides must agree on it.
  const int fragment = data->Kind<OpBossTreasureKind>().GetBossTreasureBosssuipianId();
  EXPECT_EQ(fragment, 1981);
  const ItemConfigPtr cfg = ItemData::Config(fragment);
  ASSERT_TRUE(cfg) << "no item config for the fragment";
  EXPECT_EQ(cfg->name, "首领碎片");
  EXPECT_EQ(cfg->icon, 1981);
}

// Two refreshes meet on this page: the paid one, which waits for an answer to its question, and
// the free one, which the page's timer asks for. The claims are counted over the whole test, so
// each check builds on the count before it.
TEST_F(RewardShopPageTest, TheBossTreasurePageShowsItsGoodsAndAsksForTheFreeRefreshOnceDue) {
  const nlohmann::json good = {{"consume", {{{"id", 1990}, {"count", 1}}}}, {"buyNumLimit", 2}};
  // Three goods are configured but just two are drawn at a time. The first paid refresh costs 20
  // and each one made adds 5.
  Open(ID::BOSS_TREASURE,
       {{"drawNum", 2}, {"firstRefreshCost", 20}, {"refreshCostAdd", 5}, {"ItemList", {good, good, good}}});
  auto* page = Host<NatiBossTreasurePage>(ID::BOSS_TREASURE, NatiBossTreasurePage::kEntry);
  ASSERT_TRUE(page->GetGrid());
  DataRequests();
  host->Flush(ID::BOSS_TREASURE);
  h.Step(2);
  EXPECT_EQ(DataRequests(), std::vector<int>{ID::BOSS_TREASURE});
  // Until a record comes the page shows four empty cells, not the two of drawNum.
  ASSERT_EQ(page->GetGrid()->GetCount(), 4) << "the default draw's cells, before the data";
  for (const std::any& row : page->GetGrid()->GetDataList()) EXPECT_FALSE(row.has_value()) << "no goods yet";
  // Collects every claim for this act since the start of the test; the number grows and is not
  // reset between the checks.
  auto claims = [this] {
    std::vector<CSOperateActivityReq> out;
    for (const CSOperateActivityReq& r : h.Sent<CSOperateActivityReq>())
      if (r.handle_type() == OPERATE_ACT_OPERATE_TYPE::ACT_HANDLE && r.act_id() == ID::BOSS_TREASURE) out.push_back(r);
    return out;
  };
  h.Advance(1.1);
  EXPECT_TRUE(claims().empty()) << "before any data no refresh is due";

  OperateActData d;
  d.set_act_id(ID::BOSS_TREASURE);
  // The free refresh is 3 seconds away, and two paid refreshes have been made already.
  d.mutable_boss_treasure()->set_refr_cd(3);
  d.mutable_boss_treasure()->set_hand_refr_cnt(2);
  (*d.mutable_boss_treasure()->mutable_items_info())[1] = 0;
  (*d.mutable_boss_treasure()->mutable_items_info())[2] = 1;
  (*d.mutable_boss_treasure()->mutable_items_info())[3] = 0;
  PushData(d);
  // The record names three goods, and the configured draw of 2 limits what is shown.
  EXPECT_EQ(page->GetGrid()->GetCount(), 2) << "drawNum goods";
  for (const std::any& row : page->GetGrid()->GetDataList()) EXPECT_TRUE(row.has_value());
  // Changed after the page was drawn: the gold line must follow the role's attribute without a
  // flush.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, 77);
  auto text = [this](const char* what) {
    auto* t = host->GetNode<engine::Text>(NatiBossTreasurePage::Node(what));
    return t ? t->GetString() : "<none>";
  };
  EXPECT_EQ(text("txt_boss_treasure_gold"), "77");
  page->FlushTime();
  EXPECT_EQ(text("txt_boss_treasure_time"),
            Language::Text("Common", "RemainTime") + data->GetActRemainTimeStrByActId(ID::BOSS_TREASURE));

  // The paid refresh asks first with its cost: the first cost and two refreshes of 5.
  ASSERT_TRUE(h.Click(host->GetNode(NatiBossTreasurePage::Node("btn_boss_treasure_refresh"))));
  h.Step();
  ASSERT_TRUE(page->GetRefreshAlert() && page->GetRefreshAlert()->IsOpen());
  // The cost is 20 + 2 * 5 = 30, from the two refreshes in the record.
  EXPECT_EQ(page->GetRefreshAlert()->GetLableString(), "确定花费30元宝刷新吗？");
  // Opening the question must not send anything yet; the claim goes out with the confirmation.
  EXPECT_TRUE(claims().empty());
  page->GetRefreshAlert()->OnClickOk();
  h.Step();
  ASSERT_EQ(claims().size(), 1u);
  EXPECT_EQ(claims()[0].award_index(), 1);
  // Operation 2 marks the refresh, where buying and fetching on the other pages use 1.
  EXPECT_EQ(claims()[0].oper_type(), 2);

  // The free refresh comes due after 3 s: one request a tick until a record moves it on.
  h.Advance(2.5);
  // 2.5 seconds have passed of the 3, so the paid claim is still the only one.
  EXPECT_EQ(claims().size(), 1u);
  h.Advance(2);
  const std::size_t due = claims().size();
  // At least one free request has joined the paid one. The exact number depends on where the ticks
  // fall, so it is kept in due and the next check is relative to it.
  EXPECT_GE(due, 2u);
  h.Advance(1);
  // While the refresh is due, a further second adds exactly one request, not one for each frame.
  EXPECT_EQ(claims().size(), due + 1);
  d.mutable_boss_treasure()->set_refr_cd(60);
  PushData(d);
  // Counted again after the push, so that a request sent just before the new time arrived does not
  // spoil the comparison.
  const std::size_t settled = claims().size();
  h.Advance(2);
  EXPECT_EQ(claims().size(), settled);
}

// The login send gift page of the never-loaded national-day set: on day 7 it opens on the second
// page of days with day 7 chosen and its stages listed; the page buttons and their flags follow.
TEST_F(RewardShopPageTest, TheLoginSendGiftPageOpensOnTodaysPageAndItsButtonsFollowThePage) {
  // Seven days with two stages each, reached after 600 and 1800 of online time.
  nlohmann::json days = nlohmann::json::array();
  for (int day = 1; day <= 7; ++day) days.push_back({{{"online", 600}}, {{"online", 1800}}});
  Open(ID::LOGIN_SEND_GIFT, {{"Rewards", days}});
  auto* page = Host<NatiLoginSendGiftPage>(ID::LOGIN_SEND_GIFT, NatiLoginSendGiftPage::kEntry);
  ASSERT_TRUE(page->GetDayGrid() && page->GetStages());
  OperateActData d;
  d.set_act_id(ID::LOGIN_SEND_GIFT);
  auto* s = d.mutable_login_send_gift();
  s->set_cur_day(7);
  for (int day = 1; day <= 7; ++day) {
    auto* info = s->add_award_info();
    info->set_day(day);
    // Today has 100 online, below the first stage's 600, so both of its stages are still open.
    info->set_online_time(day == 7 ? 100 : 0);
    for (int i = 1; i <= 2; ++i) {
      auto* st = info->add_state_t();
      st->set_idx(i);
      // The first stage of day 1 is the only one that can be claimed, and it lies on the page that
      // is not shown at first.
      st->set_state(day == 1 && i == 1 ? 1 : 0);
    }
  }
  PushData(d);
  host->Flush(ID::LOGIN_SEND_GIFT);
  h.Step(2);
  // The page opens where today is, not at the first day and not at the one with something to
  // claim.
  EXPECT_EQ(page->GetCurPage(), 2);
  EXPECT_EQ(page->GetSelectedDay(), 7);
  EXPECT_EQ(page->GetStages()->GetCount(), 2);
  EXPECT_DOUBLE_EQ(test_support::FirstRowLead(page->GetStages()), 2) << "the first stage sits 2 inside the list";
  // A missing node counts as not shown, so the positive checks also prove that the node exists.
  auto shown = [this](const char* what) {
    engine::Node* n = host->GetNode(NatiLoginSendGiftPage::Node(what));
    return n && n->IsVisible();
  };
  EXPECT_TRUE(shown("btn_login_send_left"));
  EXPECT_FALSE(shown("btn_login_send_right")) << "the last page";
  EXPECT_TRUE(shown("img_login_send_flag_left")) << "day 1 waits on page 1";
  // The tick is needed while a stage of today is still ahead: 100 of 600 here.
  EXPECT_TRUE(page->IsTickRunning()) << "today has stages to reach";
  page->OnLeft();
  h.Step();
  EXPECT_EQ(page->GetCurPage(), 1);
  EXPECT_FALSE(shown("btn_login_send_left"));
  EXPECT_TRUE(shown("btn_login_send_right"));
  // The flag points to claims on an earlier page. Day 1 is now on the page itself, so nothing is
  // left to point at.
  EXPECT_FALSE(shown("img_login_send_flag_left"));
  // Called directly, as the left button is hidden on page 1; the handler has to stop at the first
  // page by itself.
  page->OnLeft();
  EXPECT_EQ(page->GetCurPage(), 1) << "no page before the first";
}

}  // namespace
