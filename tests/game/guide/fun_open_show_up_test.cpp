/*
 * Drives FunOpen inside a running test game. One group of tests sets a show-up table, moves the
 * role's level or circle past a threshold, steps the game and then looks at the Bag window and the
 * row's count. Another pushes opening and closing messages for timed activities and checks the two
 * lists FunOpen keeps. The threshold rule is also checked alone, without a game. The table and the
 * cross-server flag are shared global state, so the fixture resets them after each test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "config/named_tables.h"
#include "engine/log.h"
#include "funopen.pb.h"
#include "game/common/obj_attr.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/guide/back_stage_timer_activity_id.h"
#include "game/guide/fun_open.h"
#include "game/limited_activity/limited_activity_ctrl.h"
#include "game/role/role_data.h"
#include "runtime/script_globals.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"

namespace {

class ShowUpTest : public InGameTest {
 protected:
  void SetUp() override {
    // The base comes first: the FunOpen instance checked next, and the windows, belong to the game
    // it brings up.
    InGameTest::SetUp();
    ASSERT_NE(FunOpen::Instance, nullptr);
    test_support::OpenEveryWindow();
    saved_ = NamedTables::Get(FunOpen::kShowUpTable);
  }
  void TearDown() override {
    // Runs even when a fatal assertion ends a test body early, so neither a made-up table nor the
    // flag reaches the next test.
    NamedTables::Set(FunOpen::kShowUpTable, saved_);
    Globals().IS_ON_CROSSSERVER = false;
  }
  static void Rows(const char* text) {
    NamedTables::Set(FunOpen::kShowUpTable, std::make_shared<const nlohmann::json>(nlohmann::json::parse(text)));
  }
  static void Level(int level) { RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, level); }
  static void Circle(int circle) { RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, circle); }
  static bool BagOpen() { return ViewManager::Instance->IsOpen(ViewName::Bag); }
  void CloseBag() {
    ViewManager::Instance->Close(ViewName::Bag);
    // Without this step and the close before it, a window left over from an earlier part could
    // make the next BagOpen check pass wrongly.
    h.Step();
  }

  TablePtr saved_;
};

TEST(ShowUpMatchTest, AThresholdMustLieAboveTheOldValueAndAtMostTheNew) {
  struct Case {
    std::vector<int> thresholds;
    std::int64_t new_value;
    std::optional<std::int64_t> old_value;
    bool match;
  };
  // With 10 and 50, going from 20 to 60 matches on 50 alone, since 10 already lies below the old
  // value.
  const Case cases[] = {
      {{0}, 10, 0, false},  // a threshold of 0 never matches
      {{0}, 10, std::nullopt, false},
      {{50}, 51, 49, true},   // crosses 50
      {{50}, 51, 50, false},  // already past it
      {{50}, 50, 49, true},   // reaching it counts
      {{50}, 49, 48, false},
      {{10, 50}, 60, 20, true},        // any of several
      {{50}, 50, std::nullopt, true},  // no old value counts as 0
      {{}, 100, 0, false},
  };
  // In the failure message -1 stands for a missing old value; the helper itself counts that as 0.
  for (const Case& c : cases)
    EXPECT_EQ(FunOpen::CheckShowUpMatchHelper(c.thresholds, c.new_value, c.old_value), c.match)
        << c.new_value << " from " << c.old_value.value_or(-1);
}

TEST_F(ShowUpTest, ALevelRowOpensItsWindowAtMostShowTimeTimesPerRole) {
  Rows(R"({"bag": {"view_name": "Bag", "view_index": 1, "cond_type": 1, "levels": [50], "circles": [],
                   "show_time": 2}})");
  // Sets a known starting point just below the threshold, so the next call crosses 50 whatever
  // level the role began with.
  Level(49);
  Level(50);
  h.Step();
  EXPECT_TRUE(BagOpen());
  EXPECT_EQ(FunOpen::GetShowUpCount("bag"), 1);
  CloseBag();

  Level(51);  // 50 to 51 crosses nothing
  h.Step();
  EXPECT_FALSE(BagOpen());

  // There is no step between the two calls. Taken together they go from 51 to 55 and cross
  // nothing, so the window opening shows that every change is compared with the value just before
  // it: falling to 40 matches nothing, rising to 55 crosses 50 again.
  Level(40);
  Level(55);
  h.Step();
  EXPECT_TRUE(BagOpen());
  EXPECT_EQ(FunOpen::GetShowUpCount("bag"), 2);
  CloseBag();

  Level(40);
  Level(55);
  h.Step();
  EXPECT_FALSE(BagOpen()) << "the row has popped up show_time times";
  EXPECT_EQ(FunOpen::GetShowUpCount("bag"), 2);

  // A circle change never opens a levels-only row.
  Circle(0);
  Circle(5);
  h.Step();
  EXPECT_FALSE(BagOpen());
}

// The two values need not cross together. The one that changes must cross a threshold of its own,
// while the other only has to stand at or above one.
TEST_F(ShowUpTest, ABothRowNeedsTheOtherValueAlreadyPastAThreshold) {
  Rows(R"({"bag": {"view_name": "Bag", "view_index": 1, "cond_type": 3, "levels": [50], "circles": [2],
                   "show_time": 5}})");
  Circle(1);
  Level(49);
  Level(50);
  h.Step();
  EXPECT_FALSE(BagOpen()) << "circle 1 reaches no circle threshold";

  Circle(2);  // the circles crossed while the level already reaches 50
  h.Step();
  EXPECT_TRUE(BagOpen());
  CloseBag();

  Level(40);
  Level(50);  // the level crossed while the circle reaches 2
  h.Step();
  EXPECT_TRUE(BagOpen());
  EXPECT_EQ(FunOpen::GetShowUpCount("bag"), 2);
}

TEST_F(ShowUpTest, APredicateOrACrossServerHoldsTheRowBackAndLeavesItsCount) {
  Rows(R"({"bag": {"view_name": "Bag", "view_index": 1, "cond_type": 2, "levels": [], "circles": [3],
                   "show_time": 1},
           "nowhere": {"view_name": "NoSuchView", "view_index": 1, "cond_type": 2, "circles": [3],
                       "show_time": 9}})");
  bool allow = false;
  // Captures by reference, so setting allow further down changes the answer without registering
  // again.
  FunOpen::RegisterClietShowUpWndIconCheckFunc("bag", [&] { return allow; });
  FunOpen::RegisterClietShowUpWndIconCheckFunc("absent", [] { return true; });
  // A function for a name that has no row is not kept, so the table has to be set before functions
  // are registered.
  EXPECT_FALSE(Globals().Slot<ShowUpHooks>().check_icon_func.contains("absent"));

  Circle(2);
  Circle(3);
  h.Step();
  EXPECT_FALSE(BagOpen());
  // The row allows a single pop-up. If a held-back crossing were counted, that one would be used
  // up here and the window could not open in the last part.
  EXPECT_EQ(FunOpen::GetShowUpCount("bag"), 0);

  // The predicate now agrees, which leaves the cross-server flag as the only thing holding the row
  // back.
  allow = true;
  Globals().IS_ON_CROSSSERVER = true;
  Circle(2);
  Circle(3);
  h.Step();
  EXPECT_FALSE(BagOpen());
  EXPECT_EQ(FunOpen::GetShowUpCount("bag"), 0);

  Globals().IS_ON_CROSSSERVER = false;
  engine::logging::Capture log;
  Circle(2);
  Circle(3);
  h.Step();
  EXPECT_TRUE(BagOpen());
  EXPECT_EQ(FunOpen::GetShowUpCount("bag"), 1);
  // A row naming no window opens nothing and says so.
  EXPECT_TRUE(log.Contains("names no window"));
}

TEST_F(ShowUpTest, EnteringTheGameAsksForTheTimedActivities) {
  // The body sends nothing itself; the one request counted here went out while SetUp brought the
  // role into the game.
  EXPECT_EQ(h.Sent<CSCommonAllBackStageActsDataReq>().size(), 1u);
}

TEST_F(ShowUpTest, TimedActivityListsKeepFirstRecordsAndRebuildTheClosedList) {
  LimitedActivityCtrl limited;
  FunOpen& fo = *FunOpen::Instance;
  SCCommonBackStageActOpenIss open;
  auto add = [&](int id, std::int64_t end) {
    auto* a = open.add_open_acts_info();
    a->set_act_id(id);
    a->set_end_time(end);
  };
  add(3, 100);
  add(3, 200);  // a repeat of a held id
  add(30, 1);   // outside the known ids: kept, never listed closed
  h.Push(open);
  h.Step();
  ASSERT_TRUE(fo.back_stage_timer_acts_open_t().contains(3));
  // The first record for an id is kept, so the repeat's end time of 200 is ignored.
  EXPECT_EQ(fo.back_stage_timer_acts_open_t().at(3).end_time, 100);
  EXPECT_TRUE(fo.back_stage_timer_acts_open_t().contains(30));
  // The known ids run from DAILY_RECHARGE up to but not including ACT_MAX. One is taken off for
  // the open id 3; id 30 lies outside that range and changes nothing.
  EXPECT_EQ(fo.back_stage_timer_act_close_t().size(),
            static_cast<std::size_t>(BACK_STAGE_TIMER_ACTIVITY_ID::ACT_MAX -
                                     BACK_STAGE_TIMER_ACTIVITY_ID::DAILY_RECHARGE - 1));
  EXPECT_FALSE(fo.back_stage_timer_act_close_t().contains(3));
  EXPECT_TRUE(fo.back_stage_timer_act_close_t().contains(BACK_STAGE_TIMER_ACTIVITY_ID::DAILY_RECHARGE));

  engine::logging::Capture log;
  auto close = [&](int id) {
    SCCommonBackStageActCloseIss msg;
    msg.set_act_id(id);
    h.Push(msg);
    h.Step();
  };
  close(3);
  EXPECT_TRUE(fo.back_stage_timer_act_close_t().contains(3));
  EXPECT_EQ(log.Count("LimitedActivityCtrl: close act 3"), 1u);
  close(BACK_STAGE_TIMER_ACTIVITY_ID::DAILY_RECHARGE);
  // Still the one line from act 3: closing the daily recharge adds none.
  EXPECT_EQ(log.Count("LimitedActivityCtrl: close act"), 1u) << "the daily recharge is not the feature's to close";
  close(30);
  EXPECT_FALSE(fo.back_stage_timer_act_close_t().contains(30));

  // The open record stays, so the next opening list takes the id off the closed list again.
  open.Clear();
  // The message is empty now, yet id 3 leaves the closed list, because that list is rebuilt from
  // the open records already held and not from the incoming message alone.
  h.Push(open);
  h.Step();
  EXPECT_FALSE(fo.back_stage_timer_act_close_t().contains(3));
  EXPECT_EQ(fo.back_stage_timer_acts_open_t().at(3).end_time, 100);
}

}  // namespace
