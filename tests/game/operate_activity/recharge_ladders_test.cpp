// The recharge and spend ladders kept beside the core: the six amount and day ladders, the once
// charge, the repeat and new repeat charges, the new ranks, and the claim a row sends.
#include <gtest/gtest.h>

#include <functional>
#include <string_view>
#include <vector>

#include "game/common/remind_name.h"
#include "game/operate_activity/kinds/money_ladder_kind.h"
#include "game/operate_activity/kinds/new_rank_kind.h"
#include "game/operate_activity/kinds/new_repeat_charge_kind.h"
#include "game/operate_activity/kinds/repeat_charge_kind.h"
#include "game/operate_activity/kinds/time_limit_once_charge_kind.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "operate_activity_fixture.h"
#include "runtime/event_system.h"

namespace {

namespace ID = OPERATE_ACTIVITY_ID;

// Fixture for the recharge and spend kinds. A test schedules an act with Ladder or its own row,
// feeds records built by DayNum or Money and single-tier results built by Tier, then reads the
// tiers back through States. Tier numbers in results count from 1, while the C++ lists count from
// 0.
class RechargeLadderTest : public OperateActTest {
 protected:
  // Each tier is itself a list holding one award record, so Rewards(2) gives two lists with the
  // ids 1001 and 1002. That is why Rewards(1)[0] can stand for a whole award list in other rows.
  static nlohmann::json Rewards(int n) {
    nlohmann::json r = nlohmann::json::array();
    for (int i = 0; i < n; ++i) r.push_back({{{"type", 0}, {"id", 1001 + i}, {"count", 1}}});
    return r;
  }
  // Pairs each threshold with one reward list, so the ladder has as many tiers as values. The size
  // has to be read before values is moved into the row, since the moved-from json no longer holds
  // the thresholds.
  void Ladder(int act, const char* threshold, nlohmann::json values) {
    nlohmann::json row = OpenDay(1, 7);
    row["Rewards"] = Rewards(static_cast<int>(values.size()));
    row[threshold] = std::move(values);
    Schedule(act, row);
    Load(act);
  }
  // Builds a record for the kinds that count days: the days done, the amount and the states by
  // tier position. A list shorter than the ladder is allowed and leaves the later tiers without a
  // state.
  static OperateActData DayNum(int act, int days, std::int64_t count, std::vector<int> states) {
    OperateActData d;
    d.set_act_id(act);
    d.mutable_day_num()->set_day_num(days);
    d.mutable_day_num()->set_count(count);
    for (int s : states) d.mutable_day_num()->add_state_t(s);
    return d;
  }
  // The same amount and states in the ladder message, which has no day number. Sent to a
  // day-number act it counts as a record of another kind.
  static OperateActData Money(int act, std::int64_t count, std::vector<int> states) {
    OperateActData d;
    d.set_act_id(act);
    d.mutable_ladder()->set_count(count);
    for (int s : states) d.mutable_ladder()->add_state_t(s);
    return d;
  }
  // A result for a single tier; idx is passed on unchecked, so tests can send 0 or a number past
  // the last tier.
  static OperateActResult Tier(int act, int idx, int state) {
    OperateActResult r;
    r.set_act_id(act);
    r.mutable_ladder_result()->set_idx(idx);
    r.mutable_ladder_result()->set_state(state);
    return r;
  }
  // An absent list and an empty one both come out as an empty vector, so tests that care about the
  // difference check the optional itself first. A tier without a state stays nullopt and is not
  // turned into 0.
  static std::vector<std::optional<int>> States(const std::optional<std::vector<LadderTier>>& tiers) {
    std::vector<std::optional<int>> out;
    if (tiers)
      for (const LadderTier& t : *tiers) out.push_back(t.state);
    return out;
  }
};

// The six amount and day ladders share their rules; each keeps its own fields.
struct LadderKind {
  int act;
  // Schedule field that holds the thresholds: Days for the day-number kinds, Gold for the money
  // kinds.
  const char* threshold;
  std::string_view remind;
  // Raised for each record and each result the act receives once it is scheduled, even a result
  // that changes no tier.
  EventId<> event;
  bool days;  // the day-number kinds' data carries the days done
  // Hands out a reference to the list kept in the data, so the lambdas must declare a reference
  // return. A lambda returning by value would leave the caller with a reference to a destroyed
  // temporary.
  std::function<const std::optional<std::vector<LadderTier>>&(const OperateActivityData&)> tiers;
  std::function<std::int64_t(const OperateActivityData&)> amount;
};

// One entry for each of the six ladders, so a single test body can run over them all. A new ladder
// kind needs its act, threshold field, dot, event and both getters here.
std::vector<LadderKind> Kinds() {
  namespace E = OperateActivityEventType;
  using D = OperateActivityData;
  return {{ID::DAY_NUM_SPEND, "Days", RemindName::OpActDayNumSpend, E::DAY_NUM_SPEND_CHANGE, true,
           [](const D& d) -> const auto& {return d.Kind<OpMoneyLadderKind>().GetDayNumSpendData();
}
, [](const D& d) { return d.Kind<OpMoneyLadderKind>().GetDaySpendNum(); }
}  // namespace
, {ID::DAY_NUM_CHARGE, "Days", RemindName::OpActDayNumCharge, E::DAY_NUM_RECHARGE_DATA_CHANGE, true,
   [](const D& d) -> const auto& {return d.Kind<OpMoneyLadderKind>().GetDayNumRechargeData();
}
, [](const D& d) { return d.Kind<OpMoneyLadderKind>().GetDayRechargeNum(); }
}
, {ID::ACCUMULATE_RECHARGE, "Gold", RemindName::OpActAccuCharge, E::TIME_LIMITED_HEAP_RECHARGE_CHANGE, false,
   [](const D& d) -> const auto& {return d.Kind<OpMoneyLadderKind>().GetRechargeData();
}
, [](const D& d) { return d.Kind<OpMoneyLadderKind>().GetRechargeMoney(); }
}
, {ID::DAILY_CHARGE, "Gold", RemindName::OpActDailyAccuCharge, E::DAILY_ACCU_CHARGE_CHANGE, false,
   [](const D& d) -> const auto& {return d.Kind<OpMoneyLadderKind>().GetDailyRechargeData();
}
, [](const D& d) { return d.Kind<OpMoneyLadderKind>().GetDailyRechargeMoney(); }
}
, {ID::ACCUMULATE_SPEND, "Gold", RemindName::OpActAccuSpend, E::TIME_LIMITED_HEAP_CONSUME_CHANGE, false,
   [](const D& d) -> const auto& {return d.Kind<OpMoneyLadderKind>().GetConsumeData();
}
, [](const D& d) { return d.Kind<OpMoneyLadderKind>().GetConsumeMoney(); }
}
, {ID::DAILY_SPEND, "Gold", RemindName::OpActDailySpend, E::DAILY_CONSUME_CHANGE, false,
   [](const D& d) -> const auto& {return d.Kind<OpMoneyLadderKind>().GetDailyConsumeData();
}
, [](const D& d) { return d.Kind<OpMoneyLadderKind>().GetDailyConsumeMoney(); }
}
,
}
;
}

// Takes each ladder through its whole life: record before the schedule, schedule, record, results,
// new record, deletion. The order matters, as each step starts from the state the one before it
// left.
TEST_F(RechargeLadderTest, EachLadderRebuildsFromDataTakesResultsAndDropsAtTheEnd) {
  for (const LadderKind& k : Kinds()) {
    SCOPED_TRACE(k.remind);
    // Picks the record shape the kind accepts. The days done are fixed at 2 and play no part in
    // the money kinds.
    auto data_of = [&k](std::int64_t count, std::vector<int> st) {
      return k.days ? DayNum(k.act, 2, count, std::move(st)) : Money(k.act, count, std::move(st));
    };
    // Before the schedule a record changes nothing, and is not replayed afterwards.
    data->ClearActDataByActID(k.act);
    PushData(data_of(50, {1, 1, 1}));
    EXPECT_FALSE(k.tiers(*data));
    Ladder(k.act, k.threshold, {5, 10, 20});
    // A schedule alone builds no tiers; they appear with the first record after it. Seeing none
    // here also shows that the early record with amount 50 was not kept.
    EXPECT_FALSE(k.tiers(*data));
    EXPECT_EQ(k.amount(*data), 0);
    int events = 0;
    // Declared after the counter and so destroyed before it, which keeps the lambda's reference
    // valid for as long as the binding object lives.
    ScopedBinding ev(GlobalEventSystem::Bind(k.event, [&events] { ++events; }));
    // Two states for three tiers: tier 1 gets 0, tier 2 gets 1 and tier 3 gets none.
    PushData(data_of(300, {0, 1}));
    EXPECT_EQ(events, 1);
    ASSERT_TRUE(k.tiers(*data));
    EXPECT_EQ(States(k.tiers(*data)), (std::vector<std::optional<int>>{0, 1, std::nullopt}))
        << "tier 3 lies beyond the server's states";
    EXPECT_EQ(k.tiers(*data)->at(2).idx, 3);
    // The third threshold, 20, lands in day_cond for the day-number kinds and in money for the
    // others.
    EXPECT_EQ(k.days ? k.tiers(*data)->at(2).day_cond : k.tiers(*data)->at(2).money, 20);
    EXPECT_EQ(k.tiers(*data)->at(0).awards.size(), 1u);
    EXPECT_EQ(k.amount(*data), 300);
    // The dot is on because tier 2 has state 1. States 0 and 2 do not light it, as the check after
    // the results shows.
    EXPECT_EQ(data->GetRemindNumByRemindName(k.remind), 1);
    // A result for tier 2 while tier 1 is not reached keeps the rest; a tier off the ladder
    // changes nothing.
    PushResult(Tier(k.act, 2, 2));
    PushResult(Tier(k.act, 9, 1));
    // Tier numbers start at 1, so 0 is as far off the ladder as 9 and must not reach the first
    // tier.
    PushResult(Tier(k.act, 0, 1));
    EXPECT_EQ(States(k.tiers(*data)), (std::vector<std::optional<int>>{0, 2, std::nullopt}));
    EXPECT_EQ(data->GetRemindNumByRemindName(k.remind), 0);
    // One event for the record and one for each of the three results, the two that matched no tier
    // included: 1 + 3 = 4.
    EXPECT_EQ(events, 4);
    // The next record replaces every state, the one the result changed included.
    PushData(data_of(400, {1, 1, 0}));
    EXPECT_EQ(States(k.tiers(*data)), (std::vector<std::optional<int>>{1, 1, 0}));
    EXPECT_EQ(k.amount(*data), 400);
    // Deleted: the ladder goes, a money kind's amount answers 0 and the dot is off.
    data->ClearActDataByActID(k.act);
    EXPECT_FALSE(k.tiers(*data));
    if (!k.days) {
      EXPECT_EQ(k.amount(*data), 0);
    }
    EXPECT_EQ(data->GetRemindNumByRemindName(k.remind), 0);
  }
}

TEST_F(RechargeLadderTest, TheDayNumberKindsKeepTheDaysDoneAndTheDayCondition) {
  // With no schedule the condition answers its default, 1980; the Gold of the schedule, 680,
  // replaces it below.
  EXPECT_EQ(data->Kind<OpMoneyLadderKind>().GetDayNumRechargeCntCond(), 1980);
  nlohmann::json row = OpenDay(1, 7);
  row["Rewards"] = Rewards(2);
  row["Days"] = {1, 3};
  row["Gold"] = 680;
  Schedule(ID::DAY_NUM_CHARGE, row);
  Load(ID::DAY_NUM_CHARGE);
  EXPECT_EQ(data->Kind<OpMoneyLadderKind>().GetDayNumRechargeCntCond(), 680);
  // The days done come from a record and stay unset until one arrives, so no record can be told
  // from zero days.
  EXPECT_FALSE(data->Kind<OpMoneyLadderKind>().GetRechargeDayNum());
  PushData(DayNum(ID::DAY_NUM_CHARGE, 2, 700, {1, 0}));
  EXPECT_EQ(data->Kind<OpMoneyLadderKind>().GetRechargeDayNum(), 2);
  // A schedule without `Rewards` gives an empty ladder without a dot.
  Schedule(ID::DAY_NUM_SPEND, OpenDay(1, 7));
  Load(ID::DAY_NUM_SPEND);
  PushData(DayNum(ID::DAY_NUM_SPEND, 1, 10, {1}));
  ASSERT_TRUE(data->Kind<OpMoneyLadderKind>().GetDayNumSpendData());
  EXPECT_TRUE(data->Kind<OpMoneyLadderKind>().GetDayNumSpendData()->empty());
  // Days and amount are still taken from the record although the ladder has no tiers. Its state 1
  // has no tier to attach to, so it lights no dot.
  EXPECT_EQ(data->Kind<OpMoneyLadderKind>().GetSpendDayNum(), 1);
  EXPECT_EQ(data->GetRemindNumByRemindName(RemindName::OpActDayNumSpend), 0);
  // A record of another kind changes nothing.
  PushData(Money(ID::DAY_NUM_SPEND, 99, {1}));
  // The amount of the last matching record, 10, stays; the 99 came in the ladder message and is
  // ignored.
  EXPECT_EQ(data->Kind<OpMoneyLadderKind>().GetDaySpendNum(), 10);
}

// Unlike the amount and day ladders, this kind has its tiers as soon as it is scheduled, all at
// state 0, and each later message changes just the tiers it reaches.
TEST_F(RechargeLadderTest, OnceChargeTiersStartAtThePriceAndTakeStatesByTier) {
  EXPECT_FALSE(data->Kind<OpTimeLimitOnceChargeKind>().GetTimeLimitOnceData());
  nlohmann::json row = OpenDay(1, 7);
  // Each tier is a full entry with its own text, price and award list, so no parallel threshold
  // array is needed.
  for (int money : {6, 30, 98})
    row["Awards"].push_back({{"desc", "tier" + std::to_string(money)}, {"Money", money}, {"Rewards", Rewards(1)[0]}});
  Schedule(ID::TIME_LIMIT_ONCE_CHARGE, row);
  Load(ID::TIME_LIMIT_ONCE_CHARGE);
  ASSERT_TRUE(data->Kind<OpTimeLimitOnceChargeKind>().GetTimeLimitOnceData());
  EXPECT_EQ(States(data->Kind<OpTimeLimitOnceChargeKind>().GetTimeLimitOnceData()),
            (std::vector<std::optional<int>>{0, 0, 0}));
  EXPECT_EQ(data->Kind<OpTimeLimitOnceChargeKind>().GetTimeLimitOnceData()->at(1).money, 30);
  EXPECT_EQ(data->Kind<OpTimeLimitOnceChargeKind>().GetTimeLimitOnceData()->at(1).desc, "tier30");
  OperateActData d;
  d.set_act_id(ID::TIME_LIMIT_ONCE_CHARGE);
  // One state sets tier 1; tiers 2 and 3 keep their 0 and do not turn into nullopt.
  d.mutable_once_charge()->add_state_t(2);
  PushData(d);
  EXPECT_EQ(States(data->Kind<OpTimeLimitOnceChargeKind>().GetTimeLimitOnceData()),
            (std::vector<std::optional<int>>{2, 0, 0}));
  EXPECT_EQ(data->GetRemindNumByRemindName(RemindName::OpActTimeLimitOnceCharge), 0);
  PushResult(Tier(ID::TIME_LIMIT_ONCE_CHARGE, 3, 1));
  // The ladder ends at tier 3, so a result for tier 4 is dropped while the one for tier 3 before
  // it holds.
  PushResult(Tier(ID::TIME_LIMIT_ONCE_CHARGE, 4, 1));
  EXPECT_EQ(States(data->Kind<OpTimeLimitOnceChargeKind>().GetTimeLimitOnceData()),
            (std::vector<std::optional<int>>{2, 0, 1}));
  EXPECT_EQ(data->GetRemindNumByRemindName(RemindName::OpActTimeLimitOnceCharge), 1);
  // A result carrying the whole list sets the tiers it names.
  OperateActResult all;
  all.set_act_id(ID::TIME_LIMIT_ONCE_CHARGE);
  // Two states for three tiers: tiers 1 and 2 become 2, and tier 3 keeps the 1 set by the earlier
  // result.
  all.mutable_once_charge()->add_state_t(2);
  all.mutable_once_charge()->add_state_t(2);
  PushResult(all);
  EXPECT_EQ(States(data->Kind<OpTimeLimitOnceChargeKind>().GetTimeLimitOnceData()),
            (std::vector<std::optional<int>>{2, 2, 1}));
}

TEST_F(RechargeLadderTest, RepeatChargesCountClaimsAndChances) {
  EXPECT_EQ(data->Kind<OpRepeatChargeKind>().GetRepeatChargeRestCount(), 10);
  // The first two numbers are the count limit and the gold needed, 10 and 100 by default.
  // Scheduling with 3 and 500 turns them into {3, 500, 0, 0}, and the other two stay 0 until a
  // record.
  EXPECT_EQ(data->Kind<OpNewRepeatChargeKind>().GetNewRepeatChargeData(), (NewRepeatCounts{10, 100, 0, 0}));
  nlohmann::json rep = OpenDay(1, 7);
  rep["Gold"] = 300;
  rep["LimitCount"] = 5;
  rep["Rewards"] = Rewards(2);
  Schedule(ID::REPEAT_CHARGE, rep);
  Load(ID::REPEAT_CHARGE);
  ASSERT_TRUE(data->Kind<OpRepeatChargeKind>().GetRepeatChargeBaseData());
  EXPECT_EQ(data->Kind<OpRepeatChargeKind>().GetRepeatChargeBaseData()->limitCnt, 5);
  EXPECT_EQ(data->GetRemindNumByRemindName(RemindName::OpActRepeatCharge), 0) << "no count yet";
  // The remaining count arrives in a result. Two left lights the dot and none left clears it, in
  // this order so that the switch-off is seen too.
  for (const auto& [rest, dot] : std::vector<std::pair<int, int>>{{2, 1}, {0, 0}}) {
    OperateActResult r;
    r.set_act_id(ID::REPEAT_CHARGE);
    r.mutable_rest_time()->set_rest_time(rest);
    PushResult(r);
    EXPECT_EQ(data->Kind<OpRepeatChargeKind>().GetRepeatChargeRestCount(), rest);
    EXPECT_EQ(data->GetRemindNumByRemindName(RemindName::OpActRepeatCharge), dot) << rest;
  }

  nlohmann::json nrep = OpenDay(1, 7);
  nrep["needRechargeGold"] = 500;
  nrep["maxRechargeCount"] = 3;
  nrep["Rewards"] = Rewards(3);
  Schedule(ID::NEW_REPEAT_CHARGE, nrep);
  Load(ID::NEW_REPEAT_CHARGE);
  EXPECT_EQ(data->Kind<OpNewRepeatChargeKind>().GetNewRepeatChargeData(), (NewRepeatCounts{3, 500, 0, 0}));
  ASSERT_TRUE(data->Kind<OpNewRepeatChargeKind>().GetNewRepeatChargeAwards());
  EXPECT_EQ(data->Kind<OpNewRepeatChargeKind>().GetNewRepeatChargeAwards()->size(), 3u);
  // The dot follows chances owned against chances used: 3 owned and 3 used leaves none, 3 owned
  // and 2 used leaves one to claim.
  for (const auto& [used, dot] : std::vector<std::pair<int, int>>{{3, 0}, {2, 1}}) {
    OperateActData d;
    d.set_act_id(ID::NEW_REPEAT_CHARGE);
    d.mutable_new_repeat()->set_own_cnt(3);
    d.mutable_new_repeat()->set_used_cnt(used);
    PushData(d);
    EXPECT_EQ(data->GetRemindNumByRemindName(RemindName::OpActNewRepeatCharge), dot) << used;
  }
}

// A rank record is accepted just between the schedule and the deletion. The same message is pushed
// before, during and after that span, so the outcome depends on the schedule alone.
TEST_F(RechargeLadderTest, NewRanksKeepTheirRecordFromTheScheduleUntilTheEnd) {
  OperateActData d;
  d.set_act_id(ID::NEW_CHARGE_RANK);
  d.mutable_new_rank()->set_my_rank(4);
  d.mutable_new_rank()->set_cur_money(900);
  d.mutable_new_rank()->set_my_fetch_state(1);
  PushData(d);
  EXPECT_FALSE(data->Kind<OpNewRankKind>().GetNewChargeRankData()) << "no schedule yet";
  nlohmann::json row = OpenDay(1, 7);
  // cond is the rank range a tier covers, first and last rank, and is read back as a pair such as
  // {2, 10}.
  row["Awards"] = {{{"desc", "第1名"}, {"icon", 9}, {"cond", {1, 1}}, {"awards", Rewards(2)[0]}},
                   {{"desc", "第2-10名"}, {"icon", 9}, {"cond", {2, 10}}, {"awards", Rewards(1)[0]}}};
  row["exAward"] = {{"desc", "充值满1000"}, {"awards", Rewards(1)[0]}};
  Schedule(ID::NEW_CHARGE_RANK, row);
  Load(ID::NEW_CHARGE_RANK);
  ASSERT_TRUE(data->Kind<OpNewRankKind>().GetNewChargeRankData());
  // Scheduling creates an empty record. A rank of 0, not 4, shows that the message pushed earlier
  // was not replayed.
  EXPECT_EQ(data->Kind<OpNewRankKind>().GetNewChargeRankData()->my_rank, 0);
  // Read just while the act is scheduled; after the deletion the test asks for the awards again
  // and does not reuse this reference.
  const NewRankAwards& awards = data->Kind<OpNewRankKind>().GetNewChargeRankAwards();
  ASSERT_EQ(awards.rank_awards.size(), 2u);
  EXPECT_EQ(awards.rank_awards[1].cond, (std::pair<int, int>{2, 10}));
  EXPECT_EQ(awards.rank_awards[1].act_id, ID::NEW_CHARGE_RANK);
  EXPECT_EQ(awards.spec_des, "充值满1000");
  EXPECT_EQ(awards.special_awards.size(), 1u);
  int events = 0;
  ScopedBinding ev(GlobalEventSystem::Bind(OperateActivityEventType::NEW_CHARGE_RANK_DATA, [&] { ++events; }));
  PushData(d);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(data->Kind<OpNewRankKind>().GetNewChargeRankData()->cur_money, 900);
  // The dot comes from my_fetch_state being 1 in the record.
  EXPECT_EQ(data->GetRemindNumByRemindName(RemindName::OpActNewChargeRank), 1);
  EXPECT_FALSE(data->Kind<OpNewRankKind>().GetNewSpendRankData()) << "the spend rank keeps its own";
  data->ClearActDataByActID(ID::NEW_CHARGE_RANK);
  EXPECT_FALSE(data->Kind<OpNewRankKind>().GetNewChargeRankData());
  EXPECT_TRUE(data->Kind<OpNewRankKind>().GetNewChargeRankAwards().rank_awards.empty());
  PushData(d);
  EXPECT_FALSE(data->Kind<OpNewRankKind>().GetNewChargeRankData());
}

TEST_F(RechargeLadderTest, AClaimCarriesCommandZeroTheTierAndOperationOne) {
  // Requests already sent are counted first, so the check is about the one claim added here.
  const std::size_t before = h.Sent<CSOperateActivityReq>().size();
  ctrl->ReqOperateActOpr(OperateActivityData::GetOneOpenActCmdID(ID::DAY_NUM_SPEND), ID::DAY_NUM_SPEND, 2);
  h.Step();
  const auto sent = h.Sent<CSOperateActivityReq>();
  ASSERT_EQ(sent.size(), before + 1);
  const CSOperateActivityReq& r = sent.back();
  EXPECT_EQ(r.handle_type(), OPERATE_ACT_OPERATE_TYPE::ACT_HANDLE);
  EXPECT_EQ(r.cmd_id(), 0);
  EXPECT_EQ(r.act_id(), ID::DAY_NUM_SPEND);
  EXPECT_EQ(r.award_index(), 2);
  EXPECT_EQ(r.oper_type(), 1);
  // Presence is checked, not value: a field set to 0 would also read as 0 but would still travel
  // with the message.
  EXPECT_FALSE(r.has_oper_time());
  EXPECT_EQ(r.dindan_id(), 0);
}

}  // namespace
