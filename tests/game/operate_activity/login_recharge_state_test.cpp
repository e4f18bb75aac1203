// The login-reward and continuous-recharge kinds: what the model keeps from schedules, data and
// results, and where their red dots stand.
#include <gtest/gtest.h>

#include "game/common/activity_fetch_states.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_name.h"
#include "game/operate_activity/kinds/addup_login_get_gift_kind.h"
#include "game/operate_activity/kinds/addup_login_kind.h"
#include "game/operate_activity/kinds/conti_addup_charge_kind.h"
#include "game/operate_activity/kinds/continuous_login_kind.h"
#include "game/operate_activity/kinds/new_conti_addup_charge_kind.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "game/role/role_data.h"
#include "operate_activity_fixture.h"

namespace {

namespace ID = OPERATE_ACTIVITY_ID;
namespace S = SEVEN_DAYS_LOGIN_FETCH_STATE;

// Drives the operated-activity model through its login-reward and continuous-recharge kinds and
// reads back the state it keeps and the red dots it derives. A test files a schedule with Open,
// sends act data with PushData or a claim result with PushResult, then looks through data->Kind
// and Dot. The order matters: day and tier rows come from the schedule, and data fills states into
// them by position. The recharge fixture builds on the login one and adds schedules with amounts
// per day or per plan. The tests reuse one message between pushes, so a field that is not set
// again goes out with its former value.
class LoginStateTest : public OperateActTest {
 protected:
  static nlohmann::json Award(int id) { return {{"type", 0}, {"id", id}, {"count", 1}, {"bind", 1}}; }
  // Day i gets award id 1000 + i, so Days(2) holds 1001 and 1002 and a row can be told by its
  // award.
  static nlohmann::json Days(int n) {
    nlohmann::json rows = nlohmann::json::array();
    for (int i = 1; i <= n; ++i) rows.push_back({{"awards", {Award(1000 + i)}}, {"icon", i}});
    return rows;
  }
  void Attr(int key, std::int64_t v) { RoleData::Instance->SetAttr(key, v); }
  // Asked anew at each call, so a test may change a role attribute between two calls and compare
  // the answers.
  int Dot(std::string_view name) { return data->GetRemindNumByRemindName(name); }
  // The window of days 1 to 30 holds the fixture's open-server day 3. The row comes by value, so
  // the caller's table stays without the added window.
  void Open(int act_id, nlohmann::json row) {
    row["openday"] = {1, 30};
    Schedule(act_id, std::move(row));
    Load(act_id);
  }
};

TEST_F(LoginStateTest, SignInCountsMakeUpsAndPricesThem) {
  nlohmann::json row{{"Awards", Days(7)}, {"firstSignCostNum", 20}, {"everySignCostAdd", 10}};
  Open(ID::ADDUP_LOGIN_GET_GIFT, row);
  // The schedule alone builds the day list: with no data yet, the login count already reads 1 and
  // the make-up price 0.
  ASSERT_TRUE(data->Kind<OpAddupLoginGetGiftKind>().GetAddupLoginBaseInfo());
  EXPECT_EQ(data->Kind<OpAddupLoginGetGiftKind>().GetAddLoginTimes(), 1);
  EXPECT_EQ(data->Kind<OpAddupLoginGetGiftKind>().GetMakeupCost(), 0);

  OperateActData d;
  d.set_act_id(ID::ADDUP_LOGIN_GET_GIFT);
  auto* m = d.mutable_addup_login_gift();
  m->set_login_days(0);
  PushData(d);
  EXPECT_EQ(data->Kind<OpAddupLoginGetGiftKind>().GetAddLoginTimes(), 1) << "no login day counts as the first";

  m->set_login_days(3);
  m->set_makeup_flag(1);
  m->set_makeup_cnt(2);
  // States go by position, so the four CANNOT entries belong to days 4 to 7, where the loop below
  // expects need_makeup (index 3 is day 4).
  for (int s : {S::FETCHED, S::FETCHED, S::FETCHED, S::CANNOT, S::CANNOT, S::CANNOT, S::CANNOT}) m->add_state_t(s);
  PushData(d);
  const auto& days = *data->Kind<OpAddupLoginGetGiftKind>().GetAddupLoginBaseInfo();
  for (int i = 0; i < 7; ++i) EXPECT_EQ(days[i].need_makeup, i >= 3) << "day " << i + 1;
  EXPECT_EQ(Dot(RemindName::OpActAddupLoginGetGift), 1) << "make-ups alone light the dot";
  // A first price of 20 and a step of 10 fit the 40 as 20 + 2 * 10 for a count of 2.
  EXPECT_EQ(data->Kind<OpAddupLoginGetGiftKind>().GetMakeupCost(), 40);

  // Without make-ups the price is 0 whatever the count says.
  m->set_makeup_flag(0);
  // The count is well above zero on purpose: a price of 0 can then come from the flag and not from
  // an empty count.
  m->set_makeup_cnt(5);
  PushData(d);
  EXPECT_EQ(data->Kind<OpAddupLoginGetGiftKind>().GetMakeupCost(), 0);

  // A longer state list is cut to the days; a shorter one leaves the rest.
  m->clear_state_t();
  // Nine states for seven days. Day 2 takes CAN here, which the shorter list further down must
  // leave in place.
  for (int i = 0; i < 9; ++i) m->add_state_t(S::CAN);
  PushData(d);
  EXPECT_EQ(data->Kind<OpAddupLoginGetGiftKind>().GetAddupLoginBaseInfo()->size(), 7u);
  m->clear_state_t();
  m->add_state_t(S::FETCHED);
  PushData(d);
  EXPECT_EQ((*data->Kind<OpAddupLoginGetGiftKind>().GetAddupLoginBaseInfo())[0].state, S::FETCHED);
  EXPECT_EQ((*data->Kind<OpAddupLoginGetGiftKind>().GetAddupLoginBaseInfo())[1].state, S::CAN);
}

TEST_F(LoginStateTest, AnExtraAwardLightsOnlyAtItsVipGradeAndRowsFitTheRole) {
  nlohmann::json days = Days(2);
  // Index 1 is day 2, so the extra award that needs VIP grade 5 belongs to the second day.
  days[1]["exVipCond"] = 5;
  days[0]["awards"] = {Award(2001),
                       {{"id", 2002}, {"count", 1}, {"job", 2}},
                       {{"id", 2003}, {"count", 1}, {"sex", 1}},
                       {{"id", 2004}, {"count", 1}, {"effectId", 10}}};
  Open(ID::CONTINUOUS_LOGIN, {{"Awards", days}});
  // With job 2 and sex 0, award 2002 fits by its job, 2003 drops out for its sex, and 2001 and
  // 2004 name neither and stay.
  Attr(OBJ_ATTR::ACTOR_PROF, 2);
  Attr(OBJ_ATTR::ACTOR_SEX, 0);
  Attr(OBJ_ATTR::ACTOR_VIP_GRADE, 4);

  // Only job 2 named: the role of job 2 gets it whatever the sex; a sex of 1 is another's.
  const auto items = data->Kind<OpContinuousLoginKind>().GetContinuousLoginRewardData(1, 1);
  ASSERT_TRUE(items);
  std::vector<int> ids;
  for (const LoginAwardItem& i : *items) ids.push_back(i.item_id);
  EXPECT_EQ(ids, (std::vector<int>{2001, 2002, 2004}));
  EXPECT_EQ(items->back().sp_effect_id, 10);
  EXPECT_FALSE(items->front().sp_effect_id);
  EXPECT_FALSE(data->Kind<OpContinuousLoginKind>().GetContinuousLoginRewardData(3, 1)) << "a day without a row";

  OperateActData d;
  d.set_act_id(ID::CONTINUOUS_LOGIN);
  // Entries count as days in the order they are added: this one is day 1, and s below is day 2,
  // the day with the VIP condition.
  auto* day2 = d.mutable_continuous_login()->add_state_t();
  day2->set_state_1(S::FETCHED);
  auto* s = d.mutable_continuous_login()->add_state_t();
  s->set_state_1(S::FETCHED);
  // The ordinary awards of both days are fetched, so the extra award is the one thing left that
  // could light the dot.
  s->set_state_2(S::CAN);
  PushData(d);
  EXPECT_EQ(Dot(RemindName::OpActContinuousLogin), 0) << "VIP 4 is below the extra award's 5";
  // No data is pushed between the two checks: the dot follows the role's current grade, and a
  // grade equal to the condition is enough.
  Attr(OBJ_ATTR::ACTOR_VIP_GRADE, 5);
  EXPECT_EQ(Dot(RemindName::OpActContinuousLogin), 1);

  // A result of type 2 sets the extra award; a day outside the strip changes nothing.
  OperateActResult r;
  r.set_act_id(ID::CONTINUOUS_LOGIN);
  // The result's idx counts from 1, so 2 lands in list index 1.
  r.set_idx(2);
  r.set_state(S::FETCHED);
  r.mutable_login_award()->set_type(2);
  PushResult(r);
  EXPECT_EQ((*data->Kind<OpContinuousLoginKind>().GetContinuousLoginBaseInfo())[1].state_2, S::FETCHED);
  EXPECT_EQ((*data->Kind<OpContinuousLoginKind>().GetContinuousLoginBaseInfo())[1].state_1, S::FETCHED);
  // The strip has two days, so idx 9 must be dropped before it is used as an index.
  r.set_idx(9);
  PushResult(r);
  EXPECT_EQ(Dot(RemindName::OpActContinuousLogin), 0);
}

TEST_F(LoginStateTest, LoginDayTiersComeWithTheirDataAndNeedTheSchedule) {
  OperateActData d;
  d.set_act_id(ID::ADDUP_LOGIN);
  d.mutable_addup_login()->set_login_day(3);
  for (int s : {2, 0, 1, 1}) d.mutable_addup_login()->add_state_t(s);
  // The tier list built before the schedule: empty and dark.
  data->Kind<OpAddupLoginKind>().InitAddupLoginData(d);
  // The list exists but has no rows, which is not the same as never having been built; callers can
  // tell the two apart.
  ASSERT_TRUE(data->Kind<OpAddupLoginKind>().GetAddupLoginData());
  EXPECT_TRUE(data->Kind<OpAddupLoginKind>().GetAddupLoginData()->empty());
  EXPECT_FALSE(data->Kind<OpAddupLoginKind>().IsAddupLoginNeedRemind());

  nlohmann::json tiers = nlohmann::json::array();
  for (int c : {1, 3, 5, 7}) tiers.push_back({{"cond", c}, {"awards", {Award(1001)}}});
  Open(ID::ADDUP_LOGIN, {{"week", {5, 0}}, {"Awards", tiers}});
  // The same message again, now with the schedule filed, so the tiers get their rows.
  PushData(d);
  ASSERT_EQ(data->Kind<OpAddupLoginKind>().GetAddupLoginData()->size(), 4u);
  // Conditions 1, 3, 5, 7 pair with states 2, 0, 1, 1, so index 2 is the tier for 5 days with
  // state 1.
  EXPECT_EQ((*data->Kind<OpAddupLoginKind>().GetAddupLoginData())[2].state, 1);
  EXPECT_EQ((*data->Kind<OpAddupLoginKind>().GetAddupLoginData())[3].cond, 7);
  EXPECT_EQ(data->Kind<OpAddupLoginKind>().GetAddupLoginDayNum(), 3);
  // The reminder goes by the states sent, not by the day count: the tiers in state 1 ask for 5 and
  // 7 days while the login day is 3.
  EXPECT_TRUE(data->Kind<OpAddupLoginKind>().IsAddupLoginNeedRemind());
}

// ---- Continuous recharge ----

class ContiChargeStateTest : public LoginStateTest {
 protected:
  // Day i asks for 100 * i, so three days ask for 100, 200 and 300.
  void OpenConti(int days) {
    nlohmann::json rows = nlohmann::json::array();
    for (int i = 1; i <= days; ++i) rows.push_back({{"dailyRechargeNum", 100 * i}, {"awards", {Award(1000 + i)}}});
    Open(ID::CONTINUOUS_ADDUP_CHARGE, {{"Awards", rows}});
  }
  // One plan per entry of golds, each with the same award on every day, so plans differ just by
  // their Gold.
  void OpenPlans(int act_id, std::vector<std::int64_t> golds, int days) {
    nlohmann::json plans = nlohmann::json::array();
    for (std::int64_t g : golds) {
      nlohmann::json per_day = nlohmann::json::array();
      for (int i = 0; i < days; ++i) per_day.push_back({Award(1001)});
      plans.push_back({{"Gold", g}, {"Awards", per_day}});
    }
    Open(act_id, {{"Rewards", plans}});
  }
  // Each pair is a plan's current day and its row states. The first pair is plan 1, and plans at
  // the end may be left out.
  void PushPlans(int act_id, std::int64_t money, std::vector<std::pair<int, std::vector<int>>> plans) {
    OperateActData d;
    d.set_act_id(act_id);
    d.mutable_new_conti_charge()->set_money(money);
    for (auto& [day, states] : plans) {
      auto* p = d.mutable_new_conti_charge()->add_info_list();
      p->set_day(day);
      for (int s : states) p->add_state_t(s);
    }
    PushData(d);
  }
};

TEST_F(ContiChargeStateTest, ADayTurningClaimableLightsTheDotAndMissingMoneyStaysMissing) {
  OpenConti(3);
  OperateActData d;
  d.set_act_id(ID::CONTINUOUS_ADDUP_CHARGE);
  d.mutable_conti_charge()->set_day(2);
  auto* e1 = d.mutable_conti_charge()->add_awar_info();
  e1->set_money(100);
  e1->set_state(2);
  d.mutable_conti_charge()->add_awar_info()->set_state(0);
  PushData(d);
  ASSERT_TRUE(data->Kind<OpContiAddupChargeKind>().GetContinousAddupChargeData());
  const auto& rows = data->Kind<OpContiAddupChargeKind>().GetContinousAddupChargeData()->awar_info;
  // The rows follow the schedule's three days although the message carries two entries; the third
  // has no money either.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].money, 100);
  EXPECT_FALSE(rows[1].money) << "an entry without money keeps none";
  EXPECT_FALSE(rows[2].money);
  EXPECT_EQ(Dot(RemindName::OpActContiAddupCharge), 0);
  // Day 2 of 3 leaves days 2 and 3, the current one included: 3 - 2 + 1 = 2.
  EXPECT_EQ(data->Kind<OpContiAddupChargeKind>().GetContinousAddupLessDay(), 2);

  // The accessor counts from 0, so this is day 2, which moves from state 0 to the claimable state
  // 1.
  d.mutable_conti_charge()->mutable_awar_info(1)->set_state(1);
  PushData(d);
  EXPECT_EQ(Dot(RemindName::OpActContiAddupCharge), 1);
}

TEST_F(ContiChargeStateTest, APlanLightsOnlyForItsCurrentDay) {
  OpenPlans(ID::CONTINUOUS_ADDUP_CHARGE_NEW, {600, 1980, 3000, 6000}, 4);
  EXPECT_EQ(data->Kind<OpNewContiAddupChargeKind>().GetNewContiRemindFlags(1), (std::vector<int>{0, 0, 0}))
      << "four plans start with three flags";
  int fired = 0;
  // b is declared after fired and so is destroyed first, which matters because the handler writes
  // to fired by reference.
  auto b = ScopedBinding(GlobalEventSystem::Bind(OperateActivityEventType::NewContinousSubRemind, [&] { ++fired; }));
  // Plan 1 at day 0 looks at row 1; plan 2 at day 3 with rows 1-3 claimable lights for row 3.
  PushPlans(ID::CONTINUOUS_ADDUP_CHARGE_NEW, 100, {{0, {1, 0, 0, 0}}, {3, {1, 1, 1, 0}}, {0, {0}}, {0, {0}}});
  // Plan 4 was sent but is dark, and the list still has three flags; the fourth appears below once
  // that plan lights.
  EXPECT_EQ(data->Kind<OpNewContiAddupChargeKind>().GetNewContiRemindFlags(1), (std::vector<int>{1, 1, 0}));
  EXPECT_GT(fired, 0);
  PushPlans(ID::CONTINUOUS_ADDUP_CHARGE_NEW, 100, {{0, {2}}, {3, {1, 1, 2, 0}}, {0, {0}}, {1, {1}}});
  EXPECT_EQ(data->Kind<OpNewContiAddupChargeKind>().GetNewContiRemindFlags(1), (std::vector<int>{0, 0, 0, 1}))
      << "row 3 fetched: plan 2 dark though rows 1 and 2 are claimable; plan 4 adds its flag";

  // A result for a missing plan or day changes nothing.
  OperateActResult r;
  r.set_act_id(ID::CONTINUOUS_ADDUP_CHARGE_NEW);
  // Plan and day both count from 1: plan 2, day 3 is awar_info[2], which the last push left at 2,
  // so a change to 1 shows.
  r.mutable_new_conti_charge()->set_idx1(2);
  r.mutable_new_conti_charge()->set_idx2(3);
  r.mutable_new_conti_charge()->set_state(1);
  PushResult(r);
  EXPECT_EQ(data->Kind<OpNewContiAddupChargeKind>().GetNewContiPlan(1, 2)->awar_info[2].state, 1);
  r.mutable_new_conti_charge()->set_idx1(7);
  PushResult(r);
  r.mutable_new_conti_charge()->set_idx1(2);
  // Day 0 lies below the first day and must not become index -1.
  r.mutable_new_conti_charge()->set_idx2(0);
  PushResult(r);
  EXPECT_EQ(data->Kind<OpNewContiAddupChargeKind>().GetNewContiPlan(1, 2)->awar_info[2].state, 1);
}

TEST_F(ContiChargeStateTest, ClosingOneVariantLeavesTheOther) {
  OpenPlans(ID::CONTINUOUS_ADDUP_CHARGE_NEW2, {600}, 2);
  // 1980 is not a multiple of 100, so the label below also shows the rounding: 1980 / 100 = 19.8
  // is written as 19.
  OpenPlans(ID::CONTINUOUS_ADDUP_CHARGE_NEW3, {600, 1980}, 2);
  // Two plans are scheduled and one is sent. These values belong to variant 3 and must survive the
  // clearing of variant 2.
  PushPlans(ID::CONTINUOUS_ADDUP_CHARGE_NEW3, 300, {{1, {1}}});
  data->ClearActDataByActID(ID::CONTINUOUS_ADDUP_CHARGE_NEW2);
  EXPECT_FALSE(data->Kind<OpNewContiAddupChargeKind>().GetNewContiRecord(2));
  ASSERT_TRUE(data->Kind<OpNewContiAddupChargeKind>().GetNewContiRecord(3));
  EXPECT_EQ(data->Kind<OpNewContiAddupChargeKind>().GetNewContiRecord(3)->money, 300);
  EXPECT_EQ(data->Kind<OpNewContiAddupChargeKind>().GetNewContiPlan(3, 1)->awar_info[0].state, 1);
  // A plan's label is its daily amount in yuan (100 diamonds a yuan, rounded down); without a
  // record: two empty labels.
  EXPECT_EQ(data->Kind<OpNewContiAddupChargeKind>().GetNewContiNameTab(3),
            (std::vector<std::string>{"每日充值6元", "每日充值19元"}));
  EXPECT_EQ(data->Kind<OpNewContiAddupChargeKind>().GetNewContiNameTab(2), (std::vector<std::string>{"", ""}));
}

}  // namespace
