// The returning-player states: the category gate both ways, the sign-up's make-up days and
// prices, the add-up recharge tiers, the invest plan's order and its price through the purchase
// step, the level-up boost's day and level bands, and the seven promote acts' tiers, each act its
// own.
#include <gtest/gtest.h>

#include "back_stage_fixture.h"
#include "game/back_stage_activity/kinds/old_user_invest_plan_kind.h"
#include "game/back_stage_activity/kinds/old_user_promote_kind.h"
#include "game/back_stage_activity/kinds/old_user_recharge_kind.h"
#include "game/back_stage_activity/kinds/old_user_signup_kind.h"
#include "game/back_stage_activity/kinds/old_user_up_level_kind.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_name.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;

class OldUserBackStatesTest : public BackStageTest {
 protected:
  // Opens the act under command 4. An empty cfg leaves the act open without a configuration, which
  // the tests use to send data too early. The requests of the opening are emptied at the end.
  void Open(int act, const std::string& cfg) {
    OpenActs({{act, 4}});
    if (!cfg.empty()) Config(act, 4, cfg);
    Requests();
  }
  // is_back is the category: 1 for a returning player, 2 for an active one. The states belong to
  // the days in order, from day 1, and may be fewer than the seven configured days.
  static BsActData Signup(int is_back, int flag, int cnt, int login, std::vector<int> states) {
    BsActData d;
    d.set_act_id(ID::OLDUSERBACK_LOGIN);
    d.set_cmd_id(4);
    d.set_is_backplayer(is_back);
    BsOldUserSignupData* s = d.mutable_olduser_signup();
    s->set_makeup_flag(flag);
    s->set_makeup_cnt(cnt);
    s->set_login_days(login);
    for (int st : states) s->add_state_t(st);
    return d;
  }
};

// The first make-up costs 100 and each later one 50 more than the one before: 100, 150, 200, 250.
// Seven Awards entries make seven days.
constexpr const char* kSignupCfg =
    "{act_name = '回归签到', end_time = 4102444800, config = {firstSignCostNum = 100, everySignCostAdd = 50,"
    " Awards = {{cond = 1}, {cond = 2}, {cond = 3}, {cond = 4}, {cond = 5}, {cond = 6}, {cond = 7}}}}";

TEST_F(OldUserBackStatesTest, TheCategoryGatesTheStateBothWays) {
  Open(ID::OLDUSERBACK_LOGIN, kSignupCfg);
  Data(Signup(1, 0, 0, 2, {2, 1}));
  ASSERT_TRUE(data->Kind<BsOldUserSignupKind>().GetOldUserBackSignupData());
  EXPECT_EQ(data->is_backplayer, 1);
  EXPECT_EQ(data->Kind<BsOldUserSignupKind>().GetOldUserBackSignupData()->login_days, 2);
  EXPECT_TRUE(data->IsShowOldUserBackActIcon());
  // An active player's data: the flag moves to 2, the state stays, the entry hides.
  Data(Signup(2, 1, 0, 5, {2, 2, 2}));
  EXPECT_EQ(data->is_backplayer, 2);
  // The second message carried 5 login days and day 2 as claimed. Still reading 2 days here and
  // state 1 below shows that the whole record was left alone, not just part of it.
  EXPECT_EQ(data->Kind<BsOldUserSignupKind>().GetOldUserBackSignupData()->login_days, 2);
  EXPECT_EQ((*data->Kind<BsOldUserSignupKind>().GetOldUserBackSignupAwardsData())[1].state, 1);
  EXPECT_FALSE(data->IsShowOldUserBackActIcon());
  // Back to a returning player: taken again.
  Data(Signup(1, 0, 0, 5, {2, 2, 2}));
  // The same 5 days and states as the refused message are accepted now, so the category alone
  // decided.
  EXPECT_EQ(data->Kind<BsOldUserSignupKind>().GetOldUserBackSignupData()->login_days, 5);
  EXPECT_TRUE(data->IsShowOldUserBackActIcon());
}

TEST_F(OldUserBackStatesTest, MakeUpMarksTheMissedDaysAndPricesThemByStep) {
  Open(ID::OLDUSERBACK_LOGIN, kSignupCfg);
  // 0 login days read as 1.
  Data(Signup(1, 0, 0, 0, {}));
  EXPECT_EQ(data->Kind<BsOldUserSignupKind>().GetOldUserBackSignupData()->login_days, 1);
  EXPECT_EQ(data->Kind<BsOldUserSignupKind>().GetOldUserBackSignupMaxCnt(), 7);
  // Three days are signed, the make-up flag is on and one make-up has been used. Make-up starts at
  // day 4, so days 4 to 7 are marked and days 1 to 3 are not.
  Data(Signup(1, 1, 1, 3, {2, 2, 2, 0, 0, 0, 0}));
  const auto& s = *data->Kind<BsOldUserSignupKind>().GetOldUserBackSignupData();
  EXPECT_EQ(s.makeup_starti, 4);
  std::vector<bool> need;
  for (const auto& r : s.awards_info) need.push_back(r.need_makeup);
  EXPECT_EQ(need, (std::vector<bool>{false, false, false, true, true, true, true}));
  // The price depends on the distance from the first make-up day: day 4 costs 100, so day 5 costs
  // 100 + 1 x 50 = 150.
  EXPECT_EQ(data->Kind<BsOldUserSignupKind>().GetOldUserBackSignupMakeupCost(5), 150);
  // The used count moves the start of the sum. With one make-up used, day 4 is skipped although
  // its state still reads 0, and days 5 to 7 are added up.
  EXPECT_EQ(data->Kind<BsOldUserSignupKind>().GetOldUserBackSignupOneKeyMakeupCost(), 600)
      << "days 5 to 7: 150 + 200 + 250";
  EXPECT_TRUE(data->Kind<BsOldUserSignupKind>().IsOldUserBackSignupNeedRemind());
  // The flag back to 0: the marks stay, both prices read 0.
  Data(Signup(1, 0, 1, 3, {2, 2, 2, 0, 0, 0, 0}));
  // Entry 4 is day 5. The mark was set by the data before, so a caller must not take it as proof
  // that make-up is open now; the price functions read the flag as well.
  EXPECT_TRUE(data->Kind<BsOldUserSignupKind>().GetOldUserBackSignupData()->awards_info[4].need_makeup);
  EXPECT_EQ(data->Kind<BsOldUserSignupKind>().GetOldUserBackSignupMakeupCost(5), 0);
  EXPECT_EQ(data->Kind<BsOldUserSignupKind>().GetOldUserBackSignupOneKeyMakeupCost(), 0);
  // The sign-up's result carries the data's fields.
  BsActResult r;
  r.set_act_id(ID::OLDUSERBACK_LOGIN);
  r.set_cmd_id(4);
  // The result carries no category, yet it is applied: the login days rise to 7 and the last day
  // reads as signed.
  r.mutable_olduser_signup()->set_login_days(7);
  for (int st : {2, 2, 2, 2, 2, 2, 2}) r.mutable_olduser_signup()->add_state_t(st);
  Result(r);
  EXPECT_EQ(data->Kind<BsOldUserSignupKind>().GetOldUserBackSignupData()->login_days, 7);
  EXPECT_EQ(data->Kind<BsOldUserSignupKind>().GetOldUserBackSignupData()->awards_info[6].state, 2);
  Entry(OT::DEL_ACT, ID::OLDUSERBACK_LOGIN, 4);
  // Closing the act drops the sign-up record. The category is kept on the shared data and not in
  // that record, so it outlives the act.
  EXPECT_FALSE(data->Kind<BsOldUserSignupKind>().GetOldUserBackSignupData());
  EXPECT_EQ(data->is_backplayer, 1) << "the category is never cleared";
}

TEST_F(OldUserBackStatesTest, RechargeAndInvestDataBeforeTheirConfigurationChangeNothing) {
  Open(ID::OLDUSERBACK_INVESTPLAN, "");
  BsActData d;
  d.set_act_id(ID::OLDUSERBACK_INVESTPLAN);
  d.set_cmd_id(4);
  // The flag is set to 2 so that it differs from the starting 0. If the handler stored the
  // category before looking for the configuration, the check below would read 2.
  d.set_is_backplayer(2);
  d.mutable_olduser_investplan()->add_awards_info()->set_idx(1);
  Data(d);
  EXPECT_FALSE(data->Kind<BsOldUserInvestPlanKind>().GetOldUserInvestPlanData());
  EXPECT_EQ(data->is_backplayer, 0) << "the flag is not stored either";
  // Rewards has one entry for each of three days. The Gold of 9800 is not a price in money yet; it
  // is turned into 98 when the price is asked for.
  Config(
      ID::OLDUSERBACK_INVESTPLAN, 4,
      "{act_name = '投资', end_time = 4102444800, config = {Gold = 9800, Rewards = {"
      "{{type = 0, id = 1001, count = 1}}, {{type = 0, id = 1002, count = 1}}, {{type = 0, id = 1003, count = 1}}}}}");
  d.set_is_backplayer(1);
  d.mutable_olduser_investplan()->clear_awards_info();
  // The three days get three different states so that the sorting shows. Claimable (1) comes
  // first, then not yet reached (0), then claimed (2), which turns the days 1, 2, 3 into 3, 2, 1.
  for (auto [idx, st] : {std::pair{1, 2}, std::pair{2, 0}, std::pair{3, 1}}) {
    BsOldUserInvestRow* row = d.mutable_olduser_investplan()->add_awards_info();
    row->set_idx(idx);
    row->set_state(st);
  }
  Data(d);
  std::vector<int> order;
  for (const auto& r : data->Kind<BsOldUserInvestPlanKind>().GetOldUserInvestPlanAwardsData()) order.push_back(r.idx);
  EXPECT_EQ(order, (std::vector<int>{3, 2, 1}));
  EXPECT_TRUE(data->Kind<BsOldUserInvestPlanKind>().IsOldUserInvestPlanNeedRemind());
  EXPECT_EQ(data->Kind<BsOldUserInvestPlanKind>().GetOldUserInvestPlanRmb(), std::optional<int>(98));
  // A claim's result moves day 3 to the end.
  BsActResult r;
  r.set_act_id(ID::OLDUSERBACK_INVESTPLAN);
  r.set_cmd_id(4);
  // The idx is the day and not the row: day 3 stands in the first row at this point. Once claimed
  // it joins day 1 at the end, and between equal states the lower day goes first, giving 2, 1, 3.
  r.mutable_idx_state()->set_idx(3);
  r.mutable_idx_state()->set_state(2);
  Result(r);
  order.clear();
  for (const auto& row : data->Kind<BsOldUserInvestPlanKind>().GetOldUserInvestPlanAwardsData())
    order.push_back(row.idx);
  EXPECT_EQ(order, (std::vector<int>{2, 1, 3}));
  EXPECT_FALSE(data->Kind<BsOldUserInvestPlanKind>().IsOldUserInvestPlanNeedRemind());

  // The add-up recharge: tiers from Rewards and Gold, a result by position.
  Open(ID::OLDUSERBACK_ADDUPCHARGE, "");
  BsActData c;
  c.set_act_id(ID::OLDUSERBACK_ADDUPCHARGE);
  c.set_cmd_id(4);
  c.set_is_backplayer(1);
  // 700 is recharged and one state is sent for two tiers. The message goes out twice, first
  // without a configuration, where it must leave no record, then unchanged after the configuration
  // has arrived.
  c.mutable_olduser_recharge()->set_count(700);
  c.mutable_olduser_recharge()->add_state_t(1);
  Data(c);
  EXPECT_FALSE(data->Kind<BsOldUserRechargeKind>().GetOldUserBackRechargeData());
  Config(ID::OLDUSERBACK_ADDUPCHARGE, 4,
         "{act_name = '回归累充', end_time = 4102444800, config = {Gold = {600, 3000},"
         " Rewards = {{{type = 0, id = 1001, count = 1}}, {{type = 0, id = 1002, count = 1}}}}}");
  Data(c);
  ASSERT_TRUE(data->Kind<BsOldUserRechargeKind>().GetOldUserBackRechargeData());
  ASSERT_EQ(data->Kind<BsOldUserRechargeKind>().GetOldUserBackRechargeData()->size(), 2u);
  EXPECT_EQ((*data->Kind<BsOldUserRechargeKind>().GetOldUserBackRechargeData())[1].money, 3000);
  EXPECT_EQ(data->Kind<BsOldUserRechargeKind>().GetOldUserBackRechargeMoney(), 700);
  EXPECT_TRUE(data->Kind<BsOldUserRechargeKind>().IsOldUserBackRechargeNeedRemind());
  // The result object of the invest plan is used again, so command 4 and the idx_state part remain
  // and just the act, idx and state are replaced.
  r.set_act_id(ID::OLDUSERBACK_ADDUPCHARGE);
  // 0 and 3 lie just outside the two tiers. State 9 is used nowhere else, so a write to the wrong
  // tier would stand out, and tier 1 must still read 1 afterwards.
  for (int bad : {0, 3}) {
    r.mutable_idx_state()->set_idx(bad);
    r.mutable_idx_state()->set_state(9);
    Result(r);
  }
  EXPECT_EQ((*data->Kind<BsOldUserRechargeKind>().GetOldUserBackRechargeData())[0].state, 1);
  // Tier 1 was the claimable one, so marking it claimed must also put out the dot.
  r.mutable_idx_state()->set_idx(1);
  r.mutable_idx_state()->set_state(2);
  Result(r);
  EXPECT_FALSE(data->Kind<BsOldUserRechargeKind>().IsOldUserBackRechargeNeedRemind());
}

TEST_F(OldUserBackStatesTest, TheLevelUpDayComesFromTheStartAndTheStepsFromTheRoleLevelBand) {
  const std::int64_t now = TimeCtrl::ServerNowSeconds();
  // The half day keeps the start well away from a day's edge, so the few moments the test takes
  // cannot change the expected day.
  const std::int64_t begun = now - 2 * 86400 - 43200;  // two and a half days ago
  // The free list has one step for levels 1 to 80 and two for levels 81 to 100, so the number of
  // steps tells which band was chosen. The diamond list has a single band with one step.
  const std::string bands =
      "freeList = {{cond = {1, 80}, level = {{cost = {}}}}, {cond = {81, 100}, level = {{cost = {}}, {cost = {}}}}},"
      " diamondList = {{cond = {1, 100}, level = {{addLevel = 1, cost = 10}}}}";
  struct Case {
    int entries;
    int day;
  };
  // Two full days have passed, so today is day 3. With five configured days it stays 3; with two
  // it is held at 2, the last day that has an entry.
  for (Case c : {Case{5, 3}, Case{2, 2}}) {
    SCOPED_TRACE(c.entries);
    std::string cfg =
        "{act_name = '升级', beg_time = " + std::to_string(begun) + ", end_time = 4102444800, config = {Rewards = {";
    // Each day gets the same bands, so the number of steps checked later depends on the role's
    // level and not on the day.
    for (int i = 0; i < c.entries; ++i) cfg += "{" + bands + "},";
    cfg += "}}}";
    Open(ID::OLDUSERBACK_UPLEVEL, cfg);
    BsActData d;
    d.set_act_id(ID::OLDUSERBACK_UPLEVEL);
    d.set_cmd_id(4);
    d.set_is_backplayer(1);
    // One free step and one paid step are already used. The dot below therefore depends on whether
    // the level's band offers a second free step.
    d.mutable_olduser_uplevel()->set_free_usedcnt(1);
    d.mutable_olduser_uplevel()->set_cost_usedcnt(1);
    Data(d);
    ASSERT_TRUE(data->Kind<BsOldUserUpLevelKind>().GetOldUserUpLevelData());
    EXPECT_EQ(data->Kind<BsOldUserUpLevelKind>().GetOldUserUpLevelData()->day, c.day);
  }
  struct Level {
    int level;
    std::size_t steps;
    bool dot;
  };
  // Level 85 has two free steps with one used, so one is left and the dot shows. Level 80 is the
  // last of the first band, whose single step is used up. Level 120 fits no band and reads one
  // step, as many as the first band has.
  for (Level l : {Level{85, 2, true}, Level{120, 1, false}, Level{80, 1, false}}) {
    SCOPED_TRACE(l.level);
    // The level changes after the data has arrived and no new data is sent, so the band must be
    // looked up at the time of the call and not stored with the record.
    RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, l.level);
    const nlohmann::json* steps = data->Kind<BsOldUserUpLevelKind>().GetOldUserUpLevelCurCfg1();
    ASSERT_TRUE(steps && steps->is_array());
    EXPECT_EQ(steps->size(), l.steps);
    EXPECT_EQ(data->Kind<BsOldUserUpLevelKind>().IsOldUserUpLevelNeedRemind(), l.dot);
  }
  // The act's close drops the record.
  Entry(BACK_STAGE_OPERATE_TYPE::DEL_ACT, ID::OLDUSERBACK_UPLEVEL, 4);
  EXPECT_FALSE(data->Kind<BsOldUserUpLevelKind>().GetOldUserUpLevelData());
}

}  // namespace

namespace {

// Three tiers at 10, 30 and 60. Each has one award, and the itemId must turn up later as use_item.
constexpr const char* kPromoteCfg =
    "{act_name = '回归提升', end_time = 4102444800, config = {itemId = 1001, Items = {"
    "{needValue = 10, awards = {{type = 0, id = 1001, count = 1}}}, {needValue = 30, awards = {{type = 0, id = 1002, "
    "count = 2}}}, {needValue = 60, awards = {{type = 0, id = 1003, count = 3}}}}}}";

// The states belong to the tiers in order and may be fewer than the tiers; those left out read as
// 0.
BsActData Promote(int act, int is_back, std::int64_t count, std::vector<int> states) {
  BsActData d;
  d.set_act_id(act);
  d.set_cmd_id(4);
  d.set_is_backplayer(is_back);
  d.mutable_olduser_promote()->set_count(count);
  for (int st : states) d.mutable_olduser_promote()->add_state_t(st);
  return d;
}

// A claim's result for one tier. The idx counts from 1, so tier 2 is the entry at position 1 in
// the checks.
BsActResult PromoteResult(int act, int idx, int state) {
  BsActResult r;
  r.set_act_id(act);
  r.set_cmd_id(4);
  r.mutable_idx_state()->set_idx(idx);
  r.mutable_idx_state()->set_state(state);
  return r;
}

TEST_F(OldUserBackStatesTest, EachPromoteActKeepsItsOwnTiersGatedByItsItemsAndTheCategory) {
  // The two acts reach the same refusal in different ways: the first has no configuration at all,
  // the third gets one that has no Items.
  OpenActs({{ID::OLDUSERBACK_PROMOTE1, 4}, {ID::OLDUSERBACK_PROMOTE3, 4}});
  Requests();
  // Data before the configuration (or one without Items) changes nothing, the flag included.
  Data(Promote(ID::OLDUSERBACK_PROMOTE1, 1, 20, {1}));
  Config(ID::OLDUSERBACK_PROMOTE3, 4, "{act_name = '提升', end_time = 4102444800, config = {itemId = 1001}}");
  Data(Promote(ID::OLDUSERBACK_PROMOTE3, 1, 20, {1}));
  EXPECT_FALSE(data->Kind<BsOldUserPromoteKind>().GetOldUserPromoteAbilityAllDataByActId(ID::OLDUSERBACK_PROMOTE1));
  EXPECT_FALSE(data->Kind<BsOldUserPromoteKind>().GetOldUserPromoteAbilityAllDataByActId(ID::OLDUSERBACK_PROMOTE3));
  EXPECT_EQ(data->is_backplayer, 0);

  Config(ID::OLDUSERBACK_PROMOTE1, 4, kPromoteCfg);
  // This configuration names an attribute where the other names an item, so exactly one of the two
  // optional fields is filled in each record. Its value of 2 stays below the needed 5 and no state
  // is sent, so its dot stays off.
  Config(ID::OLDUSERBACK_PROMOTE3, 4,
         "{act_name = '提升', end_time = 4102444800, config = {attrId = 7, Items = {{needValue = 5}}}}");
  Data(Promote(ID::OLDUSERBACK_PROMOTE1, 1, 35, {2, 1}));
  Data(Promote(ID::OLDUSERBACK_PROMOTE3, 1, 2, {}));
  const auto* one = data->Kind<BsOldUserPromoteKind>().GetOldUserPromoteAbilityAllDataByActId(ID::OLDUSERBACK_PROMOTE1);
  ASSERT_TRUE(one);
  EXPECT_EQ(one->value, 35);
  EXPECT_EQ(one->use_item, std::optional<std::int64_t>(1001));
  EXPECT_FALSE(one->attr_id);
  // Gathers the compared fields of a tier with a generated equality, so the whole list is checked
  // in one comparison, its length and order included.
  struct Row {
    int idx, state;
    std::int64_t cond;
    std::size_t awards;
    bool operator==(const Row&) const = default;
  };
  std::vector<Row> rows;
  for (const auto& r :
       *data->Kind<BsOldUserPromoteKind>().GetOldUserPromoteAbilityDataByActId(ID::OLDUSERBACK_PROMOTE1)) {
    EXPECT_EQ(r.act_id, ID::OLDUSERBACK_PROMOTE1);
    EXPECT_EQ(r.cmd_id, 4);
    rows.push_back({r.idx, r.state, r.cond, r.awards.size()});
  }
  EXPECT_EQ(rows, (std::vector<Row>{{1, 2, 10, 1}, {2, 1, 30, 1}, {3, 0, 60, 1}})) << "a missing state reads 0";
  const auto* three =
      data->Kind<BsOldUserPromoteKind>().GetOldUserPromoteAbilityAllDataByActId(ID::OLDUSERBACK_PROMOTE3);
  ASSERT_TRUE(three);
  EXPECT_EQ(three->attr_id, std::optional<std::int64_t>(7));
  EXPECT_FALSE(three->use_item);
  // Tier 2 of the first act is claimable, which makes its number 1. The third act has nothing to
  // claim and reads 0, so each reminder name leads to its own act.
  EXPECT_EQ(data->GetRemindNumByRemindName(RemindName::BackStageOldUserPromote1), 1);
  EXPECT_EQ(data->GetRemindNumByRemindName(RemindName::BackStageOldUserPromote3), 0);

  // An active player's data stores the flag and leaves the tiers.
  Data(Promote(ID::OLDUSERBACK_PROMOTE1, 2, 99, {2, 2, 2}));
  EXPECT_EQ(data->is_backplayer, 2);
  EXPECT_EQ(data->Kind<BsOldUserPromoteKind>().GetOldUserPromoteAbilityAllDataByActId(ID::OLDUSERBACK_PROMOTE1)->value,
            35);
  EXPECT_EQ(
      (*data->Kind<BsOldUserPromoteKind>().GetOldUserPromoteAbilityDataByActId(ID::OLDUSERBACK_PROMOTE1))[1].state, 1);
}

TEST_F(OldUserBackStatesTest, APromoteResultSetsOneTierOfItsOwnActAndAClosedActDropsOnlyItsRecord) {
  OpenActs({{ID::OLDUSERBACK_PROMOTE1, 4}, {ID::OLDUSERBACK_PROMOTE2, 4}});
  Requests();
  // No configuration or data has arrived for this act yet. The result must be dropped and must not
  // create a record from a single tier.
  Result(PromoteResult(ID::OLDUSERBACK_PROMOTE1, 1, 1));
  EXPECT_FALSE(data->Kind<BsOldUserPromoteKind>().GetOldUserPromoteAbilityAllDataByActId(ID::OLDUSERBACK_PROMOTE1))
      << "no record: ignored";
  // Both acts get the same tiers and the same states, so a difference between them later can come
  // just from the act named in a message.
  for (int act : {ID::OLDUSERBACK_PROMOTE1, ID::OLDUSERBACK_PROMOTE2}) {
    Config(act, 4, kPromoteCfg);
    Data(Promote(act, 1, 35, {2, 1}));
  }
  // Tiers outside the act's rows change nothing.
  for (int bad : {0, 4, -1, INT32_MAX}) Result(PromoteResult(ID::OLDUSERBACK_PROMOTE1, bad, 1));
  std::vector<int> states;
  for (const auto& r :
       *data->Kind<BsOldUserPromoteKind>().GetOldUserPromoteAbilityDataByActId(ID::OLDUSERBACK_PROMOTE1))
    states.push_back(r.state);
  EXPECT_EQ(states, (std::vector<int>{2, 1, 0}));
  // The claim of tier 2 of act 1 leaves act 2's tier 2 claimable.
  Result(PromoteResult(ID::OLDUSERBACK_PROMOTE1, 2, 2));
  EXPECT_EQ(
      (*data->Kind<BsOldUserPromoteKind>().GetOldUserPromoteAbilityDataByActId(ID::OLDUSERBACK_PROMOTE1))[1].state, 2);
  EXPECT_EQ(
      (*data->Kind<BsOldUserPromoteKind>().GetOldUserPromoteAbilityDataByActId(ID::OLDUSERBACK_PROMOTE2))[1].state, 1);
  // The claimed tier puts out the first act's reminder while the second act, with the same tier
  // still claimable, keeps its own.
  EXPECT_EQ(data->GetRemindNumByRemindName(RemindName::BackStageOldUserPromote1), 0);
  EXPECT_EQ(data->GetRemindNumByRemindName(RemindName::BackStageOldUserPromote2), 1);
  // A result of another kind is dropped.
  BsActResult other;
  other.set_act_id(ID::OLDUSERBACK_PROMOTE2);
  other.set_cmd_id(4);
  // The act id is that of a promote act but the content is a sign-up, without an idx_state. The
  // handler has to look at which part is present, since reading an absent one would give default
  // values for idx and state.
  other.mutable_olduser_signup()->set_login_days(2);
  Result(other);
  EXPECT_EQ(
      (*data->Kind<BsOldUserPromoteKind>().GetOldUserPromoteAbilityDataByActId(ID::OLDUSERBACK_PROMOTE2))[1].state, 1);

  Entry(OT::DEL_ACT, ID::OLDUSERBACK_PROMOTE1, 4);
  EXPECT_FALSE(data->Kind<BsOldUserPromoteKind>().GetOldUserPromoteAbilityAllDataByActId(ID::OLDUSERBACK_PROMOTE1));
  EXPECT_TRUE(data->Kind<BsOldUserPromoteKind>().GetOldUserPromoteAbilityAllDataByActId(ID::OLDUSERBACK_PROMOTE2));
  // The reminder is asked for after the record is gone and must answer false, so a caller need not
  // check first whether the act is still open.
  EXPECT_FALSE(data->Kind<BsOldUserPromoteKind>().IsOldUserPromoteAbilityNeedRemindByActId(ID::OLDUSERBACK_PROMOTE1));
}

}  // namespace
