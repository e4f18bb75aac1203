// The rocket build's cool-down (a deadline on the client clock, one 1-s check at most, data asked
// every second once it has passed) and the legendary reputation's tiers, rank rows and texts.
#include <gtest/gtest.h>

#include "back_stage_fixture.h"
#include "game/back_stage_activity/kinds/legendry_reputation_kind.h"
#include "game/back_stage_activity/kinds/build_rocket_kind.h"
#include "game/common/language.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/format_text.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;
namespace E = BackStageActivityEventType;

// Checks two kinds fed by server records: the rocket build, which turns a rest time into a
// deadline and then asks for data again, and the legendary reputation, which builds reward tiers
// and rank rows and words its own texts. An act is opened, then configured, and records fill it
// after that. Rocket tests move the client clock with Advance and count the requests sent since
// the last count; reputation tests compare getters, events and the reminder dot.
class BackStageRocketTest : public BackStageTest {
 protected:
  void OpenRocket() {
    OpenActs({{ID::BUILD_ROCKET, 6}});
    Config(ID::BUILD_ROCKET, 6, "{act_name = 'r', end_time = 4102444800, config = {}}");
    // Takes away what the opening sent, so that the first Asks counts later requests alone.
    Requests();
  }
  static BsActData Rocket(int rest) {
    BsActData d;
    d.set_act_id(ID::BUILD_ROCKET);
    d.mutable_build_rocket_info()->set_rest_time(rest);
    d.mutable_build_rocket_info()->set_buildpart(3);
    return d;
  }
  // Requests hands over what has gathered and starts anew, so the result covers the time since the
  // last call: 1 and then 3 below, not 1 and then 4.
  int Asks() {
    int n = 0;
    for (const CSBackStageActivityReq& r : Requests())
      if (r.handle_type() == OT::ACT_DATA && r.act_id() == ID::BUILD_ROCKET) ++n;
    return n;
  }
};

TEST_F(BackStageRocketTest, ACoolDownAsksOnceItsDeadlineHasPassedAndEveryTickAfter) {
  OpenRocket();
  int fired = 0;
  ScopedBinding b(GlobalEventSystem::Bind(E::BUILD_ROCKET_DATA, [&] { ++fired; }));
  Data(Rocket(30));
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(data->Kind<BsBuildRocketKind>().RocketTimerRuns());
  EXPECT_EQ(data->Kind<BsBuildRocketKind>().GetBuildRocketInfo()->buildpart(), 3) << "passed through";
  h.Advance(29.5);
  EXPECT_EQ(Asks(), 0) << "not before 30 s";
  h.Advance(1.2);
  EXPECT_EQ(Asks(), 1) << "the first tick at or after 30 s";
  // 30.7 s have passed and the tick near 30 s has asked; these 3 s bring the ticks near 31, 32 and
  // 33.
  h.Advance(3.0);
  EXPECT_EQ(Asks(), 3) << "every tick until the answer changes";
  // A second positive record keeps the one timer and checks the newer deadline.
  Data(Rocket(10));
  Data(Rocket(10));
  EXPECT_TRUE(data->Kind<BsBuildRocketKind>().RocketTimerRuns());
  // Five seconds fall short of the new deadline of ten, while the first one of 30 s has passed and
  // would ask on the next tick if still in use.
  h.Advance(5.0);
  EXPECT_EQ(Asks(), 0);
  // -1 cancels at once; a later 0 is due on the next tick.
  Data(Rocket(-1));
  EXPECT_FALSE(data->Kind<BsBuildRocketKind>().RocketTimerRuns());
  EXPECT_FALSE(data->Kind<BsBuildRocketKind>().GetBuildRocketDeadline());
  // Long enough to reach the cancelled ten-second deadline, so silence shows that it is gone.
  h.Advance(12.0);
  EXPECT_EQ(Asks(), 0);
  Data(Rocket(0));
  // The 0.05 s beyond three seconds leaves room for the third tick.
  h.Advance(3.05);
  EXPECT_EQ(Asks(), 3);
  // One event for each record delivered: 30, 10, 10, -1 and 0; a cancel counts as well.
  EXPECT_EQ(fired, 5);
}

TEST_F(BackStageRocketTest, AClosedActSendsNothingAndItsClearStopsTheTimer) {
  OpenRocket();
  // A rest of 0 would ask on the next tick, so the close comes while the timer has work to do.
  Data(Rocket(0));
  Entry(OT::DEL_ACT, ID::BUILD_ROCKET, 6);
  Requests();
  h.Advance(3.0);
  EXPECT_EQ(Asks(), 0);
  EXPECT_FALSE(data->Kind<BsBuildRocketKind>().RocketTimerRuns());
  EXPECT_FALSE(data->Kind<BsBuildRocketKind>().GetBuildRocketInfo());
}

}  // namespace

// ---- Legendary reputation ----

namespace {

// Expected texts are looked up by index, not written out, so a rewording of the table does not
// break the tests. A question mark stands for a missing entry.
std::string Legend(int n) { return Language::Get("BackStageActivity", "LegendryReputation", n).value_or("?"); }

class BackStageLegendTest : public BackStageTest {
 protected:
  // states are numbered from tier 1 and names fill the rank rows from the top. The two lists are
  // independent and may be shorter than the configured tiers and rows.
  static BsActData Record(int money, int rank, std::vector<int> states, std::vector<std::string> names) {
    BsActData d;
    d.set_act_id(ID::LEGENDRY_REPUTATION);
    d.mutable_legendry_reputation()->set_my_money(money);
    d.mutable_legendry_reputation()->set_my_rank(rank);
    for (std::size_t i = 0; i < states.size(); ++i) {
      BsPosState* s = d.mutable_legendry_reputation()->add_state_t();
      s->set_pos(static_cast<int>(i) + 1);
      s->set_state(states[i]);
    }
    for (const std::string& n : names) d.mutable_legendry_reputation()->add_allserver_rank(n);
    return d;
  }
};

}  // namespace

TEST_F(BackStageLegendTest, UnconfiguredTheMinimumIs5000AndPlacesOneToFiveRank) {
  EXPECT_EQ(data->Kind<BsLegendryReputationKind>().GetLegendryReputationNeddMinCond(), FormatText(Legend(1), 5000));
  EXPECT_EQ(data->Kind<BsLegendryReputationKind>().GetLegendryReputationMyRank(),
            Language::Text("BackStageActivity", "NotInRank"))
      << "no data";
  OpenActs({{ID::LEGENDRY_REPUTATION, 7}});
  Data(Record(10, 3, {}, {}));  // before any configuration: ignored
  EXPECT_EQ(data->Kind<BsLegendryReputationKind>().GetLegendryReputationMyMoneyCnt(), 0);
  EXPECT_FALSE(data->Kind<BsLegendryReputationKind>().GetLegendryReputationAllSerInfo());
}

TEST_F(BackStageLegendTest, ThresholdsFillTheLastTiersPlacesBeyondTheRowsAreNotRankedAndTheDotFollowsStates) {
  OpenActs({{ID::LEGENDRY_REPUTATION, 7}});
  Config(ID::LEGENDRY_REPUTATION, 7,
         "{act_name = 'l', end_time = 4102444800, config = {needMinValue = 800, Gold = {100, 300}, Rewards = {"
         "{{type = 0, id = 1001, count = 1}}, {{type = 0, id = 1002, count = 1}}, {{type = 0, id = 1003, count = 1}},"
         " {{type = 0, id = 1001, count = 2}}}, Awards = {{awards = {{type = 0, id = 1001, count = 1}}}, "
         "{awards = {}}, {awards = {}}, {awards = {}}, {awards = {}}}}}");
  EXPECT_EQ(data->Kind<BsLegendryReputationKind>().GetLegendryReputationNeddMinCond(), FormatText(Legend(1), 800));
  const auto& tiers = data->Kind<BsLegendryReputationKind>().GetLegendryReputationPersonalInfo();
  ASSERT_TRUE(tiers);
  ASSERT_EQ(tiers->size(), 4u);
  // Four rewards meet two Gold values, so tiers 3 and 4 repeat the last one, 300.
  const std::vector<std::int64_t> want{100, 300, 300, 300};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ((*tiers)[i].gold_cond, want[i]) << i;
    EXPECT_EQ((*tiers)[i].idx, static_cast<int>(i) + 1);
    EXPECT_TRUE((*tiers)[i].personal);
  }
  int all = 0, personal = 0;
  ScopedBinding a(GlobalEventSystem::Bind(E::LEGENDRY_REPUTATION_ALLDATA, [&] { ++all; }));
  ScopedBinding b(GlobalEventSystem::Bind(E::LEGENDRY_REPUTATION_PERSONAL_DATA, [&] { ++personal; }));
  // Five Awards entries make five rows: place 5 is the last one ranked, 6 is past the end and 0 is
  // no place.
  for (const auto& [place, ranked] :
       {std::pair{1, true}, std::pair{5, true}, std::pair{6, false}, std::pair{0, false}}) {
    Data(Record(900, place, {0, 1}, {"{openlink;x}", "b"}));
    EXPECT_EQ(data->Kind<BsLegendryReputationKind>().GetLegendryReputationMyRank(),
              ranked ? FormatText(Legend(3), place) : Language::Text("BackStageActivity", "NotInRank"))
        << place;
  }
  EXPECT_EQ(all, 4);
  EXPECT_EQ(data->Kind<BsLegendryReputationKind>().GetLegendryReputationMyMoney(), FormatText(Legend(2), 900));
  const auto& rows = *data->Kind<BsLegendryReputationKind>().GetLegendryReputationAllSerInfo();
  EXPECT_EQ(rows[0].player_name, "{openlink;x}") << "kept as the server sent it; escaped where shown";
  EXPECT_EQ(rows[2].player_name, "") << "a shorter list fills only the first rows";
  // Tier 2 has state 1 in the last record, which is enough to light the dot.
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BackStageActLegendryReputation), 1);
  // Moving tier 2 to state 2 puts the dot out. Tier 9 is beyond the four built, yet its result
  // fires the personal event too, hence the 2.
  for (int idx : {2, 9}) {
    BsActResult r;
    r.set_act_id(ID::LEGENDRY_REPUTATION);
    r.mutable_idx_state()->set_idx(idx);
    r.mutable_idx_state()->set_state(2);
    Result(r);
  }
  EXPECT_EQ(personal, 2) << "an unknown tier still fires";
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BackStageActLegendryReputation), 0);
}

TEST_F(BackStageLegendTest, AnEmptyGoldLeavesTheThresholdsAbsent) {
  OpenActs({{ID::LEGENDRY_REPUTATION, 7}});
  Config(
      ID::LEGENDRY_REPUTATION, 7,
      "{act_name = 'l', end_time = 4102444800, config = {Gold = {}, Rewards = {{{type = 0, id = 1001, count = 1}}}}}");
  // With no Gold value there is none to repeat; the reward still makes a tier, whose gold_cond
  // then tests false.
  ASSERT_TRUE(data->Kind<BsLegendryReputationKind>().GetLegendryReputationPersonalInfo());
  EXPECT_FALSE(data->Kind<BsLegendryReputationKind>().GetLegendryReputationPersonalInfo()->front().gold_cond);
  EXPECT_EQ(data->Kind<BsLegendryReputationKind>().GetLegendryReputationMyRank(),
            Language::Text("BackStageActivity", "NotInRank"));
}
