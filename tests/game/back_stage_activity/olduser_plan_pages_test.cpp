// The returning-player invest plan and level-up pages: the plan's days in claim order, the buy
// hidden once bought and paid only at a whole-yuan price (the window then closes), the day claim
// without an oper type; the level-up's counts and digits from the entry of the next use, option 1
// sent at once and option 2 only after its confirmation, with the command of the click.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agent/agent_adapter.h"
#include "agent/dev_agent_adapter.h"
#include "back_stage_fixture.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/kinds/old_user_invest_plan_kind.h"
#include "game/back_stage_activity/olduser_back_acts/olduser_back_view.h"
#include "game/back_stage_activity/olduser_back_acts/olduser_plan_pages.h"
#include "game/common/alert.h"
#include "game/common/game_vo_manager.h"
#include "support/floated_texts.h"
#include "support/pay_recorder.h"
#include "support/scoped_named_table.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;

// Drives the pages through the returning-player view and inspects two outputs: the requests sent
// and the payments recorded. Each test opens its act with OpenAct, feeds it a record from Invest
// or UpLevel, then reads nodes or clicks.
class OldUserPlanPagesTest : public BackStagePayTest {
 protected:
  BackStageOldUserBackView* Back() { return ctrl->GetOldUserBackView(); }
  // Opens the act, configures it and only then shows its page. The closing Requests() call drops
  // what opening sent, so a later Handles() sees only what the test itself caused.
  void OpenAct(int act, const std::string& cfg, int cmd = 4) {
    OpenActs({{act, cmd}});
    Config(act, cmd, cfg);
    Back()->Open(act);
    h.Step(6);
    Requests();
  }
  // The price is spliced in as text, so a case can pass any Lua number, negative ones included.
  // The five reward entries are the plan's five days.
  static std::string InvestCfg(const std::string& gold) {
    return "{act_name = '投资', end_time = 4102444800, config = {Gold = " + gold +
           ", Rewards = {{{type = 0, id = 1001, count = 1}}, {{type = 0, id = 1002, count = 1}},"
           " {{type = 0, id = 1003, count = 1}}, {{type = 0, id = 1001, count = 2}}, {{type = 0, id = 1002, count = "
           "2}}}}}";
  }
  static BsActData Invest(int charge_flg, std::vector<int> states) {
    BsActData d;
    d.set_act_id(ID::OLDUSERBACK_INVESTPLAN);
    d.set_cmd_id(4);
    d.set_is_backplayer(1);
    d.mutable_olduser_investplan()->set_charge_flg(charge_flg);
    // Day indexes start at 1 and follow the order of the states: with {2, 1, 0}, day 1 has state
    // 2, day 2 state 1 and day 3 state 0.
    for (std::size_t i = 0; i < states.size(); ++i) {
      BsOldUserInvestRow* r = d.mutable_olduser_investplan()->add_awards_info();
      r->set_idx(static_cast<int>(i + 1));
      r->set_state(states[i]);
    }
    return d;
  }
  // Takes the numbers of uses already made, not those left; the page works out the remainder from
  // the configured entries.
  static BsActData UpLevel(int free_used, int cost_used) {
    BsActData d;
    d.set_act_id(ID::OLDUSERBACK_UPLEVEL);
    d.set_cmd_id(4);
    d.set_is_backplayer(1);
    d.mutable_olduser_uplevel()->set_free_usedcnt(free_used);
    d.mutable_olduser_uplevel()->set_cost_usedcnt(cost_used);
    return d;
  }
  // Keeps only act operations, leaving out other traffic. It consumes the gathered requests, so a
  // second call returns only what was sent since the first.
  std::vector<CSBackStageActivityReq> Handles() {
    std::vector<CSBackStageActivityReq> out;
    for (CSBackStageActivityReq& r : Requests())
      if (r.handle_type() == OT::ACT_HANDLE) out.push_back(r);
    return out;
  }
  // Joins the segments, because a rich text may split one sentence into several pieces. A missing
  // node or one of another type gives an empty string, which makes the searches below fail.
  static std::string RichText(engine::Node* n) {
    std::string out;
    if (auto* r = dynamic_cast<engine::RichText*>(n))
      for (const engine::RichSegment& s : r->GetElements()) out += s.text;
    return out;
  }
};

TEST_F(OldUserPlanPagesTest, TheInvestDaysListInClaimOrderAndTheBuyHidesOnceBought) {
  OpenAct(ID::OLDUSERBACK_INVESTPLAN, InvestCfg("3000"));
  Data(Invest(0, {2, 1, 0, 1, 2}));
  h.Step(2);
  auto* page = dynamic_cast<BackStageOldUserInvestPlanPage*>(Back()->GetPage(ID::OLDUSERBACK_INVESTPLAN));
  ASSERT_TRUE(page && page->GetList());
  std::vector<int> days;
  for (BaseRender* c : page->GetList()->GetAllItems())
    days.push_back(c->GetDataAs<BsOldUserInvestPlanKind::OldUserInvestRow>()->idx);
  // Days 1 to 5 have states 2, 1, 0, 1, 2. State 1 (claimable) comes first with days 2 and 4, then
  // state 0 with day 3, then state 2 with days 1 and 5; equal states stay in day order.
  EXPECT_EQ(days, (std::vector<int>{2, 4, 3, 1, 5}));
  auto* buy = Back()->GetNode<engine::Button>("btn_olduser_investplan_1");
  ASSERT_TRUE(buy);
  EXPECT_TRUE(buy->IsVisible());
  // The configured Gold of 3000 is shown as 300 yuan, ten gold to one yuan.
  EXPECT_EQ(buy->GetTitleText(), "300元购买");
  // A claimable day claims with its index and no oper type.
  BaseRender* day2 = page->GetList()->GetItemAt(1);
  // List positions start at 1, so this is the first row, which after sorting holds day 2. The
  // request must carry the day's index 2, not the row's position.
  ASSERT_TRUE(day2);
  ASSERT_TRUE(h.Click(day2->FindDescendantByName("btn_get_reward")));
  h.Step(1);
  const std::vector<CSBackStageActivityReq> sent = Handles();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].act_id(), ID::OLDUSERBACK_INVESTPLAN);
  EXPECT_EQ(sent[0].award_index(), 2);
  EXPECT_FALSE(sent[0].has_oper_type());
  Data(Invest(1, {2, 1, 0, 1, 2}));
  h.Step(2);
  // The button was fetched before the new record arrived, so this also relies on the page hiding
  // the same node rather than building another.
  EXPECT_FALSE(buy->IsVisible());
}

TEST_F(OldUserPlanPagesTest, TheBuyPaysOnlyAWholeYuanPriceAndThenClosesTheWindow) {
  struct Case {
    const char* gold;
    bool pays;
    int yuan;
  };
  // At ten gold to a yuan, 9 gives no whole yuan and is refused. -3000 divides evenly but is
  // refused for being negative. 3000 pays 300.
  for (const Case& c : {Case{"9", false, 0}, Case{"-3000", false, 0}, Case{"3000", true, 300}}) {
    SCOPED_TRACE(c.gold);
    OpenAct(ID::OLDUSERBACK_INVESTPLAN, InvestCfg(c.gold));
    Data(Invest(0, {0, 0, 0, 0, 0}));
    h.Step(2);
    ASSERT_TRUE(Back()->IsOpen());
    pay->pays.clear();
    // Earlier messages stay in the list, and both refused cases show the same text. Counting
    // before the click proves that this click added its own message.
    const std::size_t floated = test_support::FloatedErrorTexts().size();
    ASSERT_TRUE(h.Click(Back()->GetNode("btn_olduser_investplan_1")));
    h.Step(2);
    if (c.pays) {
      ASSERT_EQ(pay->pays.size(), 1u);
      EXPECT_EQ(pay->pays[0].amount_yuan, c.yuan);
      EXPECT_FALSE(Back()->IsOpen());
    } else {
      EXPECT_TRUE(pay->pays.empty());
      ASSERT_GT(test_support::FloatedErrorTexts().size(), floated);
      EXPECT_EQ(test_support::FloatedErrorTexts().back(), "充值操作失败！");
      EXPECT_TRUE(Back()->IsOpen());
      // A refused payment leaves the window open, so the test closes it before the next case opens
      // the act again. After a payment the page has already done so.
      Back()->Close();
      h.Advance(6);
    }
  }
}

// One reward tier with three free entries costing 10, 20 and 30, and two paid entries: 2 levels
// for 100 and 5 levels for 300.
constexpr const char* kUpLevelCfg =
    "{act_name = '升级', beg_time = 0, end_time = 4102444800, config = {Rewards = {{"
    "freeList = {{cond = {1, 9999}, level = {"
    "{awards = {{type = 0, id = 1001, count = 1}}, cost = {{type = 2, id = 0, count = 10}}},"
    " {awards = {{type = 0, id = 1001, count = 2}}, cost = {{type = 2, id = 0, count = 20}}},"
    " {awards = {{type = 0, id = 1001, count = 3}}, cost = {{type = 2, id = 0, count = 30}}}}}},"
    " diamondList = {{cond = {1, 9999}, level = {{addLevel = 2, cost = 100}, {addLevel = 5, cost = 300}}}}}}}}";

TEST_F(OldUserPlanPagesTest, TheLevelUpShowsTheNextUsesEntryAndItsRemainingCounts) {
  OpenAct(ID::OLDUSERBACK_UPLEVEL, kUpLevelCfg);
  // Three of three free uses and one of two paid uses are taken, which covers both an exhausted
  // option and one with a use left.
  Data(UpLevel(3, 1));
  h.Step(2);
  auto* page = dynamic_cast<BackStageOldUserUpLevelPage*>(Back()->GetPage(ID::OLDUSERBACK_UPLEVEL));
  ASSERT_TRUE(page && page->GetBar(1) && page->GetBar(2));
  // Every free use taken: 0 left, the third entry's digits and price.
  EXPECT_NE(RichText(Back()->GetNode("txt_olduser_uplv_cnt1")).find("绑元剩余次数：0"), std::string::npos);
  // A fourth use has no entry, so the page stays on the last one, with number 3 and price 30,
  // instead of reading past the end.
  EXPECT_EQ(page->GetBar(1)->GetNumber(), 3);
  EXPECT_EQ(Back()->GetNode<engine::Text>("txt_olduser_uplv_cost1")->GetString(), "30");
  // One paid use taken: the second paid entry.
  EXPECT_NE(RichText(Back()->GetNode("txt_olduser_uplv_cnt2")).find("钻石剩余次数：1"), std::string::npos);
  // With one use taken the next is the second, so the number, price and button title all come from
  // the entry with addLevel 5 and cost 300.
  EXPECT_EQ(page->GetBar(2)->GetNumber(), 5);
  EXPECT_EQ(Back()->GetNode<engine::Text>("txt_olduser_uplv_cost2")->GetString(), "300");
  EXPECT_EQ(Back()->GetNode<engine::Button>("btn_olduser_uplv_2")->GetTitleText(), "直升5级");
}

TEST_F(OldUserPlanPagesTest, OptionOneSendsAtOnceAndOptionTwoAsksThenSendsTheCommandOfTheClick) {
  OpenAct(ID::OLDUSERBACK_UPLEVEL, kUpLevelCfg, 4);
  Data(UpLevel(0, 0));
  h.Step(2);
  auto* page = dynamic_cast<BackStageOldUserUpLevelPage*>(Back()->GetPage(ID::OLDUSERBACK_UPLEVEL));
  ASSERT_TRUE(page);
  ASSERT_TRUE(h.Click(Back()->GetNode("btn_olduser_uplv_1")));
  h.Step(1);
  std::vector<CSBackStageActivityReq> sent = Handles();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].award_index(), 1);
  EXPECT_FALSE(sent[0].has_oper_type());
  ASSERT_TRUE(h.Click(Back()->GetNode("btn_olduser_uplv_2")));
  h.Step(3);
  // The first option's request was consumed by the Handles() call above, so anything found here
  // would come from the second click.
  EXPECT_TRUE(Handles().empty()) << "option 2 asks first";
  ASSERT_TRUE(page->GetAlert());
  EXPECT_TRUE(page->GetAlert()->IsOpen());
  // No paid use is taken yet, so the question quotes the first paid entry: 100 diamonds for 2
  // levels.
  EXPECT_EQ(page->GetAlert()->GetLableString(), "确定花费100钻石直升2级吗？");
  // The act reopens under another command before the OK: the click's command is sent.
  OpenActs({{ID::OLDUSERBACK_UPLEVEL, 9}});
  // Confirms by calling the alert's handler directly, after the act has moved from command 4 to 9.
  page->GetAlert()->OnClickOk();
  h.Step(1);
  sent = Handles();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].award_index(), 2);
  // The command must be captured when the option is clicked. Reading it at the confirmation would
  // send 9 for a question asked under 4.
  EXPECT_EQ(sent[0].cmd_id(), 4);
}

}  // namespace
