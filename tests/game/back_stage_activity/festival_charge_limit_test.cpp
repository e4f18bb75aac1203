// The festival continuous add-up charge (day plan and add-up plan on two tabs) and the festival
// limit buy's VIP-graded limits, as the labour-day window hosts them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "back_stage_fixture.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_festival_charge_pages.h"
#include "game/back_stage_activity/back_stage_festival_view.h"
#include "game/back_stage_activity/back_stage_reward_cells.h"
#include "game/back_stage_activity/festival_sets/back_stage_set_window.h"
#include "game/back_stage_activity/kinds/festival_charge_kind.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "game/role/role_data.h"
#include "support/message_extremes.h"
#include "support/scoped_named_table.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;

// One award inside an outer brace pair, so each use is a complete award list for one tier. The
// number of times it is joined into a configuration therefore sets the number of tiers there: four
// in Rewards2 and two in Rewards1 below.
const std::string kA = "{{type = 0, id = 1001, count = 1}}";
// Day plan: 100 diamonds a day, tiers needing 1, 2, 3 days and a fourth without a count;
// add-up plan: 300 and 600 diamonds.
const std::string kChargeCfg =
    "{act_name = 'c', end_time = 4102444800, config = {Rewards2 = {{Gold = 100, Days = {1, "
    "2, 3}, Awards = {" +
    kA + ", " + kA + ", " + kA + ", " + kA + "}}}, Rewards1 = {" + kA + ", " + kA + "}, Gold = {300, 600}}}";

// Builds the server's record for the act. Each entry of days pairs a day number with one state per
// tier, by position, and entries keep the order given here, which matters when two of them name
// the same tier. In the states, 0 is not reached, 1 is claimable and 2 is claimed. The command id
// equals the 6 that OpenCharge opens the act with.
BsActData Charge(std::int64_t today, std::int64_t total, std::vector<std::pair<int, std::vector<int>>> days,
                 std::vector<int> addup) {
  BsActData d;
  d.set_act_id(ID::FESTIVAL_CHARGE);
  d.set_cmd_id(6);
  BsFestivalChargeData* c = d.mutable_festival_charge();
  c->set_money1(today);
  c->set_money2(total);
  for (const auto& [day, states] : days) {
    BsFestivalChargeDay* e = c->add_day_plan();
    e->set_day(day);
    for (int s : states) e->add_state_t(s);
  }
  for (int s : addup) c->add_addup_state_t(s);
  return d;
}

// Builds the answer to a claim: idx1 picks the plan, idx2 is the tier counted from 1, and state is
// the tier's new state.
BsActResult ChargeResult(int idx1, int idx2, int state) {
  BsActResult r;
  r.set_act_id(ID::FESTIVAL_CHARGE);
  r.mutable_festival_charge()->mutable_info()->set_idx1(idx1);
  r.mutable_festival_charge()->mutable_info()->set_idx2(idx2);
  r.mutable_festival_charge()->mutable_info()->set_state(state);
  return r;
}

std::string TextOf(const engine::Node& row, std::string_view name) {
  auto* t = dynamic_cast<engine::Text*>(row.FindDescendantByName(name));
  return t ? t->GetString() : "<none>";
}
// A node that is absent counts as not shown, the same as a hidden one.
bool Shown(const engine::Node& row, std::string_view name) {
  const engine::Node* n = row.FindDescendantByName(name);
  return n && n->IsVisible();
}

// Fixture for both acts. A test opens the acts, hands in their configuration, then pushes server
// data or results and reads either the model through data->Kind or the page inside the window. The
// pages are fetched by cast, so a test asserts the pointer before using it.
class FestivalChargeLimitTest : public BackStageTest {
 protected:
  void SetUp() override {
    BackStageTest::SetUp();
    // Ten diamonds to the yuan. The add-up plan's texts give the missing amount in yuan, so they
    // depend on this rate.
    rate_.Set(std::make_shared<const nlohmann::json>(10));
  }
  BackStageLaberFestivalActView* Laber() { return ctrl->GetLaberView(); }
  // Stops after the configuration: no server data has arrived yet, so a test sees the plans as the
  // configuration alone builds them until it calls Data.
  void OpenCharge() {
    OpenActs({{ID::FESTIVAL_CHARGE, 6}, {ID::LABER_DAILY_SIGNUP, 4}});
    Config(ID::FESTIVAL_CHARGE, 6, kChargeCfg);
  }
  // VIP 5; bag 1 bought twice (its grade's limit), bag 2 not yet.
  BackStageFestivalDiscountLimitBuyPage* OpenBags();
  // Opens the window on the charge act and steps six frames before asking for the page. The result
  // is null if the page under that act id has another type.
  BackStageActFestivalNewContiAddupChargePage* ChargePage() {
    Laber()->Open(ID::FESTIVAL_CHARGE);
    h.Step(6);
    return dynamic_cast<BackStageActFestivalNewContiAddupChargePage*>(Laber()->GetPage(ID::FESTIVAL_CHARGE));
  }
  // Reads the rows from top to bottom and returns each one's idx, its tier's place in the
  // configuration. Comparing this with 1, 2, 3 shows how the list was sorted. List positions count
  // from 1.
  static std::vector<int> Order(const ListView& l) {
    std::vector<int> out;
    for (int i = 1; i <= l.GetCount(); ++i) out.push_back(l.GetItemAt(i)->GetDataAs<BsFestivalContiDay>()->idx);
    return out;
  }
  // SetUp fills this table for each test; one test empties it to see the page without a rate.
  ScopedNamedTable rate_{"GameMoneyExchangeRate"};
};

// Follows the state through its whole life: built from the configuration, filled by server data,
// changed by single results, kept when the act closes and rebuilt when it opens again.
TEST_F(FestivalChargeLimitTest, TheConfigurationBuildsBothPlansAndTheServerFillsThemTierByTier) {
  OpenCharge();
  const auto& st = data->Kind<BsFestivalChargeKind>().GetFestivalNewContinousAddupChargeData();
  ASSERT_TRUE(st);
  // The plan counts its awards and not its day counts: Awards has four entries while Days has
  // three.
  EXPECT_EQ(st->plan_num, 4);
  EXPECT_EQ(st->money, 0);
  ASSERT_EQ(st->awards_info.size(), 4u);
  std::vector<int> conds;
  for (const BsFestivalContiDay& r : st->awards_info) {
    conds.push_back(r.day_cond);
    EXPECT_EQ(r.gold, 100);
    EXPECT_EQ(r.total_day, 4);
    // The fallback of -1 keeps a day that is not set apart from a day that is 0.
    EXPECT_EQ(r.day.value_or(-1), 0);
    // The rank orders the list with the highest first: 2 for claimable, 1 for not reached, 0 for
    // claimed. Before any data every tier is not reached.
    EXPECT_EQ(r.client_rank, 1);
  }
  EXPECT_EQ(conds, (std::vector<int>{1, 2, 3, 1}));  // the fourth tier has no count: 1
  const auto& addup = data->Kind<BsFestivalChargeKind>().GetFestivalNewContinousAddupChargeRows();
  ASSERT_EQ(addup.size(), 2u);
  EXPECT_EQ(addup[1].gold, 600);
  EXPECT_EQ(addup[1].plan, 0);
  EXPECT_EQ(data->Kind<BsFestivalChargeKind>().GetFestivalNewContiAddupAllPlanRemindNum(), (std::array<int, 2>{0, 0}));

  // A later day entry overwrites an earlier one; states past the rows are dropped.
  Data(Charge(40, 350, {{1, {1, 1, 1, 1, 1, 1}}, {2, {2, 1}}}, {1, 0, 1}));
  // The first amount is today's charge and the second the total. The day plan works with the
  // first, the add-up plan with the second.
  EXPECT_EQ(st->money, 40);
  EXPECT_EQ(st->money2, 350);
  EXPECT_EQ(st->awards_info[0].state, 2);
  EXPECT_EQ(st->awards_info[0].client_rank, 0);
  EXPECT_EQ(st->awards_info[0].day.value_or(-1), 2);
  // Day 2 carries states for tiers 1 and 2 only, so tier 3 keeps day 1 and state 1 from the first
  // entry. That entry's fifth and sixth states have no tier to go to.
  EXPECT_EQ(st->awards_info[2].day.value_or(-1), 1);  // only the first entry named tier 3
  EXPECT_EQ(st->awards_info[2].client_rank, 2);
  EXPECT_EQ(addup[0].state, 1);
  EXPECT_EQ(addup[1].state, 0);

  // Results: idx1 above 0 the day plan, else the add-up plan; an unknown tier changes nothing.
  struct Case {
    // The first three fields go into the result message; the last two say where its state must
    // land.
    int idx1, idx2, state;
    int plan_row;  // 1 day plan, 0 add-up; the row expected to change (0: none)
    int row;
  };
  // The first three cases hit day tier 3, add-up tier 1 and, with a negative idx1, add-up tier 2.
  // The others miss: 5 is past the four day tiers, 0 lies before the first add-up tier and 3 is
  // past the two add-up tiers.
  for (const Case& c : {Case{1, 3, 2, 1, 3}, Case{0, 1, 2, 0, 1}, Case{-1, 2, 1, 0, 2}, Case{1, 5, 2, 1, 0},
                        Case{0, 0, 2, 0, 0}, Case{0, 3, 2, 0, 0}}) {
    // These are copies on purpose. The names st and addup refer to the live model, so without
    // copies the comparison below would set the changed state against itself.
    const std::vector<BsFestivalContiDay> days_before = st->awards_info, addup_before = addup;
    Result(ChargeResult(c.idx1, c.idx2, c.state));
    // Both plans are compared in full for each case, so a state written to the right tier number
    // of the wrong plan is noticed as well.
    for (std::size_t i = 0; i < days_before.size(); ++i)
      EXPECT_EQ(st->awards_info[i].state,
                c.plan_row == 1 && c.row == static_cast<int>(i + 1) ? c.state : days_before[i].state)
          << c.idx1 << "/" << c.idx2;
    for (std::size_t i = 0; i < addup_before.size(); ++i)
      EXPECT_EQ(addup[i].state, c.plan_row == 0 && c.row == static_cast<int>(i + 1) ? c.state : addup_before[i].state)
          << c.idx1 << "/" << c.idx2;
  }
  EXPECT_EQ(st->awards_info[1].day.value_or(-1), 2);  // a result leaves the days alone
  EXPECT_EQ(st->money, 40);

  // The act closing keeps the state; opening again rebuilds it from the new configuration.
  Entry(OT::DEL_ACT, ID::FESTIVAL_CHARGE, 6);
  ASSERT_TRUE(data->Kind<BsFestivalChargeKind>().GetFestivalNewContinousAddupChargeData());
  EXPECT_EQ(data->Kind<BsFestivalChargeKind>().GetFestivalNewContinousAddupChargeData()->money, 40);
  // The act returns under another command id and with a smaller configuration of one tier in each
  // plan, so figures left from the first opening would show up in the counts and amounts below.
  OpenActs({{ID::FESTIVAL_CHARGE, 7}});
  Config(ID::FESTIVAL_CHARGE, 7,
         "{act_name = 'c', end_time = 4102444800, config = {Rewards2 = {{Gold = 50, Awards = {" + kA +
             "}}}, Rewards1 = {" + kA + "}, Gold = {70}}}");
  ASSERT_TRUE(data->Kind<BsFestivalChargeKind>().GetFestivalNewContinousAddupChargeData());
  EXPECT_EQ(data->Kind<BsFestivalChargeKind>().GetFestivalNewContinousAddupChargeData()->plan_num, 1);
  EXPECT_EQ(data->Kind<BsFestivalChargeKind>().GetFestivalNewContinousAddupChargeData()->money, 0);
  EXPECT_EQ(data->Kind<BsFestivalChargeKind>().GetFestivalNewContinousAddupChargeData()->awards_info[0].gold, 50);
  EXPECT_EQ(data->Kind<BsFestivalChargeKind>().GetFestivalNewContinousAddupChargeRows().size(), 1u);
}

// Checks the reminder at three levels for each set of data: the act's single answer, one flag per
// plan, and the dots on the open page's two tabs.
TEST_F(FestivalChargeLimitTest, TheDotsNeedTheDaysAndEveryEvaluationTellsTheOpenPage) {
  OpenCharge();
  auto* page = ChargePage();
  ASSERT_TRUE(page && page->GetTabbar() && page->GetList(1) && page->GetList(2));
  int told = 0;
  // The lambda refers to told, which is declared first and so outlives this binding.
  ScopedBinding b(GlobalEventSystem::Bind(OperateActivityEventType::NewContinousSubRemind, [&told] { ++told; }));
  struct Case {
    std::vector<std::pair<int, std::vector<int>>> days;
    std::vector<int> addup;
    // Flag 0 belongs to the day plan and flag 1 to the add-up plan. They are flags and not counts:
    // the last case has two claimable add-up tiers and still expects 1.
    std::array<int, 2> flags;
  };
  // Tier 3 claimable with 2 of its 3 days shows its button but lights nothing.
  for (const Case& c : {Case{{{2, {2, 2, 1, 0}}}, {0, 0}, {0, 0}}, Case{{{3, {2, 2, 1, 0}}}, {0, 0}, {1, 0}},
                        Case{{{0, {0, 0, 0, 0}}}, {2, 1}, {0, 1}}, Case{{{9, {1, 0, 0, 0}}}, {1, 1}, {1, 1}}}) {
    Data(Charge(0, 0, c.days, c.addup));
    // Reset after the data went in, so that only the evaluation on the next line is counted.
    told = 0;
    EXPECT_EQ(data->Kind<BsFestivalChargeKind>().IsFestivalNewContinousAddupCharNeedRemind(),
              c.flags[0] + c.flags[1] > 0);
    EXPECT_EQ(told, 1);  // the false answer too
    EXPECT_EQ(data->Kind<BsFestivalChargeKind>().GetFestivalNewContiAddupAllPlanRemindNum(), c.flags);
    // Tabs count from 1 and flags from 0, hence the shift by one.
    for (int t = 1; t <= 2; ++t)
      EXPECT_EQ(page->GetTabbar()->GetToggle(t)->GetRemind(), c.flags[static_cast<std::size_t>(t - 1)] > 0) << t;
  }
  Data(Charge(0, 0, {{2, {2, 2, 1, 0}}}, {0, 0}));
  // Tier 3 has state 1 and so sorts to the top, although its day count is not met. The row goes by
  // the state alone; the reminder also asks for the days.
  auto* row = dynamic_cast<BsContiDayRow*>(page->GetList(1)->GetItemAt(1));
  ASSERT_TRUE(row);
  EXPECT_EQ(row->GetDataAs<BsFestivalContiDay>()->idx, 3);
  EXPECT_TRUE(Shown(*row, "btn_get_reward"));
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BackStageActFestivalNewConiAddupCharge), 0);
}

// Takes one set of figures through both lists: order, missing amounts, claim requests and finally
// the way out to the recharge window.
TEST_F(FestivalChargeLimitTest, ThePageListsClaimableFirstShowsWhatIsMissingAndClaimsEachPlan) {
  OpenCharge();
  auto* page = ChargePage();
  ASSERT_TRUE(page && page->GetList(1) && page->GetList(2));
  EXPECT_TRUE(page->GetList(1)->GetView()->IsVisible());
  EXPECT_FALSE(page->GetList(2)->GetView()->IsVisible());
  // Two days reached, 40 of today's 100 diamonds; tier 1 claimed, 2 claimable, 3 and 4 not reached.
  Data(Charge(40, 599, {{2, {2, 1, 0, 0}}}, {2, 0}));
  h.Step();
  ListView& days = *page->GetList(1);
  // States 2, 1, 0, 0 put tier 2 first as claimable and tier 1 last as claimed. Tiers 3 and 4 have
  // equal rank and keep their configured order.
  EXPECT_EQ(Order(days), (std::vector<int>{2, 3, 4, 1}));
  // Only tier 3 (3 days) is one day away: it tells today's missing diamonds.
  for (int i = 1; i <= days.GetCount(); ++i) {
    const BaseRender& r = *days.GetItemAt(i);
    const int idx = r.GetDataAs<BsFestivalContiDay>()->idx;
    // Tier 3 needs 3 days and 2 are reached, so the text gives 100 - 40 = 60. Tier 4 needs a
    // single day, which is already behind, so it has no text even though its state is 0.
    EXPECT_EQ(TextOf(r, "txt_need_name1"), idx == 3 ? "今日还差60元宝" : "") << idx;
    EXPECT_EQ(Shown(r, "btn_get_reward"), idx == 2) << idx;
  }
  // Takes the requests sent so far off the record, so that the later reading starts with the
  // claims.
  Requests();
  dynamic_cast<BsContiDayRow*>(days.GetItemAt(1))->OnClaim();
  page->SelectTab(2);
  h.Step();
  EXPECT_FALSE(page->GetList(1)->GetView()->IsVisible());
  EXPECT_TRUE(page->GetList(2)->GetView()->IsVisible());
  ListView& addup = *page->GetList(2);
  EXPECT_EQ(Order(addup), (std::vector<int>{2, 1}));
  // One diamond short of 600 is 1 yuan; the claimed tier shows the claimed stamp.
  EXPECT_EQ(TextOf(*addup.GetItemAt(1), "txt_need_name1"), "还差1元可领取");
  EXPECT_EQ(TextOf(*addup.GetItemAt(2), "txt_need_name1"), "");
  // The total stays at 599, below the 600 of tier 2, yet the tier can be claimed now: the server's
  // state decides, not the amount.
  Data(Charge(40, 599, {{2, {2, 1, 0, 0}}}, {2, 1}));
  h.Step();
  dynamic_cast<BsContiDayRow*>(addup.GetItemAt(1))->OnClaim();
  std::vector<CSBackStageActivityReq> sent = Requests();
  // Pairs of tier and plan, with 1 for the day plan and 0 for the add-up plan. Both claims come
  // from the first row of their list and still carry 2, so the tier's own index is sent and not
  // the row's position.
  std::vector<std::pair<int, int>> claims;
  for (const CSBackStageActivityReq& r : sent)
    if (r.handle_type() == OT::ACT_HANDLE && r.act_id() == ID::FESTIVAL_CHARGE)
      claims.emplace_back(r.award_index(), r.oper_type());
  EXPECT_EQ(claims, (std::vector<std::pair<int, int>>{{2, 1}, {2, 0}}));
  // Without an exchange rate the missing yuan are unknown: no text, never "0".
  rate_.Set(nullptr);
  // The same figures go in again so that the rows are filled once more, this time without a rate.
  Data(Charge(40, 599, {{2, {2, 1, 0, 0}}}, {2, 0}));
  h.Step();
  EXPECT_EQ(TextOf(*page->GetList(2)->GetItemAt(1), "txt_need_name1"), "");
  // The recharge button closes the window and opens the recharge window.
  ASSERT_TRUE(h.Click("btn_conti_addup_c_go_charge_new_festival"));
  h.Step(2);
  EXPECT_FALSE(Laber()->IsOpen());
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::ChargePlatForm));
}

TEST_F(FestivalChargeLimitTest, ThePagesTabsSwitchThePlansAndItsRechargeButtonLeavesForTheRecharge) {
  OpenCharge();
  auto* page = ChargePage();
  ASSERT_TRUE(page && page->GetTabbar() && page->GetList(1) && page->GetList(2));
  Data(Charge(40, 599, {{2, {2, 1, 0, 0}}}, {2, 0}));
  h.Step();
  // Tab 2 comes first because the page opens on tab 1; in this order each click really changes the
  // tab.
  for (const int tab : {2, 1}) {
    ASSERT_TRUE(h.Click(page->GetTabbar()->GetToggleByIndex(tab))) << tab;
    h.Step();
    EXPECT_EQ(page->GetSelectTab(), tab);
    EXPECT_EQ(page->GetList(1)->GetView()->IsVisible(), tab == 1) << tab;
    EXPECT_EQ(page->GetList(2)->GetView()->IsVisible(), tab == 2) << tab;
  }
  ASSERT_TRUE(h.Click("btn_conti_addup_c_go_charge_new_festival"));
  h.Step(2);
  EXPECT_FALSE(Laber()->IsOpen());
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::ChargePlatForm));
}

// ---- Limit buy ----

BsFestivalGiftBag Bag(std::vector<BsVipBuyBand> bands, int bought) {
  BsFestivalGiftBag b;
  b.idx = 2;
  b.limitNum = std::move(bands);
  // Despite its name this field holds the number of purchases made. What is left is the limit
  // minus this value.
  b.rest_cnt = bought;
  return b;
}

TEST(FestivalGiftBagFigures, TheLimitFollowsTheFirstBucketHoldingTheGrade) {
  // Each band is lowest grade, highest grade and number of purchases, with both ends included.
  const std::vector<BsVipBuyBand> bands{{0, 3, 1}, {4, 6, 2}, {7, 10, 5}};
  struct Case {
    std::int64_t vip;
    int bought;
    int limit, left;
    bool higher;
  };
  // Grade 5 falls in 4 to 6, so 2 - 2 leaves 0 while the band from 7 is still ahead. Grade 10 with
  // 7 bought of 5 leaves 0, not -2. Grades 11 and -1 lie in no band and get a limit of 1; only for
  // -1 is there a higher band to reach.
  for (const Case& c :
       {Case{5, 2, 2, 0, true}, Case{0, 0, 1, 1, true}, Case{4, 1, 2, 1, true}, Case{10, 7, 5, 0, false},
        Case{11, 0, 1, 1, false}, Case{11, 3, 1, 0, false}, Case{-1, 0, 1, 1, true}}) {
    const FestivalGiftBagFigures f = FestivalGiftBagFiguresAt(Bag(bands, c.bought), c.vip);
    EXPECT_EQ(f.limit, c.limit) << c.vip;
    EXPECT_EQ(f.left, c.left) << c.vip;
    EXPECT_EQ(f.higher, c.higher) << c.vip;
  }
  // Overlapping buckets: the first in list order holds.
  EXPECT_EQ(FestivalGiftBagFiguresAt(Bag({{0, 9, 3}, {5, 6, 8}}, 0), 5).limit, 3);
  EXPECT_EQ(FestivalGiftBagFiguresAt(Bag({}, 0), 5).limit, 1);
}

// The first bag has a band above grade 5 and the second has one band for all grades from 0 to 10.
// The two therefore behave differently once they are bought out.
const std::string kBagsCfg =
    "{act_name = 'g', end_time = 4102444800, config = {itemList = {"
    "{needGoldNum = 60, preNeedGoldNum = 100, award = {{type = 0, id = 1001, count = 1}}, limitNum = {{cond = {0, 3}, "
    "num = 1}, {cond = {4, 6}, num = 2}, {cond = {7, 10}, num = 5}}},"
    "{needGoldNum = 80, preNeedGoldNum = 120, award = {{type = 0, id = 1001, count = 2}}, limitNum = {{cond = {0, 10}, "
    "num = 1}}}}}}";

BsActData Bags(std::vector<std::pair<int, int>> bought) {
  BsActData d;
  d.set_act_id(ID::FESTIVAL_LIMIT_BUY);
  d.set_cmd_id(5);
  for (const auto& [idx, n] : bought) {
    BsDiscountGood* g = d.mutable_discount_shop()->add_awar_info();
    g->set_idx(idx);
    g->set_rest_cnt(n);
  }
  return d;
}

// Grade 5 gives the first bag a limit of 2, and the data says 2 were bought, so the page opens on
// a bag with nothing left. The grade is set before the window opens.
BackStageFestivalDiscountLimitBuyPage* FestivalChargeLimitTest::OpenBags() {
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 5);
  OpenActs({{ID::FESTIVAL_LIMIT_BUY, 5}, {ID::LABER_DAILY_SIGNUP, 4}});
  Config(ID::FESTIVAL_LIMIT_BUY, 5, kBagsCfg);
  Data(Bags({{1, 2}, {2, 0}}));
  Laber()->Open(ID::FESTIVAL_LIMIT_BUY);
  h.Step(6);
  return dynamic_cast<BackStageFestivalDiscountLimitBuyPage*>(Laber()->GetPage(ID::FESTIVAL_LIMIT_BUY));
}

TEST_F(FestivalChargeLimitTest, TheLimitBuyShowsTheGradesLimitAndOffersTheHigherBucketsWhenNothingIsLeft) {
  auto* page = OpenBags();
  ASSERT_TRUE(page && page->GetGiftStrip() && page->GetPanel());
  auto text = [this](std::string_view n) {
    auto* t = Laber()->GetNode<engine::Text>(n);
    return t ? t->GetString() : std::string("<none>");
  };
  // A missing button gives false here, the same as a bright one.
  auto grey = [this] {
    auto* b = Laber()->GetNode<engine::Button>("btn_festival_giftbag");
    return b && !b->IsBright();
  };
  EXPECT_EQ(page->GetGiftStrip()->GetCurSelectIndex(), 1);
  // The text is left over limit: 2 allowed minus 2 bought, over 2.
  EXPECT_EQ(text("txt_festival_giftbag1"), "0/2");
  EXPECT_EQ(text("txt_festival_giftbag2"), "100");
  EXPECT_EQ(text("txt_festival_giftbag3"), "60");
  // The button stays bright with nothing left, because a higher grade would allow more and the
  // click has that to offer.
  EXPECT_FALSE(grey());
  Requests();
  page->OnClickBuy();
  EXPECT_TRUE(Requests().empty());
  ASSERT_TRUE(page->GetAlert());
  // The alert names the lowest grade of the next band, 7, and that band's limit of 5.
  EXPECT_EQ(page->GetAlert()->GetLableString(), "VIP7可购买5次");
  // The second bag: one left, the purchase goes out with its configuration position.
  page->GetGiftStrip()->SelectIndex(2);
  EXPECT_EQ(text("txt_festival_giftbag1"), "1/1");
  page->OnClickBuy();
  std::vector<CSBackStageActivityReq> sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].act_id(), ID::FESTIVAL_LIMIT_BUY);
  EXPECT_EQ(sent[0].award_index(), 2);
  EXPECT_EQ(sent[0].oper_type(), 1);
  // Bought out with no higher bucket: grey, and a click does nothing.
  BsActResult r;
  r.set_act_id(ID::FESTIVAL_LIMIT_BUY);
  r.mutable_idx_rest()->set_idx(2);
  // Again the number bought: one purchase against a limit of 1 leaves 0.
  r.mutable_idx_rest()->set_rest_cnt(1);
  Result(r);
  EXPECT_EQ(text("txt_festival_giftbag1"), "0/1");
  EXPECT_TRUE(grey());
  // The alert still holds the first bag's offer, so an unchanged text shows that the click on the
  // bought-out second bag wrote no new one.
  const std::string alert_before = page->GetAlert()->GetLableString();
  page->OnClickBuy();
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(page->GetAlert()->GetLableString(), alert_before);
  // New data: the strip keeps its bags, the figures wait for the next selection.
  Data(Bags({{1, 0}}));
  h.Step();
  EXPECT_EQ(page->GetGiftStrip()->GetCount(), 2);
  EXPECT_EQ(text("txt_festival_giftbag1"), "0/1");
  page->GetGiftStrip()->SelectIndex(1);
  EXPECT_EQ(text("txt_festival_giftbag1"), "2/2");
}

// Goes through the real buttons, where the test above calls the page's handler directly.
TEST_F(FestivalChargeLimitTest, ABoughtOutBagsButtonOffersTheHigherGradesAndItsOkLeavesForTheRecharge) {
  auto* page = OpenBags();
  ASSERT_TRUE(page);
  Requests();
  ASSERT_TRUE(h.Click("btn_festival_giftbag"));
  h.Step(2);
  ASSERT_TRUE(page->GetAlert() && page->GetAlert()->IsOpen());
  EXPECT_EQ(page->GetAlert()->GetLableString(), "VIP7可购买5次");
  ASSERT_TRUE(h.Click("btn_alert_ok"));
  h.Step(3);
  EXPECT_TRUE(Requests().empty());
  EXPECT_FALSE(Laber()->IsOpen());
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::ChargePlatForm));
}

TEST_F(FestivalChargeLimitTest, BothKindsTakeTheirRecordsAtEachExtremeWithTheirPagesShowing) {
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 5);
  OpenActs({{ID::FESTIVAL_CHARGE, 6}, {ID::FESTIVAL_LIMIT_BUY, 5}, {ID::LABER_DAILY_SIGNUP, 4}});
  Config(ID::FESTIVAL_CHARGE, 6, kChargeCfg);
  Config(ID::FESTIVAL_LIMIT_BUY, 5, kBagsCfg);
  // One act at a time, so each kind takes its records while its own page is the open one.
  for (int a : {ID::FESTIVAL_CHARGE, ID::FESTIVAL_LIMIT_BUY}) {
    Laber()->Open(a);
    h.Step(6);
    for (test_support::Extreme e : test_support::kExtremes) {
      SCOPED_TRACE(std::to_string(a) + " at " + std::string(test_support::ExtremeName(e)));
      BsActData d;
      BsActResult r;
      if (a == ID::FESTIVAL_CHARGE) {
        test_support::FillAtExtreme(*d.mutable_festival_charge(), e);
        test_support::FillAtExtreme(*r.mutable_festival_charge(), e);
      } else {
        test_support::FillAtExtreme(*d.mutable_discount_shop(), e);
        test_support::FillAtExtreme(*r.mutable_idx_rest(), e);
      }
      // The ids are set to real values, so only the inner record is extreme and the message still
      // names the open act.
      d.set_act_id(a);
      d.set_cmd_id(a == ID::FESTIVAL_CHARGE ? 6 : 5);
      r.set_act_id(a);
      r.set_cmd_id(d.cmd_id());
      Data(d);
      Result(r);
      h.Step(2);
      (void)data->Kind<BsFestivalChargeKind>().IsFestivalNewContinousAddupCharNeedRemind();
      // Just one of the two casts fits the current act; the other gives null and its block is
      // skipped.
      if (auto* page = dynamic_cast<BackStageActFestivalNewContiAddupChargePage*>(Laber()->GetPage(a))) {
        page->SelectTab(2);
        page->SelectTab(1);
      }
      if (auto* page = dynamic_cast<BackStageFestivalDiscountLimitBuyPage*>(Laber()->GetPage(a))) page->OnClickBuy();
      ASSERT_TRUE(ctrl->GetData());
    }
    Laber()->Close();
    h.Step(3);
  }
}

}  // namespace
