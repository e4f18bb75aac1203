// The rising-cost wheels' state sets: points, cost, awards won and the festival wheel's places.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "back_stage_fixture.h"
#include "game/back_stage_activity/kinds/rising_wheel_kind.h"
#include "game/events/back_stage_activity_event_type.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;
namespace E = BackStageActivityEventType;

// Drives BsRisingWheelKind through the fixture with configuration text, server records and
// operation results, then checks its getters and the events it fires. Open announces and
// configures an act, Data delivers the record made by Info, and Result delivers the changes made
// by Res. That order matters: a record before its configuration is dropped, a turn result before
// its record fires nothing, and a new configuration throws the record away. The plain wheel
// addresses awards by position, the festival wheel by an idx that is translated to a showpos.
std::string Items(bool festival) {
  std::string items;
  const int showpos[] = {3, 1, 2, 8, 7, 6, 5, 4};
  for (int i = 0; i < 8; ++i) {
    items += "{";
    // The idx values 11 to 18 share no number with the places 1 to 8, so an idx used as a place by
    // mistake cannot pass. Entry i = 3 gets idx 14 and showpos 8.
    if (festival) items += "idx = " + std::to_string(11 + i) + ", showpos = " + std::to_string(showpos[i]) + ", ";
    items += "awards = {{type = 0, id = 1001, count = " + std::to_string(i + 1) + "}}},";
  }
  return items;
}

// Costs and factors are pasted in as raw table text. The comma before itemList is added here, so
// factors must not be empty or end in one.
std::string WheelCfg(bool festival, const std::string& costs, const std::string& factors) {
  return "{act_name = 'n', end_time = 4102444800, config = {costNumList = {" + costs + "}, " + factors +
         ", itemList = {" + Items(festival) + "}}}";
}

// Points come in whole steps: 950 recharged is 9 steps of 100 at 10 points, and 450 spent is 2
// steps of 200 at 5, which makes 90 + 10 = 100.
constexpr const char* kFactors =
    "goldRechargeScoreFactor = 100, goldRechargeFactorScore = 10, goldConsumeScoreFactor = 200, "
    "goldConsumeFactorScore = 5";

class BackStageRisingWheelTest : public BackStageTest {
 protected:
  void SetUp() override {
    BackStageTest::SetUp();
    changes_ = ScopedBinding(GlobalEventSystem::Bind(E::NEW_LUCK_TURN_WHEEL_DATA_CHANGE, [this](int pos, int state) {
      seen.push_back({pos, state});
    }));
    festival_changes_ =
        ScopedBinding(GlobalEventSystem::Bind(E::FESTIVAL_NEW_LUCK_TURN_WHEEL_DATA_CHANGE, [this](int pos, int state) {
          festival_seen.push_back({pos, state});
        }));
    places_ =
        ScopedBinding(GlobalEventSystem::Bind(E::NEW_LUCK_TURN_WHEEL_TURN_PLACE_CHANGE, [this] { ++place_events; }));
  }
  void Open(int act, const std::string& cfg) {
    OpenActs({{act, 4}});
    Config(act, 4, cfg);
  }
  // states[k] is stored for position first_pos + k, so {1, 0, 0} from 11 on describes idx 11, 12
  // and 13. A list shorter than eight leaves the other awards without an entry.
  static BsActData Info(int act, std::int64_t charge, std::int64_t spend, std::int64_t used, std::vector<int> states,
                        int first_pos = 1) {
    BsActData d;
    d.set_act_id(act);
    d.set_cmd_id(4);
    BsNewLuckTurnInfo* i = d.mutable_new_luck_turn()->mutable_info();
    i->set_charge_money(charge);
    i->set_spend_money(spend);
    i->set_used_score(used);
    for (std::size_t k = 0; k < states.size(); ++k) {
      BsPosState* s = i->add_state_t();
      s->set_pos(first_pos + static_cast<int>(k));
      s->set_state(states[k]);
    }
    return d;
  }
  // Oper 1 carries a drawn place and oper 2 an award's state. state and used stay unset when not
  // given, which keeps a missing field distinct from a sent 0.
  static BsActResult Res(int act, int oper, int idx, std::optional<int> state = std::nullopt,
                         std::optional<std::int64_t> used = std::nullopt) {
    BsActResult r;
    r.set_act_id(act);
    r.set_cmd_id(4);
    r.mutable_new_luck_turn()->set_oper_type(oper);
    r.mutable_new_luck_turn()->set_award_idx(idx);
    if (state) r.mutable_new_luck_turn()->set_state(*state);
    if (used) r.mutable_new_luck_turn()->set_used_score(*used);
    return r;
  }
  // A pair is a place and its state; {0, 0} is what a whole record fires.
  std::vector<std::pair<int, int>> seen, festival_seen;
  int place_events = 0;

 private:
  // Declared after the lists and the counter, so they are destroyed before the members their
  // callbacks write to.
  ScopedBinding changes_, festival_changes_, places_;
};

TEST_F(BackStageRisingWheelTest, PointsAreRechargeAndSpendStepsLessWhatWasUsedAndNeverBelowZero) {
  Open(ID::NEW_LUCK_TURN, WheelCfg(false, "10, 20, 40", kFactors));
  struct Case {
    std::int64_t charge, spend, used, want;
  };
  // In the last row the two terms add up to about an eighth of INT64_MAX; it is taking away
  // INT64_MIN that passes the upper limit.
  const Case cases[] = {
      {950, 450, 50, 9 * 10 + 2 * 5 - 50},
      {0, 199, 0, 0},  // a spend below one step gives nothing
      {950, 450, 1'000'000'000, 0},
      {INT64_MAX, INT64_MAX, INT64_MIN, INT64_MAX},  // saturates, never wraps
  };
  for (const Case& c : cases) {
    Data(Info(ID::NEW_LUCK_TURN, c.charge, c.spend, c.used, {}));
    EXPECT_EQ(data->Kind<BsRisingWheelKind>().GetNewLuckOwnYBScore(), c.want)
        << c.charge << "/" << c.spend << "/" << c.used;
  }
  // A factor of 0 makes its term 0.
  Config(ID::NEW_LUCK_TURN, 4,
         WheelCfg(false, "10",
                  "goldRechargeScoreFactor = 0, goldRechargeFactorScore = 10, goldConsumeScoreFactor = 200, "
                  "goldConsumeFactorScore = 5"));
  // Sent again because the new configuration dropped the record. The recharge term is gone without
  // a division by zero, and 2 spend steps x 5 leave 10.
  Data(Info(ID::NEW_LUCK_TURN, 950, 450, 0, {}));
  EXPECT_EQ(data->Kind<BsRisingWheelKind>().GetNewLuckOwnYBScore(), 10);
}

TEST_F(BackStageRisingWheelTest, WonAwardsSetTheNextTurnTheAwardsLeftAndTheCost) {
  Open(ID::NEW_LUCK_TURN, WheelCfg(false, "10, 20, 40, 80", kFactors));
  EXPECT_EQ(data->Kind<BsRisingWheelKind>().GetNewLuckTurnNowCost(), 0);  // before data
  EXPECT_FALSE(data->Kind<BsRisingWheelKind>().IsNewLuckTurnNeedRemind());
  // Positions 1 and 3 are won: 2 fetched, turn 3, 6 left, and the third cost, 40.
  Data(Info(ID::NEW_LUCK_TURN, 950, 450, 0, {1, 0, 1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0, 0}}));
  EXPECT_EQ(data->Kind<BsRisingWheelKind>().GetNewLuckTurnFetchedCnt(), 2);
  EXPECT_EQ(data->Kind<BsRisingWheelKind>().GetNewLuckTurnCurTime(), 3);
  EXPECT_EQ(data->Kind<BsRisingWheelKind>().GetNewLuckTurnRestCnt(), 6);
  EXPECT_EQ(data->Kind<BsRisingWheelKind>().GetNewLuckTurnNowCost(), 40);
  EXPECT_TRUE(data->Kind<BsRisingWheelKind>().IsNewLuckTurnNeedRemind());  // 100 points against 40

  // The state result of a spin: only that cell, once.
  seen.clear();
  Result(Res(ID::NEW_LUCK_TURN, 2, 4, 1));
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{4, 1}}));
  EXPECT_EQ(data->Kind<BsRisingWheelKind>().GetNewLuckTurnOneState(4), 1);
  EXPECT_EQ(data->Kind<BsRisingWheelKind>().GetNewLuckTurnNowCost(), 80);
  Result(Res(ID::NEW_LUCK_TURN, 2, 4, 1));  // repeated: no second count
  EXPECT_EQ(data->Kind<BsRisingWheelKind>().GetNewLuckTurnFetchedCnt(), 3);
  EXPECT_EQ(data->Kind<BsRisingWheelKind>().GetNewLuckTurnRestCnt(), 5);
  EXPECT_EQ(data->Kind<BsRisingWheelKind>().GetNewLuckTurnNowCost(), 80);

  // Outside the wheel: ignored, nothing fired.
  seen.clear();
  // Position 9 lies past the eight awards and place 0 before the first, so the state path and the
  // turn path are tried at one end each.
  Result(Res(ID::NEW_LUCK_TURN, 2, 9, 1));
  Result(Res(ID::NEW_LUCK_TURN, 1, 0));
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(place_events, 0);
  EXPECT_EQ(data->Kind<BsRisingWheelKind>().GetNewLuckTurnFetchedCnt(), 3);

  // A turn: the place and the points used; the cost waits for the state result.
  Result(Res(ID::NEW_LUCK_TURN, 1, 6, std::nullopt, 40));
  // The draw fires the place event while the fetched count stays 3, which is why the cost below is
  // still the fourth, 80.
  EXPECT_EQ(place_events, 1);
  EXPECT_EQ(data->Kind<BsRisingWheelKind>().GetNewLuckTurnPlace(), 6);
  EXPECT_EQ(data->Kind<BsRisingWheelKind>().GetNewLuckOwnYBScore(), 100 - 40);
  EXPECT_EQ(data->Kind<BsRisingWheelKind>().GetNewLuckTurnNowCost(), 80);

  // A shorter cost list holds its last entry.
  Config(ID::NEW_LUCK_TURN, 4, WheelCfg(false, "10, 20", kFactors));
  EXPECT_FALSE(data->Kind<BsRisingWheelKind>().GetNewLuckTurnData());  // a new configuration drops the record
  // Eight wins ask for a ninth cost from a list of two, so the last entry, 20, stands. No points
  // and no awards left both speak against a reminder.
  Data(Info(ID::NEW_LUCK_TURN, 0, 0, 0, {1, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(data->Kind<BsRisingWheelKind>().GetNewLuckTurnRestCnt(), 0);
  EXPECT_EQ(data->Kind<BsRisingWheelKind>().GetNewLuckTurnNowCost(), 20);
  EXPECT_FALSE(data->Kind<BsRisingWheelKind>().IsNewLuckTurnNeedRemind());
}

TEST_F(BackStageRisingWheelTest, RecordsBeforeTheirPrerequisitesAndAClearStartOver) {
  OpenActs({{ID::NEW_LUCK_TURN, 4}});
  Data(Info(ID::NEW_LUCK_TURN, 950, 450, 0, {1}));
  EXPECT_TRUE(seen.empty());
  EXPECT_FALSE(data->Kind<BsRisingWheelKind>().GetNewLuckTurnData());
  Config(ID::NEW_LUCK_TURN, 4, WheelCfg(false, "10, 20", kFactors));
  Result(Res(ID::NEW_LUCK_TURN, 1, 3));  // before any data
  EXPECT_EQ(place_events, 0);
  Data(Info(ID::NEW_LUCK_TURN, 950, 450, 0, {1, 1}));
  EXPECT_EQ(data->Kind<BsRisingWheelKind>().GetNewLuckTurnCurTime(), 3);
  Entry(OT::DEL_ACT, ID::NEW_LUCK_TURN, 4);
  EXPECT_FALSE(data->Kind<BsRisingWheelKind>().GetNewLuckTurnCfgInfo());
  EXPECT_EQ(data->Kind<BsRisingWheelKind>().GetNewLuckTurnCurTime(), 1);
  EXPECT_EQ(data->Kind<BsRisingWheelKind>().GetNewLuckOwnYBScore(), 0);
  EXPECT_EQ(data->Kind<BsRisingWheelKind>().GetNewLuckTurnRestCnt(), 0);
}

TEST_F(BackStageRisingWheelTest, TheFestivalWheelPlacesItsAwardsByTheirIdx) {
  Open(ID::FESTIVAL_LUCK_TURN, WheelCfg(true, "10, 20", kFactors));
  const auto& cfg = data->Kind<BsRisingWheelKind>().GetFestivalNewLuckTurnCfgInfo();
  ASSERT_TRUE(cfg);
  // icons_bag is ordered by place from 0: the first configured award has showpos 3 and lands in
  // slot 2.
  ASSERT_TRUE(cfg->icons_bag[2]);
  EXPECT_EQ(cfg->icons_bag[2]->arr_idx, 11);  // showpos 3
  // The recharge of 100000 would be worth 10000 points on the plain wheel; the sum checked below
  // holds the spend steps alone.
  Data(Info(ID::FESTIVAL_LUCK_TURN, 100000, 450, 0, {1, 0, 0}, 11));
  EXPECT_EQ(data->Kind<BsRisingWheelKind>().GetFestivalNewLuckTurnFetchedCnt(), 0)
      << "counted from index 1, which the festival list lacks";
  EXPECT_EQ(data->Kind<BsRisingWheelKind>().GetFestivalNewLuckTurnOneState(11), 1);
  EXPECT_EQ(data->Kind<BsRisingWheelKind>().GetFestivalNewLuckOwnYBScore(), 2 * 5) << "recharging gives no points";
  Result(Res(ID::FESTIVAL_LUCK_TURN, 1, 14));
  EXPECT_EQ(data->Kind<BsRisingWheelKind>().GetFestivalNewLuckTurnPlace(), 8);  // idx 14 stands at showpos 8
  festival_seen.clear();
  Result(Res(ID::FESTIVAL_LUCK_TURN, 2, 14, 1));
  EXPECT_EQ(festival_seen, (std::vector<std::pair<int, int>>{{8, 1}}));
  // 3 is a valid place but lies outside idx 11 to 18, so it is refused before anything fires.
  Result(Res(ID::FESTIVAL_LUCK_TURN, 2, 3, 1));  // not an award idx
  EXPECT_EQ(festival_seen.size(), 1u);
  // The act's close starts the festival wheel over.
  ASSERT_GT(data->Kind<BsRisingWheelKind>().GetFestivalNewLuckOwnYBScore(), 0);
  // The guard above sees 10 points, so the zero read after the close is a change and not the
  // starting value.
  Entry(OT::DEL_ACT, ID::FESTIVAL_LUCK_TURN, 4);
  EXPECT_FALSE(data->Kind<BsRisingWheelKind>().GetFestivalNewLuckTurnCfgInfo());
  EXPECT_EQ(data->Kind<BsRisingWheelKind>().GetFestivalNewLuckTurnCurTime(), 1);
  EXPECT_EQ(data->Kind<BsRisingWheelKind>().GetFestivalNewLuckTurnFetchedCnt(), 0);
  EXPECT_EQ(data->Kind<BsRisingWheelKind>().GetFestivalNewLuckOwnYBScore(), 0);
  EXPECT_EQ(data->Kind<BsRisingWheelKind>().GetFestivalNewLuckTurnRestCnt(), 0);
}

}  // namespace
