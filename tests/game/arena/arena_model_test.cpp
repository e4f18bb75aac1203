// The arena model and controller: level arithmetic, the restoration timer, prices, award
// lookups, the red dot and the three server messages.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arena.pb.h"
#include "engine/platform/utf8.h"
#include "game/arena/arena_ctrl.h"
#include "game/arena/arena_data.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "runtime/event_system.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/scoped_named_table.h"

namespace {

// Feeds base and match records to the controller as server messages and reads the results from the
// shared ArenaData instance, while the static table lookups are called directly. Base leaves the
// fights left and the purchases unset when no value is given, because an absent field and a zero
// are separate cases. PushBase delivers a record and steps once, so the model is up to date when
// it returns. Requests and flush events add up over a test, so the timer test compares them with
// counts taken earlier.
SCArenaBaseInfoIss Base(std::optional<int> rest, int cd = 0, std::optional<int> bought = std::nullopt, int level = 0) {
  SCArenaBaseInfoIss m;
  auto* b = m.mutable_arena_base_info();
  if (rest) b->set_rest_cnt(*rest);
  if (bought) b->set_bought_cnt(*bought);
  b->set_cd(cd);
  b->set_level(level);
  return m;
}

class ArenaModelTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    // The tests dereference both singletons without a further check, so setup stops here if either
    // is absent.
    ASSERT_TRUE(ArenaData::Instance && ArenaCtrl::Instance);
    flush_ = ScopedBinding(GlobalEventSystem::Bind(ArenaEvent::FLUSH_TIME, [this] { ++flushes_; }));
  }
  void PushBase(const SCArenaBaseInfoIss& m) {
    h.Push(m);
    h.Step();
  }
  // Counts the requests since the start of the test, the one at login included; compare it with an
  // earlier value rather than with a fixed number.
  std::size_t BaseReqs() { return h.Sent<CSArenaBaseInfoReq>().size(); }
  ArenaData& data() { return *ArenaData::Instance; }

  int flushes_ = 0;
  // Declared after flushes_, so it is destroyed first, while the counter that its handler
  // increments still exists.
  ScopedBinding flush_;
};

// Step 1 covers levels 1 to 15 and each later step twenty levels. In the later steps the star runs
// from 1 to 4 and starts again: level 19 has star 4, level 20 star 1.
TEST_F(ArenaModelTest, StepAndStarOfALevel) {
  struct Case {
    std::optional<int> level;
    int step, star;
  };
  // No level, a negative level and 0 all give step 1 without a star. For INT_MAX, (2147483647 -
  // 16) / 20 + 2 = 107374183; a formula that adds to the level before dividing would overflow an
  // int.
  const std::vector<Case> cases = {{std::nullopt, 1, 0},
                                   {-3, 1, 0},
                                   {0, 1, 0},
                                   {1, 1, 1},
                                   {15, 1, 3},
                                   {16, 2, 1},
                                   {19, 2, 4},
                                   {20, 2, 1},
                                   {35, 2, 4},
                                   {36, 3, 1},
                                   {75, 4, 4},
                                   {76, 5, 1},
                                   {INT_MAX, 107374183, 4}};
  for (const Case& c : cases) {
    // -999 marks the case without a level in a failure message.
    SCOPED_TRACE(c.level.value_or(-999));
    const ArenaStepStar ss = ArenaData::GetStepStar(c.level);
    EXPECT_EQ(ss.step, c.step);
    EXPECT_EQ(ss.star, c.star);
  }
}

TEST_F(ArenaModelTest, LevelRowsFirstForNothingAndLastBeyondTheTable) {
  struct Case {
    int level, index;
  };
  // The second member of the result is the row number counted from 1. Each step has five rows, so
  // step 2 runs from row 6 at level 16 to row 10 at level 35. Levels below 1 take the first row
  // and levels past the end the last, row 20.
  for (const Case& c : std::vector<Case>{{0, 1}, {-1, 1}, {1, 1}, {16, 6}, {35, 10}, {75, 20}, {500, 20}}) {
    SCOPED_TRACE(c.level);
    const auto row = ArenaData::GetLevelCfg(c.level);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->second, c.index);
  }
  // With an empty step list there is no first or last row to fall back on, so the lookup must
  // return nothing rather than index into the list.
  ScopedNamedTable cfg("ArenaConfig");
  cfg.Set(std::make_shared<const nlohmann::json>(nlohmann::json{{"StepConfig", nlohmann::json::array()}}));
  EXPECT_FALSE(ArenaData::GetLevelCfg(5));
}

TEST_F(ArenaModelTest, LoginAsksForTheBaseRecordAndTheRedDotFollowsFightsLeft) {
  EXPECT_GE(BaseReqs(), 1u);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::ArenaCanFight), 0);  // nothing received yet
  struct Case {
    std::optional<int> rest;
    int dot;
  };
  // The records arrive one after another in the same session, so the dot has to go up, down and up
  // again. A record without a fight count shows no dot.
  for (const Case& c : std::vector<Case>{{3, 1}, {0, 0}, {std::nullopt, 0}, {1, 1}}) {
    PushBase(Base(c.rest));
    EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::ArenaCanFight), c.dot);
  }
}

TEST_F(ArenaModelTest, ACountdownTicksThenAsksEverySecondUntilARecordWithoutOneStopsIt) {
  // Login has already sent at least one request, so later counts are measured from here.
  const std::size_t before = BaseReqs();
  PushBase(Base(2, 5));
  ASSERT_TRUE(data().GetArenaCntAddCd());
  EXPECT_TRUE(data().IsTimerRunning());
  EXPECT_EQ(flushes_, 1);  // one tick at once
  // The tick on arrival plus those at 1, 2, 3 and 4 s make five. The countdown of 5 s is not yet
  // due, so nothing is asked.
  h.Advance(4.5);
  EXPECT_EQ(BaseReqs(), before);
  EXPECT_EQ(flushes_, 5);
  // Now 7.1 s after the record: the ticks from the fifth second on each send a request, because no
  // new record has arrived to end the wait.
  h.Advance(2.6);  // due: a request at each tick
  EXPECT_GE(BaseReqs(), before + 2);
  // A new countdown while the timer runs keeps the one timer.
  PushBase(Base(2, 5));
  const int at_new = flushes_;
  // Three seconds give three ticks; a second timer running beside the first would double them.
  h.Advance(3.05);
  EXPECT_EQ(flushes_, at_new + 3);
  // No countdown: the next tick stops the timer and still fires once.
  PushBase(Base(3, 0));
  // The countdown is gone as soon as the record arrives, but the timer object lives until its next
  // tick. That last event lets listeners clear their text.
  EXPECT_FALSE(data().GetArenaCntAddCd());
  const int at_stop = flushes_;
  const std::size_t reqs = BaseReqs();
  h.Advance(3.5);
  EXPECT_EQ(flushes_, at_stop + 1);
  EXPECT_FALSE(data().IsTimerRunning());
  EXPECT_EQ(BaseReqs(), reqs);
}

TEST_F(ArenaModelTest, PricesGrowWithPurchasesUntilNoneIsLeft) {
  struct Case {
    std::optional<int> bought;
    int cost;
    bool left;
  };
  // The price is 20 plus 10 for each purchase made, so two purchases give 40, and an absent count
  // is priced like 0. After the third nothing is left to buy, yet the price still reads 50.
  for (const Case& c : std::vector<Case>{{std::nullopt, 20, true}, {1, 30, true}, {2, 40, true}, {3, 50, false}}) {
    SCOPED_TRACE(c.bought.value_or(-1));
    PushBase(Base(0, 0, c.bought));
    EXPECT_EQ(data().GetBuyCost(), c.cost);
    EXPECT_EQ(data().HaveBuyCnt(), c.left);
  }
}

TEST_F(ArenaModelTest, AwardLookups) {
  for (int win : {1, 0, 2}) {
    SCOPED_TRACE(win);
    // Only the win state matters for this lookup, so enemy and actions stay empty. State 1 gives
    // two awards, states 0 and 2 give one.
    data().SetMatchForTest({}, {}, win);
    EXPECT_EQ(data().GetFightResultAwardCfg().size(), win == 1 ? 2u : 1u);
  }
  // Falling back to an empty list turns a missing row into a size mismatch instead of an access to
  // an empty optional.
  EXPECT_EQ(ArenaData::GetRankAwardCfg(1).value_or(std::vector<AwardRecord>{}).size(), 2u);
  EXPECT_EQ(ArenaData::GetRankAwardCfg(7).value_or(std::vector<AwardRecord>{}).size(), 1u);
  EXPECT_FALSE(ArenaData::GetRankAwardCfg(11));
  EXPECT_FALSE(ArenaData::GetStepAwardCfg(5));
  EXPECT_EQ(ArenaData::GetStepAwardCfg(3).value_or(std::vector<AwardRecord>{}).size(), 3u);

  // Overlapping ranges: the first row in table order.
  ScopedNamedTable cfg("ArenaConfig");
  // Rank 3 lies in both ranges. The narrower second row would give 2001, so 1001 shows that table
  // order decides and not the closest fit. The table is swapped only after the checks on the
  // shipped one.
  cfg.Set(std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"({"rankAwards": [
      {"cond": [1, 5], "awards": [{"award": [{"type": 0, "id": 1001, "count": 1, "bind": 1}]}]},
      {"cond": [3, 3], "awards": [{"award": [{"type": 0, "id": 2001, "count": 9, "bind": 1}]}]}]})")));
  const auto third = ArenaData::GetRankAwardCfg(3);
  ASSERT_TRUE(third && third->size() == 1u);
  EXPECT_EQ(third->front().id, 1001);
}

TEST_F(ArenaModelTest, AMatchIsKeptClosesTheHonourWindowAndOpensTheMatch) {
  test_support::OpenEveryWindow();
  // The honour window has to be open before the match arrives, or its closing below would prove
  // nothing.
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Honor));
  h.Step(5);
  SCArenaMatchInfoIss m;
  // The bytes ff and fe never occur in UTF-8. They sit between valid text, and the stored name
  // must come out valid all the same.
  m.mutable_enemy_vo()->set_name(std::string("s1.\xff\xfe") + "乙");
  auto* a = m.mutable_enemy_vo()->add_attrs();
  a->set_key(OBJ_ATTR::CREATURE_MAX_HP);
  a->set_value(9000);
  // One action sets a loss of 0 and the next sets none. The model has to keep the two apart, which
  // a plain number could not do.
  auto* act = m.add_action_list();
  act->set_atk_side(2);
  act->set_hp_lost(0);
  m.add_action_list()->set_atk_side(1);
  m.set_win_state(1);
  h.Push(m);
  h.Step(3);
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::Honor));
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::ArenaFindMatch));
  EXPECT_EQ(data().GetEnemyAttr(OBJ_ATTR::CREATURE_MAX_HP), 9000);
  EXPECT_EQ(data().GetEnemyAttr(OBJ_ATTR::CREATURE_LEVEL), 0);  // missing reads 0
  EXPECT_TRUE(engine::utf8::IsValid(data().GetArenaEnemyVoData().name));
  ASSERT_EQ(data().GetArenaFightActionList().size(), 2u);
  EXPECT_TRUE(data().GetArenaFightActionList()[0].hp_lost.has_value());  // 0 is a loss too
  EXPECT_FALSE(data().GetArenaFightActionList()[1].hp_lost.has_value());
  EXPECT_EQ(data().GetWinState(), 1);
}

}  // namespace
