// The hub's schedule on the shipped CrossActivityGuideCfg (six rows: the beast battle 12:00-13:00
// and 20:00-21:00 with the league as a second entry, the secret land 14:00-15:00 with timeOrder2
// and a day-listed second window, the endless train 17:20-17:50 from day 5, the gem mine 19:00-19:30,
// and two sports rows), at times of a Monday in UTC.
#include "game/cross_service_activity/cross_activity/cross_activity_data.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "game/cross_service_activity/cross_activity/cross_state_ids.h"
#include "game/events/other_event_type.h"
#include "game/other/other_data.h"
#include "scene.pb.h"
#include "support/in_game_test.h"
#include "support/zone_scope.h"

namespace {

using test_support::ZoneScope;

// 2027-01-04 00:00:00 UTC, a Monday.
constexpr std::int64_t kMondayMidnight = 1'799'020'800;

// Seconds since midnight, the unit Clock takes: At(12, 30) is 45000.
constexpr int At(int h, int m) { return h * 3600 + m * 60; }

// The flags run from Monday to Sunday, and by default each day is on. The lists of server days
// stay unset, so a test that needs them adds them to the returned value.
ActOpenTime Window(int sh, int sm, int eh, int em, std::optional<std::vector<int>> weeks = std::vector<int>(7, 1)) {
  ActOpenTime t;
  t.start_h = sh;
  t.start_m = sm;
  t.end_h = eh;
  t.end_m = em;
  t.weeks = std::move(weeks);
  return t;
}

// Puts all the windows into one activity, so GetRowState can be tried on schedules the shipped
// table doesn't contain.
CrossActivityGuideRow Row(std::vector<ActOpenTime> windows, int time_order = 10) {
  CrossActivityGuideRow r;
  CrossActivityEntry e;
  e.id = 900;
  e.openTimes = std::move(windows);
  r.activities.push_back(e);
  r.timeOrder = time_order;
  return r;
}

// Tests set the clock and the server's open day separately, because schedule results depend on
// both.
class CrossScheduleTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    // Set after the base set-up so that it has the last word. Day 6 is late enough for the endless
    // train (day 5) and too early for the 3v3 (day 7).
    OtherData::Instance->open_server_day = 6;
  }
  // The server clock at that second of Monday (plus whole days).
  void Clock(int seconds, int days = 0) {
    // Moves the clock alone. Passing days = 6 makes it Sunday but leaves open_server_day as it
    // was.
    SCServerTime t;
    t.set_server_time(kMondayMidnight + days * 86400 + seconds);
    h.Push(t);
    h.Step();
  }
  CrossActivityData& data() { return *CrossActivityData::Instance; }
  // An id without a row reads -1, which keeps it apart from state 0, a known activity that isn't
  // open today.
  int State(int id) { return data().getIsOpenState(id).value_or(-1); }

  // Members are built before SetUp runs and destroyed after TearDown, so the zone holds for the
  // whole test. Under another zone the wall-clock windows would no longer match the seconds passed
  // to Clock.
  const ZoneScope zone_{"UTC"};
};

TEST_F(CrossScheduleTest, TwoWindowsReadBeforeRunningBetweenAndOver) {
  // 5 is before the first window, 10 running, 6 between two windows and 1 after the last. A start
  // minute belongs to its window and an end minute doesn't: 12:00 reads 10, 13:00 already 6.
  const std::pair<int, int> cases[] = {{At(11, 59), 5}, {At(12, 0), 10}, {At(12, 59), 10}, {At(13, 0), 6},
                                       {At(19, 59), 6}, {At(20, 0), 10}, {At(21, 0), 1},   {At(23, 59), 1}};
  for (const auto& [at, state] : cases) {
    Clock(at);
    EXPECT_EQ(State(ACTIVITY_DEFINE_CROSS_KUNSHOU), state) << at;
  }
  EXPECT_FALSE(data().getIsOpenState(12345)) << "an id no row has";
  // The endless train opens daily at 17:20, as its window's closed text says.
  for (const auto& [at, state] : {std::pair{At(17, 19), 5}, {At(17, 20), 10}, {At(17, 49), 10}, {At(17, 50), 1}}) {
    // With one window there is no between state, so 17:50 goes straight from 10 to 1.
    Clock(at);
    EXPECT_EQ(State(ACTIVITY_DEFINE_CROSS_WUJIN), state) << at;
  }
}

TEST_F(CrossScheduleTest, AtTheFirstEndTheSecondWindowDecides) {
  // The clock stands exactly on the first window's end. What follows decides: no second window is
  // over, one starting at 13:00 is running, and one starting at 13:01 is still to come.
  Clock(At(13, 0));
  EXPECT_EQ(CrossActivityData::GetRowState(Row({Window(12, 0, 13, 0)})), 1) << "no second window";
  EXPECT_EQ(CrossActivityData::GetRowState(Row({Window(12, 0, 13, 0), Window(13, 0, 14, 0)})), 10);
  EXPECT_EQ(CrossActivityData::GetRowState(Row({Window(12, 0, 13, 0), Window(13, 1, 14, 0)})), 6);
  // The weekday outranks the clock: the same window and time gave 1 above, with Monday on.
  EXPECT_EQ(CrossActivityData::GetRowState(Row({Window(12, 0, 13, 0, std::vector<int>{0, 1, 1, 1, 1, 1, 1})})), 0)
      << "Monday's flag is 0";
}

TEST_F(CrossScheduleTest, TheOpenDayGatesTheStateWhateverTheClock) {
  // Inside the endless train's window, so the open day alone makes the difference between 0 and
  // 10.
  Clock(At(17, 30));
  OtherData::Instance->open_server_day = 4;
  EXPECT_EQ(State(ACTIVITY_DEFINE_CROSS_WUJIN), 0);
  OtherData::Instance->open_server_day = 5;
  EXPECT_EQ(State(ACTIVITY_DEFINE_CROSS_WUJIN), 10);
}

TEST_F(CrossScheduleTest, SundayReadsTheSeventhFlagInBothRules) {
  Clock(At(12, 30), 6);  // Sunday
  // Sunday is 0 in GetWeek but last in the flags, so it can't be used as a plain index: 0 has to
  // lead to the seventh flag, and Monday's 1 to the first.
  ASSERT_EQ(CrossActivityData::GetWeek(), 0);
  const std::vector<int> sunday_only{0, 0, 0, 0, 0, 0, 1};
  EXPECT_EQ(CrossActivityData::GetRowState(Row({Window(12, 0, 13, 0, sunday_only)})), 10);
  // The arguments after the windows are the weekday, the open day and the merge day. The weekday
  // is passed in, so this rule doesn't depend on the clock.
  EXPECT_EQ(CrossActivityData::TodayFlag({Window(12, 0, 13, 0, sunday_only)}, 0, 6, 0), 1);
  EXPECT_EQ(CrossActivityData::TodayFlag({Window(12, 0, 13, 0, std::vector<int>{1, 1, 1, 1, 1, 1, 0})}, 0, 6, 0), 0);
}

TEST_F(CrossScheduleTest, TodayFlagsExclusionsWinAndTheLastWindowDecides) {
  // All weekdays are off, so a flag of 1 can come only from one of the day lists.
  ActOpenTime listed = Window(12, 0, 13, 0, std::vector<int>(7, 0));
  listed.openserverdays = std::vector<int>{2, 3};
  // Copied from listed, so day 3 stands in both the open and the excluded list while day 2 stands
  // in the open list alone.
  ActOpenTime excluded = listed;
  excluded.notopenserverdays = std::vector<int>{3};
  ActOpenTime merged = Window(12, 0, 13, 0, std::vector<int>(7, 0));
  merged.combineserverdays = std::vector<int>{1};
  struct Case {
    // In the last two cases the same pair of windows gives 0 or 1 depending on its order. A day
    // allowed by an earlier window is thus lost if the last one refuses it.
    std::vector<ActOpenTime> windows;
    int open_day, merge_day, flag;
  };
  const Case cases[] = {
      {{listed}, 3, 0, 1},                        // the open list adds a day the weekdays lack
      {{listed}, 4, 0, 0},                        //
      {{excluded}, 3, 0, 0},                      // the exclusion beats the open list
      {{excluded}, 2, 0, 1},                      //
      {{merged}, 9, 1, 1},                        // the merge list adds a day too
      {{Window(12, 0, 13, 0), listed}, 4, 0, 0},  // the last window decides
      {{listed, Window(12, 0, 13, 0)}, 4, 0, 1},  //
  };
  for (const Case& c : cases)
    EXPECT_EQ(CrossActivityData::TodayFlag(c.windows, 1, c.open_day, c.merge_day), c.flag)
        << "day " << c.open_day << " merge " << c.merge_day << " windows " << c.windows.size();
}

TEST_F(CrossScheduleTest, ADayChangeRecomputesTheFlagsAtTheNextCall) {
  // Looks the activity up in group 2 of the records; -1 means it wasn't found there and can't be
  // mistaken for a flag.
  auto secret_land = [this] {
    for (const CrossActivityRecord& r : data().GetRecords().at(2))
      if (r.act_id == ACTIVITY_DEFINE_CROSS_MIJING) return r.is_open_today;
    return -1;
  };
  // Forces the first computation, whatever state the login left the flag in.
  data().is_pass_day = true;
  OtherData::Instance->open_server_day = 2;
  data().SetCrossActivityData();
  EXPECT_EQ(secret_land(), 1);
  OtherData::Instance->open_server_day = 3;  // the day its second window is excluded
  data().SetCrossActivityData();
  EXPECT_EQ(secret_land(), 1) << "nothing recomputes within a day";
  // The event makes the following call compute again. Without it the flag would keep day 2's
  // answer, as the check just above shows.
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  data().SetCrossActivityData();
  EXPECT_EQ(secret_land(), 0);
}

TEST_F(CrossScheduleTest, SortIndexTakesTheSecondOrderOnceTheFirstWindowEnded) {
  // Points into a row owned by the data object and is used only while that object's rows stay in
  // place.
  const CrossActivityGuideRow* secret = nullptr;
  for (const auto& row : data().GetRows())
    if (row->activities.front().id == ACTIVITY_DEFINE_CROSS_MIJING) secret = row.get();
  ASSERT_NE(secret, nullptr);
  Clock(At(14, 30));
  // The index is state times 1000 plus a weight of 240 less the order: 10220 here. The state
  // dominates, and a smaller order ranks higher within it.
  EXPECT_EQ(CrossActivityData::GetSortIndex(*secret, 10), 10 * 1000 + 240 - 20);
  Clock(At(15, 0));
  // The first window has ended, so the order changes from 20 to 120 and the index is 6120. The
  // state 6 is handed in by the test, not worked out from the row.
  EXPECT_EQ(CrossActivityData::GetSortIndex(*secret, 6), 6 * 1000 + 240 - 120);
}

TEST_F(CrossScheduleTest, TheRunningGemMineRanksBelowARunningRowOfPositiveWeight) {
  OtherData::Instance->open_server_day = 4;  // before the endless train (day 5) and the 3v3 (day 7)
  Clock(At(19, 10));
  std::optional<CurCrossActivity> cur = data().GetCurCrossActivity();
  ASSERT_TRUE(cur);
  EXPECT_EQ(cur->id, ACTIVITY_DEFINE_CROSS_BAOSHIMOKU);
  // By the usual sum the gem mine would get 10000 + 240 - 40 = 10200. Leaving the weight out puts
  // it below a running row whose weight is above 0.
  EXPECT_EQ(cur->sortIndex, 10000) << "its weight dropped";
  EXPECT_EQ(cur->index, 4);
  ASSERT_TRUE(cur->cfg);
  EXPECT_EQ(cur->cfg->timeOrder, 40);
  const CrossActivityGuideRow& sports = *data().GetRows().at(5);
  EXPECT_EQ(CrossActivityData::GetRowState(sports), 0) << "the 3v3 before its day";
  // Day 7 opens the 3v3, whose 10140 now beats the gem mine's 10000. The endless train is open
  // from this day's list too, but its window ended at 17:50.
  OtherData::Instance->open_server_day = 7;
  EXPECT_EQ(CrossActivityData::GetSortIndex(sports, *CrossActivityData::GetRowState(sports)), 10140);
  cur = data().GetCurCrossActivity();
  ASSERT_TRUE(cur);
  EXPECT_NE(cur->id, ACTIVITY_DEFINE_CROSS_BAOSHIMOKU) << "rows of positive weight run above it";
  EXPECT_GT(cur->sortIndex, 10000);
  Clock(At(20, 45));  // the 3v3 is over: the beast battle's second window leads
  cur = data().GetCurCrossActivity();
  ASSERT_TRUE(cur);
  EXPECT_EQ(cur->id, ACTIVITY_DEFINE_CROSS_KUNSHOU);
  EXPECT_EQ(cur->state, 10);
  EXPECT_EQ(cur->name, "跨服神兽");
  EXPECT_EQ(cur->teleId, 332);
}

TEST_F(CrossScheduleTest, TargetTimesAreToday) {
  Clock(At(13, 20));
  // Hour 24 is accepted and means the coming midnight.
  EXPECT_EQ(CrossActivityData::GetTargetTime(24, 0), kMondayMidnight + 86400);
  // Noon is already past at 13:20, and the result is still today's noon, not tomorrow's.
  EXPECT_EQ(CrossActivityData::GetTargetTime(12, 0), kMondayMidnight + At(12, 0));
  EXPECT_EQ(CrossActivityData::GetNowShortTime(), At(13, 20));
}

TEST_F(CrossScheduleTest, GuideRowsForWindowsAheadAndRunningStates) {
  // Today's flags are computed first, before guide rows are asked for.
  data().is_pass_day = true;
  data().SetCrossActivityData();
  // The league starts sooner, yet the single row belongs to the beast battle. The endless train,
  // 21000 s ahead, gives none.
  Clock(At(11, 30));  // the beast battle 1800 s ahead, the league's entry 900 s ahead
  std::vector<CrossGuideRow> rows = data().GetActOpenStateInfo();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].act_id, ACTIVITY_DEFINE_CROSS_KUNSHOU);
  EXPECT_EQ(rows[0].color, "ff0000");
  ASSERT_NE(rows[0].record, nullptr);
  Clock(At(12, 0));
  EXPECT_TRUE(data().GetActOpenStateInfo().empty()) << "a window starting now gives no row";
  Clock(At(23, 40));
  EXPECT_TRUE(data().GetActOpenStateInfo().empty()) << "nothing starts later today";

  std::vector<CrossActivityStateEntry> states;
  // The clock is still at 23:40, when the schedule gave no rows, so those below come from the
  // pushed states. Of the nine ids, 5, 6 and 8 produce no row.
  for (int id = 1; id <= 9; ++id) states.push_back({id, 1});
  data().SetActivityState(states);
  rows = data().GetActOpenStateInfo();
  std::vector<int> ids;
  for (const CrossGuideRow& r : rows) {
    ids.push_back(r.act_id);
    EXPECT_EQ(r.color, "00ff00");
    EXPECT_EQ(r.time, "进行中");
  }
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 7, 9}));
  EXPECT_EQ(rows[0].act_name, "跨服神兽");
}

TEST_F(CrossScheduleTest, DuplicateStateIdsAnswerTheFirstAndUnknownIdsAreKept) {
  // The first entry for 7 wins, so the later 1 is ignored. Id 42 is kept as received, and 8,
  // absent from the list, reads 0.
  data().SetActivityState({{7, 2}, {7, 1}, {42, 1}});
  EXPECT_EQ(data().GetActivityState(7), 2);
  EXPECT_EQ(data().GetActivityState(42), 1);
  EXPECT_EQ(data().GetActivityState(8), 0);
}

TEST_F(CrossScheduleTest, EachDefinedIdIsAnActivityOfTheShippedTable) {
  std::vector<int> ids;
  // Second entries are gathered as well as first ones, since an activity such as the league can
  // share a row.
  for (const auto& row : data().GetRows())
    for (const CrossActivityEntry& e : row->activities) ids.push_back(e.id);
  for (int id : {ACTIVITY_DEFINE_CROSS_KUNSHOU, ACTIVITY_DEFINE_CROSS_MIJING, ACTIVITY_DEFINE_CROSS_WUJIN,
                 ACTIVITY_DEFINE_CROSS_BAOSHIMOKU, ACTIVITY_DEFINE_CROSS_LIANSAI, ACTIVITY_DEFINE_CROSS_3V3,
                 ACTIVITY_DEFINE_CROSS_CHIJI, ACTIVITY_DEFINE_CROSS_KUANGBAOLEITAI, ACTIVITY_DEFINE_CROSS_MAGICTOWER})
    EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
  // The five sports activities stand on the sports tab, each on a row of its own.
  for (int id : {ACTIVITY_DEFINE_CROSS_CHIJI, ACTIVITY_DEFINE_CROSS_3V3, ACTIVITY_DEFINE_CROSS_LIANSAI,
                 ACTIVITY_DEFINE_CROSS_KUANGBAOLEITAI, ACTIVITY_DEFINE_CROSS_MAGICTOWER}) {
    // Stricter than the check above: the id must be the row's first entry and the row must have
    // noshow set, so standing as a second entry elsewhere isn't enough.
    const auto it = std::find_if(data().GetRows().begin(), data().GetRows().end(),
                                 [id](const auto& row) { return row->noshow && row->activities.front().id == id; });
    EXPECT_NE(it, data().GetRows().end()) << id;
  }
}

}  // namespace
