// The rows of the kinds that serve several acts with one rule set: each act's record lands in
// that act's own state, no sibling's, and closing the act drops what it had.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "back_stage_fixture.h"
#include "game/back_stage_activity/kinds/give_gift_kind.h"
#include "game/back_stage_activity/kinds/ladder_kind.h"
#include "game/back_stage_activity/kinds/limit_goods_kind.h"
#include "game/back_stage_activity/kinds/new_rank_kind.h"
#include "game/back_stage_activity/kinds/sports_kind.h"
#include "game/back_stage_activity/kinds/sports_rank_kind.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;

// Every ladder row shares this text: one tier at Gold 100 with a single reward. The act id is not
// in the text; Config passes it separately, so one string can configure all five acts.
constexpr const char* kLadderCfg =
    "{act_name = 'l', config = {Gold = {100}, Rewards = {{{type = 0, id = 1, count = 1}}}}}";
// Both gift acts use this, with one reward group, so the state list they report has a first
// element for FirstState to read.
constexpr const char* kGiftCfg = "{act_name = 'g', config = {dailyReward = {{{type = 0, id = 1, count = 1}}}}}";
constexpr const char* kPackCfg = "{act_name = 'p', config = {Gold = {6}, Money = {6}, Rewards = {{}}}}";
constexpr const char* kRankCfg = "{act_name = 'r', config = {Awards = {{desc = 'a'}}}}";

// Only the act id tells one family member's record from another's. The count of 250 is what the
// row's getter must return afterwards.
BsActData Ladder(int act) {
  BsActData d;
  d.set_act_id(act);
  d.mutable_ladder()->set_count(250);
  return d;
}

// State 1 at position 1 differs from the 0 that a configured act reports before its record, so a
// record that never landed shows up.
BsActData Gift(int act) {
  BsActData d;
  d.set_act_id(act);
  BsPosState* s = d.mutable_give_gift()->add_fetch_state_t();
  s->set_pos(1);
  s->set_state(1);
  return d;
}

BsActData Packs(int act) {
  BsActData d;
  d.set_act_id(act);
  d.mutable_rest_time()->set_rest_time(3);
  return d;
}

BsActData NewRank(int act) {
  BsActData d;
  d.set_act_id(act);
  d.mutable_new_rank()->set_my_rank(5);
  return d;
}

BsActData Race(int act) {
  BsActData d;
  d.set_act_id(act);
  d.mutable_sports_type()->set_value(42);
  return d;
}

BsActData Ranking(int act) {
  BsActData d;
  d.set_act_id(act);
  d.mutable_sports_rank()->set_my_rank(7);
  return d;
}

class BackStageRewardKindRowsTest : public BackStageTest {
 protected:
  const BsLadderKind& Ladders() const { return data->Kind<BsLadderKind>(); }
  const BsGiveGiftKind& Gifts() const { return data->Kind<BsGiveGiftKind>(); }
  const BsLimitGoodsKind& PackKind() const { return data->Kind<BsLimitGoodsKind>(); }
  const BsNewRankKind& Ranks() const { return data->Kind<BsNewRankKind>(); }
  // An empty list gives -1 rather than 0, because 0 is the fresh state the gift rows expect and a
  // missing list must not pass for it.
  static std::int64_t FirstState(const std::vector<BsFetchState>& s) { return s.empty() ? -1 : s[0].state; }
  // Here -1 means there is no record at all. The rank rows expect 0 while configured and -1 once
  // closed, so the two conditions stay distinguishable.
  static std::int64_t RankOf(const std::optional<BsNewRankRecord>& r) { return r ? r->my_rank : -1; }
};

// All acts are open together while the records arrive one by one, so a record stored under the
// wrong sibling is seen at once. Opening, configuring, the fresh check, the records and the
// closing run as separate passes over the same table, in that order.
TEST_F(BackStageRewardKindRowsTest, EachActOfAFamilyKeepsItsOwnRecordUntilItCloses) {
  struct Case {
    int act;
    const char* cfg;
    BsActData (*record)(int act);
    // A std::function, unlike the plain pointer above, because the readers capture the fixture.
    std::function<std::int64_t()> read;
    std::int64_t fresh;
    // This has to differ from `fresh` in each row; otherwise neither the row's own check nor the
    // sibling check could notice a record.
    std::int64_t got;
    std::optional<std::int64_t> closed;  // none: closing is not checked here
  };
  const std::vector<Case> cases{
      {ID::ACCUMULATE_RECHARGE, kLadderCfg, Ladder, [this] { return Ladders().GetRechargeMoney(); }, 0, 250, 0},
      {ID::DAILY_CHARGE, kLadderCfg, Ladder, [this] { return Ladders().GetDailyRechargeMoney(); }, 0, 250, 0},
      {ID::ACCUMULATE_SPEND, kLadderCfg, Ladder, [this] { return Ladders().GetConsumeMoney(); }, 0, 250, 0},
      {ID::DAILY_SPEND, kLadderCfg, Ladder, [this] { return Ladders().GetDailyConsumeMoney(); }, 0, 250, 0},
      {ID::SPRING_SPEND_STANDARD, kLadderCfg, Ladder, [this] { return Ladders().GetSpringSpendStandardMoney(); }, 0,
       250, 0},
      {ID::CHARGE_GIVE_GIFT, kGiftCfg, Gift, [this] { return FirstState(Gifts().GetChargeGiveAllFetchStateList()); }, 0,
       1, std::nullopt},
      {ID::CONSUME_GIVE_GIFT, kGiftCfg, Gift, [this] { return FirstState(Gifts().GetConsumeGiveAllFetchStateList()); },
       0, 1, std::nullopt},
      {ID::TIME_LIMIT_GOODS, kPackCfg, Packs, [this] { return PackKind().GetLimitGoodsRestCount(); }, 10, 3, 10},
      {ID::TIME_LIMIT_GOODS_2, kPackCfg, Packs, [this] { return PackKind().GetLimitGoodsRestCountTwo(); }, 10, 3, 10},
      {ID::NEW_CHARGE_RANK, kRankCfg, NewRank, [this] { return RankOf(Ranks().GetNewChargeRankData()); }, 0, 5, -1},
      {ID::NEW_SPEND_RANK, kRankCfg, NewRank, [this] { return RankOf(Ranks().GetNewSpendRankData()); }, 0, 5, -1},
      {ID::EXP_SPORTS, kRankCfg, Race,
       [this] {
         // The lookup gives null while the act has no state, which the row reads as -1 both before
         // the record and after closing.
         const BsSportsState* s = data->Kind<BsSportsKind>().GetStandardSportsDataByActId(ID::EXP_SPORTS);
         return s ? s->value : -1;
       },
       -1, 42, -1},
      {ID::RECHARGE_RANK, kRankCfg, Ranking,
       [this] { return data->Kind<BsSportsRankKind>().GetSportsRankMyRankByActID(ID::RECHARGE_RANK); }, 0, 7, 0},
  };
  // The acts go into one OpenActs call, so the list must hold them all.
  std::vector<std::pair<int, int>> open;
  for (const Case& c : cases) open.push_back({c.act, 2});
  OpenActs(open);
  for (const Case& c : cases) Config(c.act, 2, c.cfg);
  // The baseline is asserted before any record is sent, since the sibling checks below compare
  // against these same values.
  for (const Case& c : cases) ASSERT_EQ(c.read(), c.fresh) << c.act << ": configured, no record yet";
  // After row i takes its record, the rows behind it must still read fresh. Once
  // ACCUMULATE_RECHARGE reads 250, for example, DAILY_CHARGE must still read 0 and the first goods
  // row 10.
  for (std::size_t i = 0; i < cases.size(); ++i) {
    Data(cases[i].record(cases[i].act));
    EXPECT_EQ(cases[i].read(), cases[i].got) << cases[i].act;
    for (std::size_t j = i + 1; j < cases.size(); ++j)
      EXPECT_EQ(cases[j].read(), cases[j].fresh) << cases[j].act << " took the record of " << cases[i].act;
  }
  for (const Case& c : cases) {
    Entry(BACK_STAGE_OPERATE_TYPE::DEL_ACT, c.act, 2);
    // The two gift rows carry no closed value; they are still closed, but not read again.
    if (c.closed) {
      EXPECT_EQ(c.read(), *c.closed) << c.act << ": closed";
    }
  }
}

}  // namespace
