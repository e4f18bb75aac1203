// The ladder pages on a set window of the test's own (the four the windows place, the six they
// do not), and the daily-recharge button's dot in the week-day window.
#include <gtest/gtest.h>

#include "engine/text.h"
#include "game/bag/bag_grid_cell.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "game/operate_activity/kinds/daily_charge_kind.h"
#include "game/operate_activity/ladder_pages.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "operate_activity_fixture.h"
#include "support/rich_plain.h"
#include "support/set_window_host.h"

namespace {

namespace ID = OPERATE_ACTIVITY_ID;

// Opens ladder pages in a test window, feeds them configuration and pushed data, and checks row
// order, texts, buttons and the requests they send. Host puts the window in a shared member and
// returns a bare pointer to the page inside it, so that pointer is good only while the window
// lives. Most tests push data before opening the page; the day-number spend test opens first, to
// see the open page follow its data. The last two tests leave that window alone and work through
// the controller's week-day window and the main UI.
class LadderPageTest : public OperateActTest {
 public:
  void TearDown() override {
    // The window goes first, while what the base fixture set up still stands.
    host.reset();
    OperateActTest::TearDown();
  }
  // Builds a page, hands it to a new window and opens that window on the act. The harness is
  // stepped before returning, so that callers find the page's lists and nodes in place. The window
  // owns the page; the caller only borrows it.
  template <class Page>
  Page* Host(int act_id) {
    auto page = std::make_unique<Page>();
    // Must be read before the move below, which takes the page away from this pointer.
    Page* raw = page.get();
    host = MakeView<RecordingSetWindow>(act_id, Page::kEntry, std::move(page));
    host->SetButtons({{act_id, "act"}});
    host->Open(act_id);
    h.Step(4);
    return raw;
  }
  // Returns a list holding one item, not a bare item; callers that build a bigger tier unwrap it
  // with [0].
  static nlohmann::json Reward(int id) { return {{{"type", 0}, {"id", id}, {"count", 1}}}; }
  // Pulls one field out of the type-erased rows, in list order. A row of another type is skipped,
  // so a wrong row type shows up as a shorter result.
  template <class Row>
  static std::vector<int> Order(const std::vector<std::any>& rows, int Row::*field) {
    std::vector<int> out;
    for (const std::any& a : rows)
      if (const Row* r = std::any_cast<Row>(&a)) out.push_back(r->*field);
    return out;
  }
  // Collects the tier numbers of the claims sent so far. The filter on the handle type keeps
  // requests for data out of the result.
  std::vector<int> Claims() {
    std::vector<int> out;
    for (const CSOperateActivityReq& r : h.Sent<CSOperateActivityReq>())
      if (r.handle_type() == OPERATE_ACT_OPERATE_TYPE::ACT_HANDLE) out.push_back(r.award_index());
    return out;
  }
  std::string Rich(std::string_view node) { return test_support::RichPlain(host->GetNode<engine::RichText>(node)); }
  // Sets up the daily recharge act with a recharged amount of 25 and one state per tier. It can be
  // called again while a window is open, which is how the dot test makes tier 1 claimable.
  void DailyRecharge(std::vector<int> states, bool tiers = true) {
    nlohmann::json day = {{"Gold", {10, 20, 30}},
                          {"award",
                           {{{{"cond", {1, 99}}, {"items", Reward(1001)}, {"addValue", 5}}},
                            {{{"cond", {1, 99}}, {"items", Reward(1002)}, {"addValue", 6}}},
                            {{{"cond", {1, 99}}, {"items", Reward(1003)}, {"addValue", 7}}}}}};
    // Only the ladder is emptied; the amount is still pushed below, so a page without tiers has a
    // 25 to show.
    if (!tiers) day = {{"Gold", nlohmann::json::array()}, {"award", nlohmann::json::array()}};
    nlohmann::json row = Week(0, 6);
    // All seven entries are alike, so the result does not depend on which of them is read. On a
    // missing "Awards" push_back would start a new array.
    for (int i = 0; i < 7; ++i) row["Awards"].push_back(day);
    Schedule(ID::DAILY_RECHARGE, row);
    Load(ID::DAILY_RECHARGE);
    OperateActData d;
    d.set_act_id(ID::DAILY_RECHARGE);
    d.mutable_daily_charge()->set_curnum(25);
    for (std::size_t i = 0; i < states.size(); ++i) {
      auto* e = d.mutable_daily_charge()->add_cellstate();
      // Tiers count from 1 on the wire: states[0] goes out as idx 1.
      e->set_idx(static_cast<int>(i) + 1);
      e->set_state(states[i]);
    }
    PushData(d);
  }

  // Owns the window under test and, through it, the page that Host returned. A further Host call
  // replaces it.
  ViewPtr<RecordingSetWindow> host;
};

// The states 2, 0, 1 belong to tiers 1, 2 and 3, so claimable tier 3 comes first, unreached tier 2
// next and claimed tier 1 last.
TEST_F(LadderPageTest, TheDailyRechargePageShowsClaimableThenUnreachedThenClaimed) {
  DailyRecharge({2, 0, 1});
  DailyChargePage* page = Host<DailyChargePage>(ID::DAILY_RECHARGE);
  ASSERT_TRUE(page->GetGrid());
  EXPECT_EQ(Order(page->GetGrid()->GetDataList(), &WeekendChargeEntry::index), (std::vector<int>{3, 2, 1}));
  EXPECT_FALSE(host->GetNode(DailyChargePage::kFinish)->IsVisible());
  EXPECT_EQ(Rich(DailyChargePage::kAmount), "今天已充值: 25");
  // An unknown state sorts last.
  EXPECT_GT(DailyChargePage::SortKey(7, 1), DailyChargePage::SortKey(2, 9));
  // The tier-1 row claims tier 1.
  BaseRender* row = page->GetGrid()->GetItemAt(1);
  ASSERT_TRUE(row);
  ASSERT_TRUE(h.Click(row->FindDescendantByName("btn_claim")));
  h.Step();
  // The first listed row holds tier 3, so a claim by list place would send 1 here.
  EXPECT_EQ(Claims().back(), 3);
}

// With no tiers the grid still exists but is empty, and the finished image takes its place; the
// amount text does not depend on the ladder.
TEST_F(LadderPageTest, ADailyRechargeDayWithoutTiersShowsTheFinishedImage) {
  DailyRecharge({}, false);
  DailyChargePage* page = Host<DailyChargePage>(ID::DAILY_RECHARGE);
  ASSERT_TRUE(page->GetGrid());
  EXPECT_EQ(page->GetGrid()->GetCount(), 0);
  EXPECT_TRUE(host->GetNode(DailyChargePage::kFinish)->IsVisible());
  EXPECT_EQ(Rich(DailyChargePage::kAmount), "今天已充值: 25");
}

TEST_F(LadderPageTest, TheAddupChargeAwardPageSortsForClaimingAndAsksAtEveryFlush) {
  nlohmann::json row = OpenDay(1, 7);
  row["Recharge"] = {{"Gold", {100, 200, 300, 400}},
                     {"Rewards", {Reward(1001), Reward(1002), Reward(1003), Reward(1004)}}};
  Schedule(ID::ADDUP_CHARGE_AWARD, row);
  Load(ID::ADDUP_CHARGE_AWARD);
  OperateActData d;
  d.set_act_id(ID::ADDUP_CHARGE_AWARD);
  d.mutable_addup_charge_award()->set_count(250);
  for (int s : {2, 1, 0, 1}) {  // client ranks 0, 2, 1, 2
    auto* e = d.mutable_addup_charge_award()->add_state_t();
    // The size is read after the entry was added, so the first entry gets idx 1.
    e->set_idx(d.addup_charge_award().state_t_size());
    e->set_state(s);
  }
  PushData(d);
  // Empties the record of data requests, so that the check further down sees just those made from
  // the opening of the page on.
  DataRequests();
  OperActAddupChargeAwardPage* page = Host<OperActAddupChargeAwardPage>(ID::ADDUP_CHARGE_AWARD);
  ASSERT_TRUE(page->GetList());
  // The higher client rank comes first and equal ranks keep tier order: ranks 0, 2, 1, 2 give
  // tiers 2 and 4, then 3, then 1.
  EXPECT_EQ(Order(page->GetList()->GetDataList(), &LadderRow::idx), (std::vector<int>{2, 4, 3, 1}));
  EXPECT_EQ(host->GetNode<engine::Text>(OperActAddupChargeAwardPage::kMoney)->GetString(), "我的充值：250元宝");
  // The first listed row is tier 2: its claim names its tier, not its place.
  BaseRender* first = page->GetList()->GetItemAt(1);
  ASSERT_TRUE(first);
  engine::Node* awards = first->FindDescendantByName("award_list");
  ASSERT_TRUE(awards);
  int grid_cells = 0;
  // The cast gives null for nodes of other types, so the sum counts the grid cells alone.
  engine::VisitInDrawOrder(awards, [&](engine::Node* n) { grid_cells += dynamic_cast<GridCell*>(n) != nullptr; });
  EXPECT_EQ(grid_cells, 1) << "the tier's award is a grid cell, which shows a selection frame";
  ASSERT_TRUE(h.Click(first->FindDescendantByName("btn_claim")));
  h.Step();
  std::vector<CSOperateActivityReq> claims;
  for (const CSOperateActivityReq& r : h.Sent<CSOperateActivityReq>())
    if (r.handle_type() == OPERATE_ACT_OPERATE_TYPE::ACT_HANDLE) claims.push_back(r);
  // Exactly one claim must have gone out, which also makes the reads of claims[0] valid.
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0].act_id(), ID::ADDUP_CHARGE_AWARD);
  EXPECT_EQ(claims[0].award_index(), 2);
  EXPECT_EQ(claims[0].oper_type(), 1);
  // One request from opening the page; the claim did not add another.
  EXPECT_EQ(DataRequests(), std::vector<int>{ID::ADDUP_CHARGE_AWARD});
  // Stepping after each flush lets the two be handled apart, so two requests are expected and not
  // one.
  for (int i = 0; i < 2; ++i) {
    host->Flush(ID::ADDUP_CHARGE_AWARD);
    h.Step(2);
  }
  EXPECT_EQ(DataRequests(), (std::vector<int>{ID::ADDUP_CHARGE_AWARD, ID::ADDUP_CHARGE_AWARD}));
}

TEST_F(LadderPageTest, TheConsumeGiftPageSelectsTheFirstUnclaimedTierAndClaimsTheTapped) {
  nlohmann::json row = OpenDay(1, 7);
  // Tier 3 gets two items by unwrapping two one-item rewards into one array; the other tiers keep
  // one item. That difference is what the award cells are checked on.
  row["Consume"] = {
      {"Gold", {100, 200, 300, 400}},
      {"Rewards",
       {Reward(1001), Reward(1002), nlohmann::json::array({Reward(1003)[0], Reward(1004)[0]}), Reward(1005)}}};
  Schedule(ID::ADDUP_CONSUME_GIFT, row);
  Load(ID::ADDUP_CONSUME_GIFT);
  // Sends a full state list in tier order. It runs once before the page opens and once while it is
  // open, so the second call tests the refresh.
  auto push = [this](std::vector<int> states) {
    OperateActData d;
    d.set_act_id(ID::ADDUP_CONSUME_GIFT);
    d.mutable_addup_consume_gift()->set_count(260);
    for (std::size_t i = 0; i < states.size(); ++i) {
      auto* e = d.mutable_addup_consume_gift()->add_state_t();
      e->set_idx(static_cast<int>(i) + 1);
      e->set_state(states[i]);
    }
    PushData(d);
  };
  push({2, 2, 0, 1});
  OperateAddupConsumeGiftPage* page = Host<OperateAddupConsumeGiftPage>(ID::ADDUP_CONSUME_GIFT);
  auto* claim = host->GetNode<engine::Button>(OperateAddupConsumeGiftPage::kClaim);
  ASSERT_TRUE(claim && page->GetGrid());
  // Tiers 1 and 2 are claimed, so tier 3 is the first unclaimed one. It is chosen although tier 4
  // is the one that can be claimed.
  EXPECT_EQ(page->GetSelected(), 3);
  EXPECT_EQ(Rich(OperateAddupConsumeGiftPage::kAmount), "已消费：260元宝");
  EXPECT_TRUE(claim->IsVisible());
  // Tier 3 is in state 0: the button stays in view but cannot be pressed.
  EXPECT_FALSE(claim->IsEnabled());
  // Tier 3's two awards show, centred; the other four cells hide.
  const auto& cells = page->GetAwardCells();
  // The cell count does not shrink to the two awards, and the indexing below relies on it.
  ASSERT_EQ(cells.size(), 6u);
  EXPECT_EQ((std::vector<bool>{cells[0]->IsVisible(), cells[1]->IsVisible(), cells[2]->IsVisible()}),
            (std::vector<bool>{true, true, false}));
  const double width = host->GetNode(OperateAddupConsumeGiftPage::kAwardPane)->GetContentSize().width;
  // Centred means equal margins: the second cell's x plus 90 is taken as the right edge of the
  // pair, and what is left of the pane must equal the first cell's x.
  EXPECT_DOUBLE_EQ(cells[0]->GetPosition().x, width - (cells[1]->GetPosition().x + 90));
  // A tap on tier 4 enables the claim, which sends tier 4.
  page->GetGrid()->SelectIndex(4);
  EXPECT_TRUE(claim->IsEnabled());
  ASSERT_TRUE(h.Click(claim));
  h.Step();
  EXPECT_EQ(Claims().back(), 4);
  // Every tier claimed: the selection stays and the button hides.
  push({2, 2, 2, 2});
  // No unclaimed tier is left to move to, so the choice made by the tap is kept.
  EXPECT_EQ(page->GetSelected(), 4);
  EXPECT_FALSE(claim->IsVisible());
}

TEST_F(LadderPageTest, TheDayNumberSpendPageShowsTheAmountAndKeepsItsListWithoutALadder) {
  // The page opens before the act has any configuration or data. It must show an empty list and a
  // zero amount, then pick up both from the pushes without being opened again.
  DayNumSpendPage* page = Host<DayNumSpendPage>(ID::DAY_NUM_SPEND);
  ASSERT_TRUE(page->GetList());
  EXPECT_EQ(page->GetList()->GetCount(), 0);
  EXPECT_EQ(Rich(DayNumSpendPage::kAmount), "今日已消费：0元宝") << "before the data";
  nlohmann::json row = OpenDay(1, 7);
  row["Rewards"] = {Reward(1001), Reward(1002), Reward(1003)};
  row["Days"] = {1, 3, 5};
  Schedule(ID::DAY_NUM_SPEND, row);
  Load(ID::DAY_NUM_SPEND);
  OperateActData d;
  d.set_act_id(ID::DAY_NUM_SPEND);
  d.mutable_day_num()->set_day_num(2);
  d.mutable_day_num()->set_count(300);
  // These states carry no idx; a state's place in the list names its tier.
  for (int s : {2, 1, 0}) d.mutable_day_num()->add_state_t(s);
  PushData(d);
  EXPECT_EQ(page->GetList()->GetCount(), 3);
  EXPECT_EQ(Rich(DayNumSpendPage::kAmount), "今日已消费：300元宝");
  OperateActResult r;
  r.set_act_id(ID::DAY_NUM_SPEND);
  r.mutable_ladder_result()->set_idx(2);
  r.mutable_ladder_result()->set_state(2);
  PushResult(r);
  // Tier 2 of the answer is element 1 of the list. This form of any_cast gives null for another
  // type, which the next check catches.
  const auto* tier2 = std::any_cast<LadderTier>(&page->GetList()->GetDataList()[1]);
  ASSERT_TRUE(tier2);
  EXPECT_EQ(tier2->state, 2);
}

// The six pages no window places, each on its own layout entry, with their countdown.
TEST_F(LadderPageTest, TheUnplacedPagesShowTheirTiersAndStopTheirCountdownAtTheEnd) {
  // One page under test: how to host it, the configuration to schedule, how to fill its data, and
  // the tier count and recharge button to expect.
  struct Case {
    int act;
    // Each page is another template argument of Host, so the choice is wrapped in a function. It
    // takes the fixture as a parameter because the lambdas capture nothing.
    std::function<OperateLadderTimedPage*(LadderPageTest&)> host;
    nlohmann::json row;
    std::function<void(OperateActData&)> fill;
    int tiers;
    bool recharge = false;  // a go-recharge button
  };
  // Two states for the two-tier configurations below, shared by the four acts that read the same
  // ladder part of the data.
  auto ladder = [](OperateActData& d) {
    d.mutable_ladder()->set_count(10);
    d.mutable_ladder()->add_state_t(1);
    d.mutable_ladder()->add_state_t(0);
  };
  nlohmann::json gold = OpenDay(1, 7);
  gold["Rewards"] = {Reward(1001), Reward(1002)};
  gold["Gold"] = {10, 20};
  // Copied after Gold was set, so this configuration has both the amounts and the days.
  nlohmann::json days = gold;
  days["Days"] = {1, 2};
  nlohmann::json nrep = OpenDay(1, 7);
  nrep["needRechargeGold"] = 100;
  nrep["maxRechargeCount"] = 3;
  nrep["Rewards"] = {Reward(1001), Reward(1002), Reward(1003)};
  // The expected tier counts follow the configuration, not the pushed states: the day-number
  // recharge gets one state for two tiers, and the new repeat charge gets counts but no states for
  // three.
  const std::vector<Case> cases{
      {ID::DAY_NUM_CHARGE, [](LadderPageTest& t) { return t.Host<DayNumChargePage>(ID::DAY_NUM_CHARGE); }, days,
       [](OperateActData& d) {
         d.mutable_day_num()->set_day_num(1);
         d.mutable_day_num()->add_state_t(1);
       },
       2},
      {ID::NEW_REPEAT_CHARGE,
       [](LadderPageTest& t) { return t.Host<OperateActNewRepeatChargePage>(ID::NEW_REPEAT_CHARGE); }, nrep,
       [](OperateActData& d) { d.mutable_new_repeat()->set_own_cnt(1); }, 3},
      {ID::ACCUMULATE_RECHARGE,
       [](LadderPageTest& t) { return t.Host<OperateActAccumuChargePage>(ID::ACCUMULATE_RECHARGE); }, gold, ladder, 2,
       true},
      {ID::ACCUMULATE_SPEND, [](LadderPageTest& t) { return t.Host<OperateActAccumuSpendPage>(ID::ACCUMULATE_SPEND); },
       gold, ladder, 2, true},
      {ID::DAILY_CHARGE, [](LadderPageTest& t) { return t.Host<OperateActDailyChargePage>(ID::DAILY_CHARGE); }, gold,
       ladder, 2},
      {ID::DAILY_SPEND, [](LadderPageTest& t) { return t.Host<OperateActDailyConsumePage>(ID::DAILY_SPEND); }, gold,
       ladder, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.act);
    Schedule(c.act, c.row);
    Load(c.act);
    OperateActData d;
    d.set_act_id(c.act);
    c.fill(d);
    PushData(d);
    OperateLadderTimedPage* page = c.host(*this);
    ASSERT_TRUE(page->GetList());
    EXPECT_EQ(page->GetList()->GetCount(), c.tiers);
    // The page's nodes end in the index of its layout entry, so the names are built from the
    // window's own table.
    const std::string entry = std::to_string(host->config_tab[3].index);
    engine::Node* recharge = host->GetNode("btn_ladder_recharge_" + entry);
    // Checks both ways: the button must be there for the two accumulated pages and absent on the
    // others.
    EXPECT_EQ(recharge != nullptr, c.recharge);
    auto* time = host->GetNode<engine::Text>("txt_ladder_time_" + entry);
    ASSERT_TRUE(time);
    EXPECT_FALSE(time->GetString().empty());
    EXPECT_TRUE(page->IsTimerRunning());
    // The act ends: the next second writes "" and the countdown stops.
    data->ClearActDataByActID(c.act);
    // Just over a second, so that a countdown running once a second gets a turn after the act's
    // data has gone.
    h.Advance(1.1);
    EXPECT_EQ(time->GetString(), "");
    EXPECT_FALSE(page->IsTimerRunning());
    if (recharge) {
      // The window makes way for the recharge shop.
      ASSERT_TRUE(h.Click(recharge));
      h.Step(3);
      EXPECT_FALSE(host->IsOpen());
      EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::ChargePlatForm));
      // Closes the shop again so that the next page starts without it.
      ViewManager::Instance->Close(ViewName::ChargePlatForm);
      h.Step(3);
    }
    // The window is closed and given time before it is released, so the next case starts with no
    // window held here.
    host->Close();
    h.Advance(6);
    host.reset();
  }
}

// The week-day activities' HUD icon shows while the week-day list holds an act, and a tap on it
// opens their window.
TEST_F(LadderPageTest, AWeekDayActShowsItsHudIconWhoseTapOpensTheWeekDayWindow) {
  // Checks the hidden state first, so that the icon seen later is owed to the act scheduled below.
  ctrl->FlushMainUiPos();
  h.Step(3);
  engine::Node* hud = MainuiCtrl::Instance->GetView()->GetRootNode();
  engine::Node* icon = hud->FindDescendantByName("icon_WeekendsActivity");
  ASSERT_TRUE(icon);
  EXPECT_FALSE(icon->IsVisible()) << "no week-day act yet";

  Schedule(ID::EXP_SPORTS, Week(0, 6));
  Load(ID::EXP_SPORTS);
  // The icon condition reads the week-day list, so the list is set after the act is loaded and
  // before the main UI is refreshed.
  data->SetWeekendsActsList();
  ASSERT_TRUE(data->IsWeekendsIconShow());
  ctrl->FlushMainUiPos();
  h.Step(3);
  EXPECT_TRUE(icon->IsVisible());
  ASSERT_TRUE(h.Click("icon_WeekendsActivity"));
  h.Step(5);
  EXPECT_TRUE(ctrl->GetWeekendsView()->IsOpen());
  // This window belongs to the controller, not to host, so the reset in TearDown does not reach
  // it.
  ctrl->GetWeekendsView()->Close();
  h.Step(2);
}

TEST_F(LadderPageTest, PressingTheDailyRechargeButtonHidesItsDotUntilTierOneCanBeFetched) {
  Schedule(ID::EXP_SPORTS, Week(0, 6));
  Load(ID::EXP_SPORTS);
  // No tier can be fetched yet, so a dot seen at first cannot come from a claimable tier.
  DailyRecharge({0, 0, 0});
  data->SetWeekendsActsList();
  EXPECT_TRUE(data->IsWeekendsIconShow());
  // Brings back the state before the first check, in which the remind number is 1 even with
  // nothing to fetch.
  data->Kind<OpDailyChargeKind>().ResetDailyChargeFirstFlag();
  EXPECT_EQ(ctrl->GetRemindNum(RemindName::OpActDailyCharge).value_or(0), 1) << "the first check after login";
  OperateWeekendsActView* week = ctrl->GetWeekendsView();
  week->Open(ID::EXP_SPORTS);
  h.Step(4);
  // The button's place depends on which acts are listed, so it is looked up by act.
  const int pos = week->GetShowActToIdx().at(ID::DAILY_RECHARGE);
  // Finds the cell anew at each call, since the list may have been refreshed in between. A missing
  // cell or image counts as no dot.
  auto dot = [&] {
    BaseRender* cell = week->GetBtnList()->GetItemAt(pos);
    engine::Node* d = cell ? cell->FindDescendantByName("img_operact_btn_remind") : nullptr;
    return d && d->IsVisible();
  };
  // The button must not be selected already, or selecting it below would not stand for a press.
  ASSERT_NE(week->GetSelecIndex(), pos);
  EXPECT_TRUE(dot());
  week->GetBtnList()->SelectIndex(pos);
  h.Step(3);
  EXPECT_FALSE(dot());
  // A refresh of every dot keeps it out while tier 1 cannot be fetched.
  week->Flush(ID::DAILY_RECHARGE, "flush_remind");
  h.Step(2);
  EXPECT_FALSE(dot());
  DailyRecharge({1, 0, 0});
  h.Step(3);
  EXPECT_TRUE(dot());
  // While tier 1 can be fetched a second press keeps the dot.
  week->GetBtnList()->SelectIndex(week->GetShowActToIdx().at(ID::EXP_SPORTS));
  h.Step(2);
  // The step over to the other button makes this a new selection and not a repeat of the current
  // one.
  week->GetBtnList()->SelectIndex(pos);
  h.Step(3);
  EXPECT_TRUE(dot());
  EXPECT_EQ(ctrl->GetRemindNum(RemindName::OpActDailyCharge).value_or(0), 1);
  week->Close();
}

}  // namespace
