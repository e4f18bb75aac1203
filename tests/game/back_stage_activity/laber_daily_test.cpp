// The labour-day daily sign-up and daily active: make-up prices and marks, the one-key make-up,
// today's and tomorrow's goals, the chest chain addressed by configuration position, the packs
// and the chest's touch.
#include <gtest/gtest.h>

#include <string>

#include "back_stage_fixture.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_activity_view.h"
#include "game/back_stage_activity/festival_sets/back_stage_set_window.h"
#include "game/back_stage_activity/kinds/laber_active_kind.h"
#include "game/back_stage_activity/kinds/laber_signup_kind.h"
#include "game/back_stage_activity/laber_festival_acts/laber_daily_pages.h"
#include "game/common/alert.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;

// The outer braces make this a list holding one award, so it can stand directly after "award =" or
// "awards =". kActiveCfg is assembled from this string during static initialisation, in order of
// definition, so this constant has to stay above it.
const std::string kAward = "{{type = 0, id = 1001, count = 1}}";

// Builds one award row for each day, with cond equal to the day. With these prices the first day
// after the login count costs 20 and each later day 10 more: after 3 login days, day 4 costs 20
// and day 6 costs 20 + 2 * 10 = 40.
std::string SignupCfg(int days) {
  std::string awards;
  // The separator goes in front of every row but the first, so no trailing comma is left; with
  // days = 0 the result is an empty Awards list.
  for (int i = 1; i <= days; ++i)
    awards += (i > 1 ? ", " : "") + ("{cond = " + std::to_string(i) + ", awards = " + kAward + "}");
  return "{act_name = '签到', act_desc = '每天签到', end_time = 4102444800, config = {firstSignCostNum = 20, "
         "everySignCostAdd = 10, Awards = {" +
         awards + "}}}";
}

// states[i] becomes the state of day i + 1: 2 is fetched, 1 claimable, 0 neither. A vector shorter
// than the configured days sends no entry for the remaining ones, as {2, 2, 1} does for days 4 to
// 7. A flag of 1 means make-up is open, and cnt is the number of make-ups already done.
BsActData SignupData(int login_days, int flag, int cnt, std::vector<int> states) {
  BsActData d;
  d.set_act_id(ID::LABER_DAILY_SIGNUP);
  d.set_cmd_id(4);
  BsAddupLoginGiftData* s = d.mutable_addup_login_gift();
  s->set_login_days(login_days);
  s->set_makeup_flag(flag);
  s->set_makeup_cnt(cnt);
  for (std::size_t i = 0; i < states.size(); ++i) {
    BsPosState* p = s->add_state_t();
    p->set_pos(static_cast<int>(i + 1));
    p->set_state(states[i]);
  }
  return d;
}

// Two configured days of goals, three total goals and two packs.
const std::string kActiveCfg =
    "{act_name = '活跃', act_desc = '每日活跃', end_time = 4102444800, config = {"
    "awards = {{{name = '登录', needValue = 10, award = " +
    kAward + "}, {name = '击杀', needValue = 50, award = " + kAward +
    "}}, {{name = '明日', needValue = 20, award = " + kAward +
    "}}}, exAwards = {{name = 'a', needValue = 100, addValue = 5, award = " + kAward +
    "}, {name = 'b', needValue = 200, award = " + kAward +
    "}, {name = 'c', needValue = 300, addValue = 7, award = " + kAward +
    "}}, buyAwards = {{costMoney = 30, activity = 10, extra = 1}, {costMoney = 60, activity = 25}}}}";

// Positions on the wire start at 1, hence i + 1. An empty vector leaves the list empty, which is
// how a test sends a payload without states for that list.
void AddStates(google::protobuf::RepeatedPtrField<BsPosState>* list, std::vector<int> states) {
  for (std::size_t i = 0; i < states.size(); ++i) {
    BsPosState* p = list->Add();
    p->set_pos(static_cast<int>(i + 1));
    p->set_state(states[i]);
  }
}

// The values 40 and 250 are fixed and the states are passed separately; nothing here derives one
// from the other. A test can therefore mark the 300 goal as fetched while the total reads 250.
// Expected texts such as "40/50" rest on these two numbers.
BsActData ActiveData(int day, std::vector<int> today, std::vector<int> total, std::vector<int> buy) {
  BsActData d;
  d.set_act_id(ID::LABER_DAILY_ACTIVE);
  d.set_cmd_id(5);
  BsLaberActiveData* a = d.mutable_laber_active();
  a->set_day(day);
  a->set_today_val(40);
  a->set_total_val(250);
  AddStates(a->mutable_today_info(), today);
  AddStates(a->mutable_total_info(), total);
  AddStates(a->mutable_buy_info(), buy);
  return d;
}

// oper_type picks the list the answer belongs to: 1 for today's goals, 2 for the total goals, 3
// for the packs. pos counts from 1 in configuration order, which for the total goals is the
// reverse of the order they are stored in.
BsActResult ActiveResult(int oper_type, int pos, int state) {
  BsActResult r;
  r.set_act_id(ID::LABER_DAILY_ACTIVE);
  r.set_cmd_id(5);
  r.mutable_laber_active()->set_oper_type(oper_type);
  r.mutable_laber_active()->set_pos(pos);
  r.mutable_laber_active()->set_state(state);
  return r;
}

class LaberDailyTest : public BackStageTest {
 protected:
  BackStageLaberFestivalActView* Laber() { return ctrl->GetLaberView(); }
  // Opens and configures both daily acts, not just the sign-up. No server data is sent here, so
  // each test feeds its own state afterwards, using the command ids 4 and 5 that SignupData and
  // ActiveData carry.
  void OpenSignup() {
    OpenActs({{ID::LABER_DAILY_SIGNUP, 4}, {ID::LABER_DAILY_ACTIVE, 5}});
    Config(ID::LABER_DAILY_SIGNUP, 4, SignupCfg(7));
    Config(ID::LABER_DAILY_ACTIVE, 5, kActiveCfg);
  }
  static std::string TextOf(engine::Node* row, const char* name) {
    auto* t = row ? dynamic_cast<engine::Text*>(row->FindDescendantByName(name)) : nullptr;
    return t ? t->GetString() : std::string("<none>");
  }
  // False covers a missing row or node as well as a hidden one, so a false result alone does not
  // show that the node exists.
  static bool Shown(engine::Node* row, const char* name) {
    engine::Node* n = row ? row->FindDescendantByName(name) : nullptr;
    return n && n->IsVisible();
  }
};

TEST_F(LaberDailyTest, MakeUpPricesRiseFromTheDayAfterTheLoginsAndClosingMakeUpKeepsTheMarks) {
  OpenSignup();
  // Data before the configuration is dropped: there is no state to apply it to.
  data->Kind<BsLaberSignupKind>().ClearLaberSignupData();
  // Calls the kind directly with the state cleared; the null state checked next shows that the
  // payload was dropped instead of creating a state of its own.
  data->Kind<BsLaberSignupKind>().SetLaberDailySignupData(SignupData(3, 1, 0, {2, 2, 1}).addup_login_gift());
  EXPECT_FALSE(data->Kind<BsLaberSignupKind>().GetLaberSignupData());
  // Brings the state back, so that the same payload, sent once more, now has something to fill.
  data->Kind<BsLaberSignupKind>().InitLaberDailySignupData();
  Data(SignupData(3, 1, 0, {2, 2, 1}));
  struct Case {
    int day;
    std::int64_t cost;
  };
  // With 3 login days and no make-up done, day d costs 20 + (d - 4) * 10, which gives 20, 30, 40
  // and 50 for days 4 to 7.
  for (const Case& c : {Case{4, 20}, Case{5, 30}, Case{6, 40}, Case{7, 50}})
    EXPECT_EQ(data->Kind<BsLaberSignupKind>().GetLaberSignupMakeupCost(c.day), c.cost) << c.day;
  // The one-key price is the sum of the days left: 20 + 30 + 40 + 50 = 140.
  EXPECT_EQ(data->Kind<BsLaberSignupKind>().GetLaberSignupOneKeyMakeupCost(), 140);
  const auto* rows = data->Kind<BsLaberSignupKind>().GetLaberSignupAwardsData();
  ASSERT_TRUE(rows && rows->size() == 7u);
  EXPECT_EQ((*rows)[0].desc, "第1天");
  // i counts from 0, so i >= 3 stands for day 4 onwards, the days after the 3 logins.
  for (int i = 0; i < 7; ++i) EXPECT_EQ((*rows)[static_cast<std::size_t>(i)].need_makeup, i >= 3) << i;
  // Day 3 has state 1, an award waiting to be claimed, and that is enough for the reminder.
  EXPECT_TRUE(data->Kind<BsLaberSignupKind>().IsLaberSignupNeedRemind());
  // One make-up done (day 4 now claimable): the one-key sum covers days 5 to 7.
  Result([] {
    BsActResult r;
    r.set_act_id(ID::LABER_DAILY_SIGNUP);
    r.set_cmd_id(4);
    *r.mutable_addup_login_gift() = SignupData(3, 1, 1, {2, 2, 2, 1}).addup_login_gift();
    return r;
  }());
  // 30 + 40 + 50 = 120. The days left keep the prices they had; the scale does not start again at
  // 20 once day 4 is made up.
  EXPECT_EQ(data->Kind<BsLaberSignupKind>().GetLaberSignupOneKeyMakeupCost(), 120);
  EXPECT_FALSE((*data->Kind<BsLaberSignupKind>().GetLaberSignupAwardsData())[3].need_makeup);
  // Make-up closed: every price is 0, no new mark, the days marked before stay marked.
  Data(SignupData(5, 0, 1, {2, 2, 2, 2, 0, 0, 0}));
  EXPECT_EQ(data->Kind<BsLaberSignupKind>().GetLaberSignupMakeupCost(6), 0);
  EXPECT_EQ(data->Kind<BsLaberSignupKind>().GetLaberSignupOneKeyMakeupCost(), 0);
  // Read again because a result and a new payload have been applied since the pointer was taken.
  rows = data->Kind<BsLaberSignupKind>().GetLaberSignupAwardsData();
  for (int i = 4; i < 7; ++i) EXPECT_TRUE((*rows)[static_cast<std::size_t>(i)].need_makeup) << i;
  // Day 4 lost its mark through the make-up result above, and closing make-up does not give it
  // back.
  EXPECT_FALSE((*rows)[3].need_makeup);
  // A login count of 0 reads 1.
  Data(SignupData(0, 1, 0, {}));
  EXPECT_EQ(data->Kind<BsLaberSignupKind>().GetLaberSignupData()->login_days, 1);
  // Counting from login day 1, day 2 is the first one that can be made up, so it has the starting
  // price of 20.
  EXPECT_EQ(data->Kind<BsLaberSignupKind>().GetLaberSignupMakeupCost(2), 20);
}

TEST_F(LaberDailyTest, TheLastMarkedDayMakesUpEveryDayLeftAtOnceAndAClosedActSendsNothing) {
  OpenSignup();
  Data(SignupData(3, 1, 0, {2, 2, 1}));
  Laber()->Open(ID::LABER_DAILY_SIGNUP);
  h.Step(6);
  auto* page = dynamic_cast<BackStageLaberDailySignupPage*>(Laber()->GetPage(ID::LABER_DAILY_SIGNUP));
  ASSERT_TRUE(page && page->GetList());
  ASSERT_EQ(page->GetList()->GetCount(), 7);
  // GetItemAt counts from 1, so the item number is also the day.
  BaseRender* day3 = page->GetList()->GetItemAt(3);
  BaseRender* day5 = page->GetList()->GetItemAt(5);
  BaseRender* day7 = page->GetList()->GetItemAt(7);
  // Day 3 is claimable, so it offers the claim button and neither a make-up nor the fetched mark;
  // day 1, already fetched, shows the mark.
  EXPECT_TRUE(Shown(day3, "btn_get_reward"));
  EXPECT_FALSE(Shown(day3, "btn_makeup"));
  EXPECT_FALSE(Shown(day3, "Image_dabiao"));
  EXPECT_TRUE(Shown(page->GetList()->GetItemAt(1), "Image_dabiao"));
  auto title = [](BaseRender* row) {
    auto* b = dynamic_cast<engine::Button*>(row->FindDescendantByName("btn_makeup"));
    return b ? b->GetTitleText() : std::string("<none>");
  };
  EXPECT_EQ(title(day5), "补签");
  EXPECT_EQ(TextOf(day5, "txt_money"), "30");
  // The last row swaps its own price of 50 for the one-key title and the sum 140, while day 5
  // keeps its single price of 30.
  EXPECT_EQ(title(day7), "一键补签");
  EXPECT_EQ(TextOf(day7, "txt_money"), "140");
  EXPECT_EQ(TextOf(day3, "txt_money"), "");
  // Requests hands over what was sent since the previous call and empties the record. Calling it
  // here discards the traffic from opening the window, so the count of 3 below covers the three
  // presses alone.
  Requests();
  auto* r3 = dynamic_cast<BackStageActLaberDailySignupRender*>(day3);
  auto* r5 = dynamic_cast<BackStageActLaberDailySignupRender*>(day5);
  auto* r7 = dynamic_cast<BackStageActLaberDailySignupRender*>(day7);
  ASSERT_TRUE(r3 && r5 && r7);
  r3->OnClickGet();
  r5->OnClickMakeup();
  r7->OnClickMakeup();
  std::vector<CSBackStageActivityReq> sent = Requests();
  ASSERT_EQ(sent.size(), 3u);
  // award_index is the day, and oper_type tells the operations apart: 1 claims, 2 makes up one
  // day, 3 makes up all the days left.
  EXPECT_EQ(std::make_pair(sent[0].award_index(), sent[0].oper_type()), std::make_pair(3, 1));
  EXPECT_EQ(std::make_pair(sent[1].award_index(), sent[1].oper_type()), std::make_pair(5, 2));
  EXPECT_EQ(std::make_pair(sent[2].award_index(), sent[2].oper_type()), std::make_pair(7, 3));
  EXPECT_EQ(sent[2].cmd_id(), 4);
  // The rows built earlier outlive the act's entry, so the handler itself has to notice that the
  // act is closed and send nothing.
  Entry(OT::DEL_ACT, ID::LABER_DAILY_SIGNUP, 4);
  r7->OnClickMakeup();
  EXPECT_TRUE(Requests().empty());
}

TEST_F(LaberDailyTest, TodaysGoalsFollowTheDayAndTheLastConfiguredDayHidesTomorrow) {
  OpenSignup();
  Data(ActiveData(1, {1, 0}, {}, {}));
  // s is read again after the second payload further down and must show the new day there, so it
  // has to refer to the kind's own state and not to a snapshot.
  const auto& s = data->Kind<BsLaberActiveKind>().GetLaberDailyActiveData();
  ASSERT_TRUE(s);
  ASSERT_EQ(s->today_info.size(), 2u);
  EXPECT_EQ(s->today_info[0].state, std::optional<int>(1));
  // On day 1 tomorrow's list comes from the second configured day, which has a single goal.
  EXPECT_EQ(s->nextday_show.size(), 1u);
  EXPECT_TRUE(data->Kind<BsLaberActiveKind>().IsLaberActiveNeedRemind());
  Laber()->Open(ID::LABER_DAILY_ACTIVE);
  h.Step(6);
  auto* page = dynamic_cast<BackStageLaberDailyActivePage*>(Laber()->GetPage(ID::LABER_DAILY_ACTIVE));
  ASSERT_TRUE(page && page->GetGoalList() && page->GetTabbar());
  EXPECT_TRUE(page->GetTabbar()->GetToggle(2)->IsVisible());
  // 40 is today's value from the payload and 50 the need of the second goal.
  EXPECT_EQ(TextOf(page->GetGoalList()->GetItemAt(2), "txt_need_name"), "40/50");
  // A reached goal's button claims it by the goal's index.
  BaseRender* reached = page->GetGoalList()->GetItemAt(1);
  ASSERT_TRUE(Shown(reached, "btn_get_reward"));
  EXPECT_FALSE(Shown(page->GetGoalList()->GetItemAt(2), "btn_get_reward")) << "not reached yet";
  Requests();
  // This is a real click on the button instead of a call to its handler, so it also checks that
  // the button is wired to the claim.
  ASSERT_TRUE(h.Click(reached->FindDescendantByName("btn_get_reward")));
  h.Step(2);
  const std::vector<CSBackStageActivityReq> claims = Requests();
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0].act_id(), ID::LABER_DAILY_ACTIVE);
  EXPECT_EQ(claims[0].award_index(), s->today_info[0].idx);
  EXPECT_EQ(claims[0].oper_type(), 1);
  ASSERT_TRUE(h.Click(page->GetTabbar()->GetToggle(2)));
  h.Step(1);
  ASSERT_EQ(page->GetGoalList()->GetCount(), 1);
  // Tomorrow's goal starts from 0 although today's value is 40; today's progress does not carry
  // over.
  EXPECT_EQ(TextOf(page->GetGoalList()->GetItemAt(1), "txt_need_name"), "0/20");
  EXPECT_FALSE(Shown(page->GetGoalList()->GetItemAt(1), "btn_get_reward"));
  ASSERT_TRUE(h.Click(page->GetTabbar()->GetToggle(1)));
  h.Step(1);
  EXPECT_EQ(page->GetGoalList()->GetCount(), 2);
  // Day 9 of 2 configured: day 2's goals, no tomorrow.
  Data(ActiveData(9, {1}, {}, {}));
  EXPECT_EQ(s->today_info.size(), 1u);
  // Day 9 is held at the last configured day, 2, whose only goal carries this name.
  EXPECT_EQ(s->today_info[0].desc, "明日");
  EXPECT_TRUE(s->nextday_show.empty());
  // The window stays open throughout, so the new payload has to hide the second tab and refill the
  // goal list without a reopening.
  EXPECT_FALSE(page->GetTabbar()->GetToggle(2)->IsVisible());
  EXPECT_EQ(page->GetGoalList()->GetCount(), 1);
  // The act's close drops the state.
  Entry(BACK_STAGE_OPERATE_TYPE::DEL_ACT, ID::LABER_DAILY_ACTIVE, 5);
  EXPECT_FALSE(data->Kind<BsLaberActiveKind>().GetLaberDailyActiveData());
}

TEST_F(LaberDailyTest, TheChestChainRunsBackwardsAndAResultFindsItsGoalWhateverThePayloadCarried) {
  OpenSignup();
  struct Case {
    std::vector<int> total;  // the payload's states
    int pos;                 // the result's goal (configuration order)
    std::size_t chain_at;    // where that goal sits in the chain
  };
  // A full payload, and a short one (one state for three goals): goal 3 is the chain's first entry
  // either way, goal 1 its last.
  for (const Case& c : {Case{{0, 1, 2}, 3, 0}, Case{{0}, 3, 0}, Case{{0}, 1, 2}, Case{{0, 1, 2}, 2, 1}}) {
    SCOPED_TRACE(std::to_string(c.total.size()) + " states, pos " + std::to_string(c.pos));
    // Sending the payload anew in each round resets the states, so a 2 left by the previous case
    // cannot satisfy this one.
    Data(ActiveData(1, {}, c.total, {}));
    const auto& s = data->Kind<BsLaberActiveKind>().GetLaberDailyActiveData();
    ASSERT_EQ(s->total_info.size(), 3u);
    EXPECT_EQ(s->total_info[0].idx, 3);
    EXPECT_EQ(s->total_info[2].idx, 1);
    Result(ActiveResult(2, c.pos, 2));
    // The goal has to be found by its idx. Using pos - 1 as an index into the chain would give 2
    // for goal 3 and change goal 1 instead.
    EXPECT_EQ(s->total_info[c.chain_at].idx, c.pos);
    EXPECT_EQ(s->total_info[c.chain_at].state, std::optional<int>(2));
  }
  // Positions outside the lists change nothing.
  Data(ActiveData(1, {0, 0}, {0, 0, 0}, {0, 0}));
  // The pairs are past the end and at zero for the three total goals, past the end of today's two,
  // negative for the packs, and an operation type that names no list. All states start at 0 and
  // each result carries 1, so a write that landed on one of today's goals would turn the reminder
  // on.
  for (const auto& [type, pos] : std::vector<std::pair<int, int>>{{2, 4}, {2, 0}, {1, 3}, {3, -1}, {7, 1}})
    Result(ActiveResult(type, pos, 1));
  EXPECT_FALSE(data->Kind<BsLaberActiveKind>().IsLaberActiveNeedRemind());
  const auto& s = data->Kind<BsLaberActiveKind>().GetLaberDailyActiveData();
  // Entry 0 is goal 3 with its addValue of 7. Entry 1 is goal 2, which has no addValue in the
  // configuration and reads 0.
  EXPECT_EQ(s->total_info[0].add_val, 7);
  EXPECT_EQ(s->total_info[1].add_val, 0);
  // The packs are not reversed: entry 0 is the first configured pack, the one with extra = 1.
  EXPECT_EQ(s->buy_info[0].row.value("extra", 0), 1);
}

TEST_F(LaberDailyTest, TheChestClaimsWhenReachedAndShowsItsAwardsOtherwiseAndTheLastPackDisablesTheBuy) {
  OpenSignup();
  Data(ActiveData(1, {}, {0, 1, 2}, {1, 0}));
  Laber()->Open(ID::LABER_DAILY_ACTIVE);
  h.Step(6);
  auto* page = dynamic_cast<BackStageLaberDailyActivePage*>(Laber()->GetPage(ID::LABER_DAILY_ACTIVE));
  ASSERT_TRUE(page && page->GetChestList());
  ASSERT_EQ(page->GetChestList()->GetCount(), 3);
  // Rows count from 1 and the chain runs backwards, so row r shows goal 4 - r. The cast gives null
  // for any other render type, which the assertion below catches before use.
  auto chest = [&](int row) {
    return dynamic_cast<BackStageActLaberDailyActiveExtraRender*>(page->GetChestList()->GetItemAt(row));
  };
  // Chain: goal 3 (fetched), goal 2 (reached), goal 1 (not yet).
  ASSERT_TRUE(chest(1) && chest(2) && chest(3));
  // Goal 2 is even and uses panel2; goals 1 and 3 are odd and use panel1.
  EXPECT_TRUE(Shown(chest(2), "panel2"));
  EXPECT_FALSE(Shown(chest(2), "panel1"));
  EXPECT_TRUE(Shown(chest(1), "panel1"));
  ASSERT_TRUE(chest(2)->GetEffect() && chest(1)->GetEffect());
  EXPECT_TRUE(chest(2)->GetEffect()->IsVisible());
  EXPECT_FALSE(chest(1)->GetEffect()->IsVisible());
  // Searched from panel1 and not from the whole chest, so the stamp checked belongs to the panel
  // on show.
  EXPECT_TRUE(Shown(chest(1)->FindDescendantByName("panel1"), "img_stamp"));
  auto tips_open = [&] { return ctrl->GetRewardTips() && ctrl->GetRewardTips()->IsOpen(); };
  // Each chest shows one panel by its goal's parity; its box is what the player presses.
  auto box = [&](int row, const char* panel) {
    engine::Node* p = chest(row)->FindDescendantByName(panel);
    return p ? p->GetChildByName("box") : nullptr;
  };

  Requests();
  // Goal 2 is reached, so the press sends a claim (goal 2, operation 2) and must not open the
  // award tips as well.
  ASSERT_TRUE(h.Click(box(2, "panel2")));
  h.Step(3);
  std::vector<CSBackStageActivityReq> sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(std::make_pair(sent[0].award_index(), sent[0].oper_type()), std::make_pair(2, 2));
  EXPECT_FALSE(tips_open());
  // The last chest sits below the list's view until the list is scrolled down.
  page->GetChestList()->JumpToBottom();
  h.Step(1);
  // Row 3 is goal 1 with state 0. The payload's state decides, not the total of 250 against its
  // need of 100, so the press opens the tips and sends nothing.
  ASSERT_TRUE(h.Click(box(3, "panel1")));
  h.Step(3);
  EXPECT_TRUE(Requests().empty());
  ASSERT_TRUE(tips_open());
  LaberRewardTips* tips = ctrl->GetRewardTips();
  tips->Close();
  h.Step(2);
  // Pack 1 bought: pack 2 is offered; the confirmation buys the pack current at OK.
  auto text = [&](const char* n) { return Laber()->GetNode<engine::Text>(n)->GetString(); };
  // 60 and 25 are the price and the activity of the second pack, the first one not bought yet.
  EXPECT_EQ(text("txt_laber_daily_active_buy_need"), "60");
  EXPECT_EQ(text("txt_laber_daily_active_val"), "25");
  EXPECT_EQ(text("txt_laber_active_total_val"), "250");
  // The press only opens the confirmation; the request leaves when OK is pressed.
  ASSERT_TRUE(h.Click("btn_laber_daily_active_buy"));
  ASSERT_TRUE(page->GetBuyAlert());
  EXPECT_TRUE(Requests().empty());
  page->GetBuyAlert()->OnClickOk();
  sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(std::make_pair(sent[0].award_index(), sent[0].oper_type()), std::make_pair(2, 3));
  // Every pack bought: both texts read 0 and the button is off.
  Result(ActiveResult(3, 2, 1));
  h.Step(2);
  EXPECT_EQ(text("txt_laber_daily_active_buy_need"), "0");
  EXPECT_EQ(text("txt_laber_daily_active_val"), "0");
  auto* buy = Laber()->GetNode<engine::Button>("btn_laber_daily_active_buy");
  ASSERT_TRUE(buy);
  EXPECT_FALSE(buy->IsEnabled());
  // The handler is called directly because the button is disabled. Even when OK follows on the
  // alert from the earlier purchase, no pack is left to buy and no request may go out.
  page->OnClickBuy();
  page->GetBuyAlert()->OnClickOk();
  EXPECT_TRUE(Requests().empty());
}

TEST_F(LaberDailyTest, DailyActiveDataWithoutAConfigurationKeepsTheDefaults) {
  OpenActs({{ID::LABER_DAILY_ACTIVE, 5}});
  // The payload carries 40 and 250, so the 10 and 0 read below show that none of it was applied
  // while the act had no configuration.
  Data(ActiveData(2, {1}, {1}, {0}));
  const auto& s = data->Kind<BsLaberActiveKind>().GetLaberDailyActiveData();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->total_val, 10);
  EXPECT_EQ(s->today_val, 0);
  EXPECT_TRUE(s->today_info.empty() && s->total_info.empty() && s->buy_info.empty());
  EXPECT_FALSE(data->Kind<BsLaberActiveKind>().IsLaberActiveNeedRemind());
}

}  // namespace
