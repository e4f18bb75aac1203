// The pre-merge sprint on the in-game client: its open rule over the fifteen schedules, the day
// refresh, the red dots per act, the window's day buttons and the two ladders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/config_manager.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/combine_server_sprint/combine_server_sprint_ctrl.h"
#include "game/combine_server_sprint/combine_server_sprint_data.h"
#include "game/combine_server_sprint/combine_server_sprint_view.h"
#include "game/combine_server_sprint/page/combine_server_sprint_pages.h"
#include "game/combine_server_sprint/page/combine_server_sprint_sale_pages.h"
#include "game/common/desc_tip.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/view_ptr.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_view.h"
#include "game/operate_activity/operate_activity_data.h"
#include "operate_activity.pb.h"
#include "other.pb.h"
#include "runtime/status.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"

namespace {
namespace ID = OPERATE_ACTIVITY_ID;
using nlohmann::json;

// Schedule tables go straight into the config cache and server messages go through the harness, so
// a test sets up both sides of the client and then reads the result from its managers. The helpers
// share one convention for tier and target states: 0 is not reached, 1 can be fetched, 2 has been
// fetched.
class SprintTest : public InGameTest {
 protected:
  static constexpr std::string_view kRoot = "scripts/config/server/config/activityconfig/TimingActivity/TimeActivity_";

  void TearDown() override {
    // The window closes while its tables are still in the cache, and both steps come before the
    // base tear-down, because they work through manager instances.
    if (XuiBaseView* v = ViewManager::Instance->GetView(ViewName::CombineServerSprintView)) v->Close();
    for (const std::string& p : tables_) ConfigManager::Instance->cfg_list.erase(p);
    InGameTest::TearDown();
  }
  // Act `id`'s schedule row; a null row leaves the act without a table.
  void Schedule(int id, json row) {
    // Id 31 gives a path ending in "TimeActivity_31_Config". The key has to match the one the
    // client looks up, or the row would go unnoticed.
    const std::string full = std::string(kRoot) + std::to_string(id) + "_Config";
    json doc = row.is_null() ? json::array() : json::array({row});
    // Assigning replaces whatever record the cache holds under this path, so a test can schedule
    // the same act again. The path is remembered for TearDown, where erasing it twice does no
    // harm.
    ConfigManager::Instance->cfg_list[full] =
        ConfigManager::CfgRecord{std::make_shared<const json>(std::move(doc)), Status::NowTime};
    tables_.push_back(full);
  }
  // Writes all fifteen acts, not just the ones in `rows`. An id that is left out gets an empty
  // table, so no schedule from elsewhere can widen the opening days a test relies on.
  void AllSchedules(const std::map<int, json>& rows) {
    for (int id = 31; id <= 45; ++id) Schedule(id, rows.count(id) ? rows.at(id) : json());
  }
  // Both ends count: Days(3, 3) covers day 3 alone, and Days(3, 4) still covers day 4.
  static json Days(int first, int last) { return json{{"openday", {first, last}}}; }
  // The step after the push lets the client handle the message before the caller checks anything.
  void Push(const google::protobuf::Message& m) {
    h.Push(m);
    h.Step();
  }
  // Merge day 0 means that the servers have not merged yet; 1 is the first value that closes the
  // sprint.
  void ServerDays(int open_day, int merge_day) {
    SCOpenServerDays d;
    d.set_open_server_day(open_day);
    d.set_combined_server_day(merge_day);
    Push(d);
  }
  void PushData(const OperateActData& d) {
    SCIssueOperateActivity m;
    m.set_handle_type(OPERATE_ACT_OPERATE_TYPE::ACT_DATA);
    *m.mutable_act_data() = d;
    Push(m);
  }
  // States are given by position and numbered from 1: {2, 1, 0} makes tier 1 fetched, tier 2
  // fetchable and tier 3 not reached. `cur` is the amount recharged or spent so far.
  void PushLadder(int id, const std::vector<int>& states, std::int64_t cur) {
    OperateActData d;
    d.set_act_id(id);
    int idx = 0;
    for (int s : states) {
      OperateIdxState* e = d.mutable_sprint_charge()->add_cellstate();
      e->set_idx(++idx);
      e->set_state(s);
    }
    d.mutable_sprint_charge()->set_curnum(cur);
    PushData(d);
  }
  // Same numbering as PushLadder, but the record carries an initial value instead of a running
  // total. That value decides which growth band of the act's "Awards" applies.
  void PushTarget(int id, std::int64_t initial, const std::vector<int>& states) {
    OperateActData d;
    d.set_act_id(id);
    d.mutable_sprint_target()->set_initialnum(initial);
    int idx = 0;
    for (int s : states) {
      OperateIdxState* e = d.mutable_sprint_target()->add_sprintarr();
      e->set_idx(++idx);
      e->set_state(s);
    }
    PushData(d);
  }
  // Covers everything sent since the harness began recording, in sending order. Callers therefore
  // note the size first and look only at what was added after it.
  std::vector<int> DataRequests() {
    std::vector<int> ids;
    for (const CSOperateActivityReq& r : h.Sent<CSOperateActivityReq>())
      if (r.handle_type() == OPERATE_ACT_OPERATE_TYPE::ACT_DATA && r.act_id() >= 31 && r.act_id() <= 45)
        ids.push_back(r.act_id());
    return ids;
  }
  int Dot(int id) { return RemindManager::Instance->GetRemind(CombineServerSprintCtrl::RemindNameOf(id)); }
  std::vector<std::string> tables_;
};

TEST_F(SprintTest, TheSprintOpensFromTheSmallestFirstDayUntilTheMerge) {
  AllSchedules({{31, Days(5, 7)}, {33, Days(3, 4)}, {40, Days(8, 9)}});
  struct Case {
    int open_day, merge_day;
    bool open;
  };
  // The smallest first day is 3, from act 33, although act 31 comes first in the table. Day 2 is
  // too early, while day 40 is past every last day and still open, so only the merge ends the
  // sprint: both cases with merge day 1 are closed.
  for (Case c : {Case{3, 0, true}, Case{2, 0, false}, Case{40, 0, true}, Case{40, 1, false}, Case{3, 1, false}}) {
    ServerDays(c.open_day, c.merge_day);
    EXPECT_EQ(CombineServerSprintData::IsOpen(), c.open) << c.open_day << " " << c.merge_day;
    EXPECT_EQ(ViewManager::Instance->CanShowUi(ViewName::CombineServerSprintView), c.open);
  }
}

TEST_F(SprintTest, WithoutAnyScheduleTheSprintIsClosedAndAsksNothing) {
  AllSchedules({});
  // Requests sent before the day notice are not this test's concern, so the check is on growth and
  // not on an empty list.
  const std::size_t before = DataRequests().size();
  ServerDays(40, 0);
  EXPECT_FALSE(CombineServerSprintData::IsOpen());
  EXPECT_EQ(DataRequests().size(), before);
}

TEST_F(SprintTest, EachDayNoticeWhileOpenAsksForTheFifteenRecordsInOrder) {
  // One scheduled act is enough to open the sprint, and then all fifteen records are requested,
  // including those of acts with no schedule.
  AllSchedules({{33, Days(3, 4)}});
  const std::size_t before = DataRequests().size();
  ServerDays(3, 0);
  std::vector<int> ids = DataRequests();
  // Drops the requests made before the notice, leaving only those it caused.
  ids.erase(ids.begin(), ids.begin() + static_cast<long>(before));
  std::vector<int> expected;
  for (int id = 31; id <= 45; ++id) expected.push_back(id);
  EXPECT_EQ(ids, expected);
  for (const CSOperateActivityReq& r : h.Sent<CSOperateActivityReq>()) {
    if (r.act_id() == 45) {
      EXPECT_EQ(r.cmd_id(), 1);
    }
  }
}

TEST_F(SprintTest, EveryDayNoticeReLaysTheHudRowOfItsIconOpenOrClosed) {
  AllSchedules({{33, Days(3, 4)}});
  MainUiIconbar* bar = MainuiCtrl::Instance->GetView()->GetIconbar();
  ASSERT_TRUE(bar);
  const FunIconCfg* cfg = bar->GetIconCfgByViewName(ViewName::CombineServerSprintView);
  ASSERT_TRUE(cfg);
  for (int merge_day : {0, 1}) {
    ServerDays(3, merge_day);
    h.Step();
    // Reads how often the icon's HUD area has been laid out. An area that has no entry in the map
    // yet counts as 0.
    auto laid = [&] {
      auto it = bar->GetLayoutCounts().find(cfg->area);
      return it == bar->GetLayoutCounts().end() ? 0 : it->second;
    };
    // Taken after the extra step, so that layouts caused by the day notice itself are already
    // counted and the difference belongs to GetInfo alone. It must be exactly 1 with the sprint
    // open (merge day 0) and closed (merge day 1).
    const int before = laid();
    CombineServerSprintCtrl::Instance->GetInfo();
    h.Step();
    EXPECT_EQ(laid() - before, 1) << "merge day " << merge_day;
  }
}

TEST_F(SprintTest, RedDotsCountFetchableTiersAndTargetsButNeverShopsOrGiftSales) {
  AllSchedules({{31, Days(1, 9)}});
  // Of these three tiers only the second has state 1, so the act's dot is 1. The spend ladder
  // below has one fetched and one unreached tier and stays at 0.
  PushLadder(ID::COMBINE_SPRINT_CHARGE, {2, 1, 0}, 100);
  PushLadder(ID::COMBINE_SPRINT_COST, {2, 0}, 100);
  PushTarget(ID::COMBINE_SUANGDAO_SPRINT, 0, {1, 1, 1});
  PushTarget(ID::COMBINE_Wing_SPRINT2, 0, {2, 0});
  EXPECT_EQ(Dot(31), 1);
  EXPECT_EQ(Dot(32), 0);
  EXPECT_EQ(Dot(33), 1) << "three fetchable targets still count 1";
  EXPECT_EQ(Dot(45), 0);
  // Each of these acts gets two tiers in state 1, which would light a ladder's dot, yet theirs
  // must stay 0.
  for (int id = 38; id <= 43; ++id) {
    PushLadder(id, {1, 1}, 0);
    EXPECT_EQ(Dot(id), 0) << id;
  }
  // The group adds up its acts: 1 from act 31 and 1 from act 33.
  EXPECT_EQ(RemindManager::Instance->GetRemindGroup(RemindGroupName::CombineServerSprintView), 2);
  // An operated id without a sprint name does nothing.
  engine::logging::Capture cap;
  CombineServerSprintCtrl::Instance->DoRemindByActID(12);
  EXPECT_EQ(cap.ErrorsContaining(""), 0u);
}

TEST_F(SprintTest, GrowthValuesShowAsCircleAndLevelForTheFirstKindOnly) {
  // The same value 37 reads as circle 4, level 7 for kind 1, while kind 3 prints the number
  // unchanged with its own unit.
  EXPECT_EQ(CombineServerSprintData::GetGiftName(1, 37), "4转7级");
  EXPECT_EQ(CombineServerSprintData::GetGiftName(3, 37), "37阶");
}

class SprintWindowTest : public SprintTest {
 protected:
  void SetUp() override {
    SprintTest::SetUp();
    // Comes after the base set-up, which has to build the client before its windows can be opened
    // up.
    test_support::OpenEveryWindow();
  }
  CombineServerSprintView* View() { return CombineServerSprintCtrl::Instance->GetView(); }
  // ASSERT_TRUE in a void helper leaves only the helper, so a window that fails to open is
  // reported while the calling test runs on. The two steps let the window finish loading before it
  // is read.
  void Open() {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::CombineServerSprintView));
    h.Step(2);
  }
  // Ids in the order in which the buttons are listed, which the tests compare as well as the
  // membership.
  std::vector<int> ButtonIds() {
    std::vector<int> ids;
    for (const SprintBtnRecord& r : View()->GetBtnData()) ids.push_back(r.id);
    return ids;
  }
  // A schedule with two value bands, 0 to 49 and 50 to 99, both without items. An initial value of
  // 10 falls in the first band and 120 in neither.
  static json Growth(int first, int last) {
    json row = Days(first, last);
    row["Awards"] = json::array(
        {json{{"cond", {0, 49}}, {"Items", json::array()}}, json{{"cond", {50, 99}}, {"Items", json::array()}}});
    return row;
  }
};

TEST_F(SprintWindowTest, TheButtonsAreTheFixedThreeGrowthSprintsWithARecordAndABandAndGiftSalesInTheirDays) {
  AllSchedules({{31, Days(1, 9)},
                {32, Days(1, 9)},
                {38, Days(1, 9)},
                {33, Growth(3, 4)},
                {34, Growth(3, 4)},
                {35, Growth(5, 6)},
                {39, Days(3, 3)},
                {40, Days(4, 5)}});
  ServerDays(3, 0);
  PushTarget(ID::COMBINE_BAOSHI_SPRINT, 120, {0});  // outside every band
  Open();
  EXPECT_EQ(ButtonIds(), (std::vector<int>{31, 32, 38, 39})) << "no growth record yet";
  // The value fits a band, so act 33 now qualifies, but state 0 leaves its red dot unchanged and
  // nothing rebuilds the list.
  PushTarget(ID::COMBINE_SUANGDAO_SPRINT, 10, {0});
  EXPECT_EQ(ButtonIds(), (std::vector<int>{31, 32, 38, 39})) << "listed at the next rebuild";
  // State 1 raises the dot from 0 to 1, and that change triggers the rebuild. Act 33 lands after
  // the three fixed buttons and before the gift sale.
  PushTarget(ID::COMBINE_SUANGDAO_SPRINT, 10, {1});
  EXPECT_EQ(ButtonIds(), (std::vector<int>{31, 32, 38, 33, 39})) << "rebuilt on the red-dot change";
  EXPECT_EQ(View()->GetBtnData()[3].name, "转生冲刺");
  EXPECT_EQ(View()->GetBtnData()[3].idIndex, 1);
  EXPECT_EQ(View()->GetBtnData()[4].name, "转生特惠");
  EXPECT_EQ(View()->GetBtnData()[4].page, 5);

  // A rebuild keeps the page; a day notice selects button 1.
  View()->GetBtnList()->SelectIndex(4);
  h.Step(2);
  // Button 4 is act 33 here. The show index is the page number and not the button's position: the
  // help test below selects button 4 and gets page 5.
  EXPECT_EQ(View()->GetShowIndex(), 4);
  // State 2 clears the dot and so forces another rebuild, which must not move the player off the
  // page.
  PushTarget(ID::COMBINE_SUANGDAO_SPRINT, 10, {2});
  EXPECT_EQ(View()->GetShowIndex(), 4);
  // On day 4 the sale of act 39 (day 3 only) ends and that of act 40 (days 4 to 5) begins. Act 33
  // is still within its days, and act 35 starts on day 5.
  ServerDays(4, 0);
  h.Step(2);
  EXPECT_EQ(View()->GetShowIndex(), 1);
  EXPECT_EQ(ButtonIds(), (std::vector<int>{31, 32, 38, 33, 40}));
}

TEST_F(SprintWindowTest, AButtonShowsItsSprintsRedDotAndTheSelectionColours) {
  AllSchedules({{31, Days(1, 9)}, {32, Days(1, 9)}});
  ServerDays(3, 0);
  Open();
  PushLadder(ID::COMBINE_SPRINT_COST, {1}, 100);
  // List items count from 1. The cell is looked up on each call, so a rebuild between two checks
  // cannot leave a stale pointer behind.
  auto cell = [&](int i) { return View()->GetBtnList()->GetItemAt(i); };
  auto dot = [&](int i) {
    engine::Node* n = cell(i) ? cell(i)->FindDescendantByName("tipsPic") : nullptr;
    return n && n->IsVisible();
  };
  EXPECT_FALSE(dot(1));
  EXPECT_TRUE(dot(2)) << "the spend ladder has a tier to fetch";
  EXPECT_FALSE(dot(3));
  // A missing cell or label gives the default colour, which differs from both expected ones and so
  // fails the check instead of crashing.
  auto colour = [&](int i) {
    auto* t = cell(i) ? dynamic_cast<engine::Text*>(cell(i)->FindDescendantByName("eqName")) : nullptr;
    return t ? t->GetTextColor() : engine::Color3B{};
  };
  EXPECT_EQ(colour(1), (engine::Color3B{0xff, 0xe3, 0x8c})) << "selected";
  EXPECT_EQ(colour(2), (engine::Color3B{0x87, 0x7a, 0x69}));
  PushLadder(ID::COMBINE_SPRINT_COST, {2}, 100);
  EXPECT_FALSE(dot(2)) << "fetched: the dot goes with the next rebuild";
}

TEST_F(SprintWindowTest, TheRechargeLadderListsTiersInFetchOrderAndFetchesOne) {
  AllSchedules({{31, json{{"openday", {1, 9}},
                          {"Recharge",
                           {{"Gold", {100, 200, 300, 400}},
                            {"Rewards", json::array({json::array({json{{"type", 0}, {"id", 2001}, {"count", 1}}}),
                                                     json::array(), json::array(), json::array()})}}}}},
                {32, Days(1, 9)}});
  ServerDays(3, 0);
  Open();
  // Tiers 2 and 4 can be fetched, 3 is not reached and 1 is already fetched. The list shows them
  // in that order, by index within each group: 2, 4, 3, 1.
  PushLadder(ID::COMBINE_SPRINT_CHARGE, {2, 1, 0, 1}, 0);
  auto* page = dynamic_cast<CombineServerSprintPage1*>(View()->GetPage(1));
  ASSERT_TRUE(page && page->GetList());
  std::vector<int> tiers;
  for (int i = 1; i <= page->GetList()->GetCount(); ++i)
    tiers.push_back(page->GetList()->GetItemAt(i)->GetDataAs<SprintTierRow>()->index);
  EXPECT_EQ(tiers, (std::vector<int>{2, 4, 3, 1}));
  auto* header = View()->GetNode<engine::Text>("page1_myCharge");
  ASSERT_TRUE(header);
  EXPECT_EQ(header->GetString(), "已充值：0钻石");
  BaseRender* first = page->GetList()->GetItemAt(1);
  ASSERT_TRUE(h.Click(first->FindDescendantByName("btn_get")));
  // Copied out, so the checks do not depend on the list of sent messages afterwards.
  const CSOperateActivityReq sent = h.Sent<CSOperateActivityReq>().back();
  EXPECT_EQ(sent.handle_type(), OPERATE_ACT_OPERATE_TYPE::ACT_HANDLE);
  EXPECT_EQ(sent.cmd_id(), 2);
  EXPECT_EQ(sent.act_id(), ID::COMBINE_SPRINT_CHARGE);
  // The request carries the tier's own index, 2, and not its row in the sorted list, which is 1.
  EXPECT_EQ(sent.award_index(), 2);
  EXPECT_EQ(sent.oper_type(), 1);
  EXPECT_FALSE(page->GetList()->GetItemAt(3)->FindDescendantByName("btn_get")->IsVisible()) << "tier 3 not reached";
  // The server's answer to the fetch moves the tier among the fetched ones.
  SCIssueOperateActivity result;
  result.set_handle_type(OPERATE_ACT_OPERATE_TYPE::ACT_HANDLE);
  result.mutable_act_op_result_list()->set_act_id(ID::COMBINE_SPRINT_CHARGE);
  result.mutable_act_op_result_list()->set_idx(2);
  result.mutable_act_op_result_list()->set_state(2);
  Push(result);
  tiers.clear();
  for (int i = 1; i <= page->GetList()->GetCount(); ++i)
    tiers.push_back(page->GetList()->GetItemAt(i)->GetDataAs<SprintTierRow>()->index);
  // With tier 2 now in state 2, tier 4 leads, tier 3 follows, and the fetched tiers 1 and 2 close
  // the list. Row 4 is therefore tier 2, whose button must be gone.
  EXPECT_EQ(tiers, (std::vector<int>{4, 3, 1, 2}));
  EXPECT_FALSE(page->GetList()->GetItemAt(4)->FindDescendantByName("btn_get")->IsVisible());
}

TEST_F(SprintWindowTest, EachLadderGoButtonClosesTheSprintAndOpensItsShop) {
  AllSchedules({{31, Days(1, 9)}, {32, Days(1, 9)}});
  ServerDays(3, 0);
  const struct {
    int button;
    const char* node;
    std::string_view window;
  } cases[] = {{1, "page1_goBtn", ViewName::ChargePlatForm}, {2, "page2_goBtn", ViewName::Shop}};
  // The shop's controller is not part of this client: a plain window stands in under its name.
  ViewPtr<XuiBaseView> shop;
  // Made only if nothing is registered under the name. `shop` owns the window and keeps it alive
  // through both rounds.
  if (!ViewManager::Instance->GetView(ViewName::Shop)) shop = MakeView<XuiBaseView>(ViewName::Shop);
  for (const auto& c : cases) {
    // Opened anew in each round, because the click in the previous one closed the sprint.
    Open();
    View()->GetBtnList()->SelectIndex(c.button);
    h.Step(2);
    ASSERT_TRUE(h.Click(View()->GetNode(c.node))) << c.node;
    h.Step(2);
    EXPECT_FALSE(View()->IsOpen()) << c.node;
    XuiBaseView* target = ViewManager::Instance->GetView(c.window);
    ASSERT_TRUE(target) << c.node;
    EXPECT_TRUE(target->IsOpen()) << c.node;
    // Closed before the next round, so that each case starts without another window in front.
    target->Close();
    h.Step(2);
  }
}

TEST_F(SprintWindowTest, TheSpendLadderNamesTheTotalAndWhatIsStillNeeded) {
  AllSchedules({{31, Days(1, 9)},
                {32, json{{"openday", {1, 9}},
                          {"Consume", {{"Gold", {500, 300}}, {"Rewards", {json::array(), json::array()}}}}}}});
  ServerDays(3, 0);
  Open();
  // With 350 spent, the 500 tier lacks 500 - 350 = 150, and the 300 tier is already passed, so its
  // text is empty.
  PushLadder(ID::COMBINE_SPRINT_COST, {1, 2}, 350);
  // Counted after opening, so that exactly one more request can be put down to selecting the
  // button.
  const std::size_t asked = DataRequests().size();
  View()->GetBtnList()->SelectIndex(2);
  h.Step(2);
  ASSERT_EQ(DataRequests().size(), asked + 1);
  EXPECT_EQ(DataRequests().back(), ID::COMBINE_SPRINT_COST) << "selecting the button asks for its record";
  auto* page = dynamic_cast<CombineServerSprintPage2*>(View()->GetPage(2));
  ASSERT_TRUE(page && page->GetList());
  // A missing label reads as "?", which cannot be mistaken for the empty text expected of a tier
  // already passed.
  auto text = [&](int i, const char* n) {
    auto* t = dynamic_cast<engine::Text*>(page->GetList()->GetItemAt(i)->FindDescendantByName(n));
    return t ? t->GetString() : std::string("?");
  };
  EXPECT_EQ(text(1, "text_need"), "累计消费500钻石");
  EXPECT_EQ(text(1, "text_cha"), "还需要150钻石");
  EXPECT_EQ(text(2, "text_cha"), "") << "300 already spent past";
  ASSERT_TRUE(h.Click(page->GetList()->GetItemAt(1)->FindDescendantByName("btn_get")));
  const CSOperateActivityReq sent = h.Sent<CSOperateActivityReq>().back();
  EXPECT_EQ(sent.cmd_id(), 2);
  EXPECT_EQ(sent.act_id(), ID::COMBINE_SPRINT_COST);
  EXPECT_EQ(sent.award_index(), 1);
  EXPECT_EQ(sent.oper_type(), 1);
}

TEST_F(SprintWindowTest, TheHelpShowsTheRulesAndCloseReturnsToTheFirstButton) {
  AllSchedules({{31, Days(1, 9)}, {40, Days(1, 9)}});
  ServerDays(3, 0);
  Open();
  // Acts 32 and 38 have no schedule here but are listed all the same with act 31 as the fixed
  // three, which makes act 40 the fourth button. Its gift sale is shown on page 5.
  View()->GetBtnList()->SelectIndex(4);
  h.Step(2);
  EXPECT_EQ(View()->GetShowIndex(), 5);
  auto* gifts = dynamic_cast<CombineServerSprintPage5*>(View()->GetPage(5));
  ASSERT_TRUE(gifts && gifts->GetSprintData());
  EXPECT_EQ(gifts->GetSprintData()->id, 40);
  ASSERT_TRUE(h.Click(View()->GetNode("helpBtn")));
  ASSERT_TRUE(DescTip::Instance);
  EXPECT_EQ(DescTip::Instance->GetTitle(), "冲刺说明");
  DescTip::Instance->Close();
  View()->Close();
  h.Step();
  Open();
  // The page chosen before closing is not kept: the window was left on page 5 and opens again on
  // page 1.
  EXPECT_EQ(View()->GetShowIndex(), 1);
}

}  // namespace
