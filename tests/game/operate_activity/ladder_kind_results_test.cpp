// The answers to a claim on the charge counters and the tier ladders: each changes only what
// it names, and the dot follows.
#include <gtest/gtest.h>

#include <vector>

#include "game/common/remind_name.h"
#include "game/operate_activity/kinds/addup_charge_award_kind.h"
#include "game/operate_activity/kinds/daily_charge_kind.h"
#include "game/operate_activity/kinds/new_repeat_charge_kind.h"
#include "game/operate_activity/kinds/repeat_charge_kind.h"
#include "operate_activity_fixture.h"

namespace {

namespace ID = OPERATE_ACTIVITY_ID;

// Feeds claim answers into the activity data and checks that counts, tier states and remind dots
// move as the answers say. The tests schedule and load an act, push what the server would send,
// then read the act's kind object and its remind number back. Load follows Schedule, and the
// ladder tests push a full state list before the answers, so that there are tiers for an answer to
// change. The two helpers build a reward list of n tiers and a bare answer of act, tier and state.
class LadderKindResultTest : public OperateActTest {
 protected:
  static nlohmann::json Awards(int n) {
    nlohmann::json r = nlohmann::json::array();
    // The extra brace level makes each entry a list holding one item, so Awards(2) is two tiers
    // with one item each, 1001 and 1002.
    for (int i = 0; i < n; ++i) r.push_back({{{"type", 0}, {"id", 1001 + i}, {"count", 1}}});
    return r;
  }
  static OperateActResult IdxState(int act, int idx, int state) {
    OperateActResult r;
    r.set_act_id(act);
    r.set_idx(idx);
    r.set_state(state);
    return r;
  }
};

// The last charge left still lights the dot; the new repeat charge takes both counts from an
// answer as from data.
TEST_F(LadderKindResultTest, ChargeCountersTakeTheirCountsFromAnswers) {
  nlohmann::json rep = OpenDay(1, 7);
  rep["Gold"] = 300;
  rep["Rewards"] = Awards(1);
  Schedule(ID::REPEAT_CHARGE, rep);
  Load(ID::REPEAT_CHARGE);
  // Going 1, 0, 1 shows that the dot goes out and also comes back.
  for (const auto& [rest, dot] : std::vector<std::pair<int, int>>{{1, 1}, {0, 0}, {1, 1}}) {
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
  nrep["Rewards"] = Awards(3);
  Schedule(ID::NEW_REPEAT_CHARGE, nrep);
  Load(ID::NEW_REPEAT_CHARGE);
  // The dot follows own minus used: 3 and 1 leave two, 3 and 3 leave none, 2 and 1 leave one. The
  // own count falls in the last case, so it must be replaced, not raised.
  for (const auto& [own, used, dot] : std::vector<std::tuple<int, int, int>>{{3, 1, 1}, {3, 3, 0}, {2, 1, 1}}) {
    OperateActResult r;
    r.set_act_id(ID::NEW_REPEAT_CHARGE);
    r.mutable_new_repeat()->set_own_cnt(own);
    r.mutable_new_repeat()->set_used_cnt(used);
    PushResult(r);
    // The first two fields come from the configuration and must survive the answers; the last two
    // come from the answer.
    EXPECT_EQ(data->Kind<OpNewRepeatChargeKind>().GetNewRepeatChargeData(), (NewRepeatCounts{3, 500, own, used}));
    EXPECT_EQ(data->GetRemindNumByRemindName(RemindName::OpActNewRepeatCharge), dot) << own << "/" << used;
  }
}

// A claim answer sets its tier's state (and the addup award's sort rank); a tier off the ladder
// changes nothing.
TEST_F(LadderKindResultTest, TierAnswersChangeOnlyTheirTier) {
  nlohmann::json award = OpenDay(1, 7);
  award["Recharge"] = {{"Gold", {100, 500}}, {"Rewards", Awards(2)}};
  Schedule(ID::ADDUP_CHARGE_AWARD, award);
  Load(ID::ADDUP_CHARGE_AWARD);
  OperateActData a;
  a.set_act_id(ID::ADDUP_CHARGE_AWARD);
  a.mutable_addup_charge_award()->set_count(600);
  for (int i = 1; i <= 2; ++i) {
    auto* e = a.mutable_addup_charge_award()->add_state_t();
    e->set_idx(i);
    e->set_state(1);
  }
  PushData(a);
  auto rows = [&] {
    std::vector<std::pair<int, int>> out;  // state, client rank
    for (const LadderRow& r : data->Kind<OpAddupChargeAwardKind>().GetAddupChargeAwardData()->awards_info)
      out.emplace_back(r.state, r.client_rank);
    return out;
  };
  EXPECT_EQ(rows(), (std::vector<std::pair<int, int>>{{1, 2}, {1, 2}}));
  // 0 and 3 lie just outside the two tiers. They go first, so a stray write would show in the rows
  // below.
  for (int idx : {0, 3, 1}) PushResult(IdxState(ID::ADDUP_CHARGE_AWARD, idx, 2));
  EXPECT_EQ(rows(), (std::vector<std::pair<int, int>>{{2, 0}, {1, 2}}));
  // Tier 2 is still claimable after tier 1 is claimed, so the dot stays.
  EXPECT_EQ(data->GetRemindNumByRemindName(RemindName::OpActAddupChargeAward), 1);

  nlohmann::json daily = Week(0, 6);
  daily["Awards"] = nlohmann::json::array();
  for (int i = 0; i < 7; ++i) daily["Awards"].push_back({{"Gold", {100, 300}}, {"award", nlohmann::json::array()}});
  Schedule(ID::DAILY_RECHARGE, daily);
  Load(ID::DAILY_RECHARGE);
  OperateActData d;
  d.set_act_id(ID::DAILY_RECHARGE);
  for (int i = 1; i <= 2; ++i) {
    auto* e = d.mutable_daily_charge()->add_cellstate();
    e->set_idx(i);
    e->set_state(0);
  }
  PushData(d);
  for (int idx : {0, 3, 2}) PushResult(IdxState(ID::DAILY_RECHARGE, idx, 1));
  // Stops the test before the next line dereferences an empty result.
  ASSERT_TRUE(data->Kind<OpDailyChargeKind>().GetDailyChargeData());
  // The answer's idx counts from 1 and the vector from 0, so idx 2 lands in the second slot.
  EXPECT_EQ(data->Kind<OpDailyChargeKind>().GetDailyChargeData()->state_t, (std::vector<int>{0, 1}));
}

}  // namespace
