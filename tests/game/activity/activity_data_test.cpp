// The daily calendar: flags of one record at a time of day, today's open state, the display
// order, the announced activity and the liveness chests, on the shipped ActivityGuideCfg.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "activity.pb.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_data.h"
#include "game/time/time_ctrl.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "runtime/script_globals.h"
#include "runtime/safe_sort.h"
#include "scene.pb.h"
#include "support/in_game_test.h"
#include "support/zone_scope.h"

namespace {

constexpr int kHour = 3600;

// Leaves the week and server-day lists unset, which means open every day; tests that need a day
// rule fill them in afterwards.
ActOpenTime Window(int sh, int sm, int eh, int em) {
  ActOpenTime t;
  t.start_h = sh;
  t.start_m = sm;
  t.end_h = eh;
  t.end_m = em;
  return t;
}

// Fills by hand the fields that flag refreshing reads. At least one window is required, because
// the all-day flag is taken from the first one.
ActivityOpenRecord Record(std::vector<ActOpenTime> times, int max = 0, int used = 0) {
  ActivityOpenRecord r;
  r.act_openTimes = std::move(times);
  for (const ActOpenTime& t : r.act_openTimes)
    r.time_info.emplace_back(ActivityData::GetTimesSecond(t.start_h, t.start_m),
                             ActivityData::GetTimesSecond(t.end_h, t.end_m));
  const ActOpenTime& first = r.act_openTimes.front();
  // All day means exactly 0:00 to 23:59 in the first window. Equal ends such as 8:00 to 8:00 also
  // run all day, but do not set this flag.
  r.is_all_day = first.start_h == 0 && first.start_m == 0 && first.end_h == 23 && first.end_m == 59;
  r.act_max_num = max;
  // Despite its name the field holds the uses already made: with a maximum of 3, a value of 3 is
  // used up and 1 leaves two.
  r.act_remain_num = used;
  r.is_open_today = 1;
  return r;
}

using test_support::ZoneScope;

// 2027-01-04 00:00:00 UTC, a Monday.
constexpr std::int64_t kMondayMidnight = 1'799'020'800;

}  // namespace

// Hours and minutes come from a table and may be absurd, so the result is clamped to the int
// range: 23:59 gives 82800 + 3540 = 86340, while the largest hour count stops at the largest int.
TEST(ActivityCalendar, ClockTimesFromTableHoursStopAtTheIntEnds) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  EXPECT_EQ(ActivityData::GetTimesSecond(23, 59), 86340);
  EXPECT_EQ(ActivityData::GetTimesSecond(kMax, 0), kMax);
  EXPECT_EQ(ActivityData::GetTimesSecond(kMax, kMax), kMax);
  EXPECT_EQ(ActivityData::GetTimesSecond(kMin, 30), kMin);
  // The clamp applies to the sum, not to each part. The hours give about 7.73e12 seconds and the
  // minutes take away about 1.29e11, which is still far above the maximum; clamping the parts
  // first would give -1.
  EXPECT_EQ(ActivityData::GetTimesSecond(kMax, kMin), kMax);
}

// Without a maximum, is_over follows the windows: 21:30 is past both windows, 15:00 lies between
// them and is not over. With a maximum it follows the counts: 3 of 3 is over even inside the
// window, 2 of 3 is not over even after it.
TEST(ActivityCalendar, FlagsFollowTheWindowsAndTheServerCounts) {
  struct Case {
    const char* what;
    ActivityOpenRecord record;
    int now;
    int open, over;
  };
  const Case cases[] = {
      {"all day, last minute", Record({Window(0, 0, 23, 59)}), 23 * kHour + 59 * 60, 1, 0},
      {"all day, a second later", Record({Window(0, 0, 23, 59)}), 23 * kHour + 59 * 60 + 1, 0, 1},
      {"across midnight, before it", Record({Window(22, 0, 2, 0)}), 23 * kHour, 1, 0},
      {"across midnight, after it", Record({Window(22, 0, 2, 0)}), 1 * kHour, 1, 0},
      {"across midnight, in the day", Record({Window(22, 0, 2, 0)}), 12 * kHour, 0, 0},
      {"equal ends run all day", Record({Window(8, 0, 8, 0)}), 3 * kHour, 1, 0},
      {"between two windows", Record({Window(10, 0, 11, 0), Window(20, 0, 21, 0)}), 15 * kHour, 0, 0},
      {"after both windows", Record({Window(10, 0, 11, 0), Window(20, 0, 21, 0)}), 21 * kHour + 1800, 0, 1},
      {"used up inside its window", Record({Window(10, 0, 11, 0)}, 3, 3), 10 * kHour + 600, 1, 1},
      {"not used up after its window", Record({Window(10, 0, 11, 0)}, 3, 2), 12 * kHour, 0, 0},
      {"all day with a maximum, used up", Record({Window(0, 0, 23, 59)}, 3, 3), 12 * kHour, 0, 1},
      {"all day with a maximum, left", Record({Window(0, 0, 23, 59)}, 3, 1), 23 * kHour + 59 * 60 + 30, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The refresh writes into the record, so each case works on a copy of its const row.
    ActivityOpenRecord r = c.record;
    ActivityData::RefreshRecord(r, c.now, 0, 1, false);
    EXPECT_EQ(r.is_open, c.open);
    EXPECT_EQ(r.is_over, c.over);
  }
  ActivityOpenRecord closed = Record({Window(0, 0, 23, 59)});
  // Noon lies inside the all-day window, so the day flag alone keeps this record closed. Its limit
  // is circle 1 and level 80: level 79 fails although the circle fits, and circle 2 with level 80
  // passes.
  closed.is_open_today = 0;
  closed.act_levelLimit = {1, 80};
  ActivityData::RefreshRecord(closed, 12 * kHour, 1, 79, true);
  EXPECT_EQ(closed.is_open, 0) << "a day it does not open";
  EXPECT_EQ(closed.is_lev, 0) << "circle met, level not";
  EXPECT_EQ(closed.is_finish, 1);
  ActivityData::RefreshRecord(closed, 12 * kHour, 2, 80, false);
  EXPECT_EQ(closed.is_lev, 1) << "the level counts whether or not it opens today";
}

// Each entry that has an opinion overwrites the one before. Open-server and merge days can open a
// day that the week flags close, and an excluded open-server day beats them all.
TEST(ActivityCalendar, TheLastOpeningEntryDecidesTodayAndExcludedDaysWin) {
  const ZoneScope zone("UTC");
  ActOpenTime weekdays = Window(10, 0, 11, 0);
  // Week flags start with Monday, so the last two places are Saturday and Sunday.
  weekdays.weeks = std::vector<int>{1, 1, 1, 1, 1, 0, 0};
  ActOpenTime weekend = Window(10, 0, 11, 0);
  weekend.weeks = std::vector<int>{0, 0, 0, 0, 0, 1, 1};
  ActOpenTime server_days = Window(10, 0, 11, 0);
  // All week flags are off, so an open result can only come from the server-day list.
  server_days.weeks = std::vector<int>{0, 0, 0, 0, 0, 0, 0};
  server_days.openserverdays = std::vector<int>{3};
  ActOpenTime not_day_3 = Window(10, 0, 11, 0);
  not_day_3.openserverdays = std::vector<int>{3};
  // Day 3 stands in both lists, and no week flag closes it. The expected 0 therefore shows that
  // the exclusion is what wins.
  not_day_3.notopenserverdays = std::vector<int>{3};
  ActOpenTime merge_day = Window(10, 0, 11, 0);
  merge_day.weeks = std::vector<int>{0, 0, 0, 0, 0, 0, 0};
  merge_day.combineserverdays = std::vector<int>{2};
  struct Case {
    const char* what;
    std::vector<ActOpenTime> times;
    int open_day, merge_day;
    int today;
  };
  // The clock is unsynchronised here: whatever day the game's clock says (the start-up
  // configuration's, which need not be the device's date), a week flag list decides by it.
  const int wday = [] {
    // WeekDayOf gives 0 for Sunday. Turning it into 7 matches the flag order and keeps Sunday out
    // of the weekday test below, which 0 would pass.
    const int d = TimeCtrl::WeekDayOf(TimeCtrl::ServerNowSeconds());
    return d == 0 ? 7 : d;
  }();
  const bool weekday = wday <= 5;
  // For the two-entry case, a Tuesday is opened by the first entry and closed again by the second,
  // giving 0; on a Saturday it is the other way round, giving 1.
  const Case cases[] = {
      {"no week flags open every day", {Window(10, 0, 11, 0)}, 1, 0, 1},
      {"weekday flags", {weekdays}, 1, 0, weekday ? 1 : 0},
      {"the later entry wins", {weekdays, weekend}, 1, 0, weekday ? 0 : 1},
      {"an open-server day opens a closed week day", {server_days}, 3, 0, 1},
      {"another open-server day does not", {server_days}, 4, 0, 0},
      {"an excluded open-server day wins", {not_day_3}, 3, 0, 0},
      {"a merge day opens it", {merge_day}, 9, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ActivityOpenRecord r = Record(c.times);
    // Record marks its result as open today, so the flag is cleared to keep it from standing in
    // for a computed answer.
    r.is_open_today = 0;
    EXPECT_EQ(ActivityData::TodayOpenState(r, c.open_day, c.merge_day), c.today);
  }
}

// A comparison that can run in a circle is undefined behaviour for std::sort. What counts here is
// that SafeSort still returns each record exactly once; the order itself is not checked.
TEST(ActivityCalendar, ACyclicOrderKeepsEveryRecord) {
  std::vector<ActivityOpenRecord> records;
  // The different divisors mix the flags, types, limits and sort values so that many combinations
  // meet. Record 24 also gets a window across midnight, from 23:00 to 0:30.
  for (int i = 0; i < 50; ++i) {
    ActivityOpenRecord r = Record({Window(i % 24, 0, (i + 1) % 24, 30)});
    r.act_id = i + 1;
    r.act_type = 1 + i % 2;
    r.is_open_today = i % 3 != 0;
    r.is_open = i % 4 == 0;
    r.is_over = i % 5 == 0;
    r.is_lev = i % 2;
    r.is_finish = i % 7 == 0;
    r.act_levelLimit = {i % 3, 10 * (i % 5)};
    r.act_sort = i % 6;
    records.push_back(r);
  }
  // The pointers refer into the vector above, which must not grow from here on.
  std::vector<const ActivityOpenRecord*> order;
  for (const ActivityOpenRecord& r : records) order.push_back(&r);
  SafeSort(order, [](const ActivityOpenRecord* a, const ActivityOpenRecord* b) {
    return ActivityData::DisplayBefore(*a, *b, 12 * kHour);
  });
  std::vector<int> ids;
  for (const ActivityOpenRecord* r : order) ids.push_back(r->act_id);
  // After sorting, a lost or doubled record shows up as a gap or a repeat in 1 to 50.
  std::sort(ids.begin(), ids.end());
  std::vector<int> expected(50);
  for (int i = 0; i < 50; ++i) expected[static_cast<std::size_t>(i)] = i + 1;
  EXPECT_EQ(ids, expected);
}

TEST(ActivityCalendar, DisplayOrderPutsOpenThenComingThenOver) {
  ActivityOpenRecord running = Record({Window(19, 0, 20, 0)});
  ActivityOpenRecord coming = Record({Window(21, 0, 22, 0)});
  ActivityOpenRecord ended = Record({Window(11, 0, 12, 0)});
  for (ActivityOpenRecord* r : {&running, &coming, &ended}) {
    r->act_type = 1;
    // The order depends on the open and over flags, so they are brought to 19:30 first: 19:00 to
    // 20:00 is running, 21:00 is still to come and 11:00 to 12:00 is over. The input starts in the
    // reverse order.
    ActivityData::RefreshRecord(*r, 19 * kHour + 1800, 0, 1, false);
  }
  std::vector<const ActivityOpenRecord*> order{&ended, &coming, &running};
  SafeSort(order, [](const ActivityOpenRecord* a, const ActivityOpenRecord* b) {
    return ActivityData::DisplayBefore(*a, *b, 19 * kHour + 1800);
  });
  EXPECT_EQ(order, (std::vector<const ActivityOpenRecord*>{&running, &coming, &ended}));
}

class ActivityDataTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    OtherData::Instance->open_server_day = 9;
  }

  // The server clock at that time of Monday, the day's counts pushed so today's state is known.
  void At(int seconds_of_day) {
    // Moves the server clock to the given second of the Monday; 15 * kHour, for example, means
    // 15:00.
    SCServerTime t;
    t.set_server_time(kMondayMidnight + seconds_of_day);
    h.Push(t);
    h.Step();
    // Has to precede the counts message, because it is the arrival of the counts that recomputes
    // today's open state, and only while this flag is set.
    ActivityData::Instance->SetIsPassDay(true);
    h.Push(SCActiveTimesIss());
    h.Step(2);
    // Brings the flags up to the new time at once, so tests need not wait for the one-second
    // refresh.
    ActivityData::Instance->UpdateActOpenInfo();
  }

  // The clock constant is midnight only in UTC. As a member, the zone is in force before SetUp
  // runs and stays until after TearDown.
  const ZoneScope zone_{"UTC"};
};

// Records are handed out as pointers that callers keep, so a refresh may reorder a list but must
// not rebuild its records. An unknown type gives a null record or an empty list.
TEST_F(ActivityDataTest, RecordsAreBuiltOnceAndListedByType) {
  ActivityData& data = *ActivityData::Instance;
  const ActivityOpenRecord* daily = data.GetActCfgByTypeAndId(2, 102);
  ASSERT_NE(daily, nullptr);
  EXPECT_EQ(daily->time_info,
            (std::vector<std::pair<int, int>>{{10 * kHour, 10 * kHour + 1800}, {20 * kHour, 20 * kHour + 1800}}));
  EXPECT_EQ(data.GetActCfgByTypeAndId(1, 102), nullptr) << "list 2's record is not in list 1";
  EXPECT_EQ(data.GetActCfgByTypeAndId(9, 102), nullptr);
  ASSERT_EQ(data.GetTotalShowActCfgs(3).size(), 1u);
  EXPECT_EQ(data.GetTotalShowActCfgs(3)[0]->act_id, ACTIVITY_DEFINE_CROSS_BOSS_ATTACK);
  EXPECT_EQ(data.GetRemindCfgList().size(), data.GetTotalShowActCfgs(2).size());
  // A refresh re-sorts the list but keeps the same records.
  At(15 * kHour);
  EXPECT_EQ(data.GetActCfgByTypeAndId(2, 102), daily);
  EXPECT_TRUE(data.GetTotalShowActCfgs(9).empty());
}

// The message's act_sy_num lands in act_remain_num. Id 999 has no record and is skipped without
// disturbing 102, and 103, which the message does not name, keeps a maximum of 0.
TEST_F(ActivityDataTest, CountsApplyToTheNamedActivitiesAndUnknownIdsAreIgnored) {
  SCActiveTimesIss msg;
  auto* a = msg.add_activity_info();
  a->set_act_id(102);
  a->set_act_max_num(1);
  a->set_act_sy_num(1);
  auto* unknown = msg.add_activity_info();
  unknown->set_act_id(999);
  unknown->set_act_max_num(5);
  h.Push(msg);
  h.Step(2);
  const ActivityOpenRecord* r = ActivityData::Instance->GetActCfgByTypeAndId(2, 102);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->act_max_num, 1);
  EXPECT_EQ(r->act_remain_num, 1);
  EXPECT_EQ(ActivityData::Instance->GetActCfgByTypeAndId(2, 103)->act_max_num, 0);
}

TEST_F(ActivityDataTest, AnnouncedActivityStartsWithinThreeMinutes) {
  const ActivityData& data = *ActivityData::Instance;
  // This is 19:56:59. One second later exactly 180 seconds remain, and that limit is included.
  At(20 * kHour - 181);
  EXPECT_FALSE(data.GetActOpenStateInfo()) << "181 s before the 20:00 window";
  At(20 * kHour - 180);
  std::optional<ActivityOpenInfo> info = data.GetActOpenStateInfo();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->record.act_id, 102);
  EXPECT_EQ(info->seconds, 180);
  EXPECT_FALSE(info->is_open);
  // Once the window has begun the same record is reported as running, and it also counts for the
  // limited-time icon.
  At(20 * kHour + 60);
  info = data.GetActOpenStateInfo();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->record.act_id, 102);
  EXPECT_TRUE(info->is_open);
  EXPECT_EQ(data.GetDailyLimitedIconRemindNum(), 1);
  // 23:00: the window across midnight runs, the all-day record is never announced.
  At(23 * kHour);
  info = data.GetActOpenStateInfo();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->record.act_id, 103);
}

TEST_F(ActivityDataTest, TheFlagsFollowTheClockEverySecondWithNoOtherEvent) {
  const ActivityData& data = *ActivityData::Instance;
  ASSERT_TRUE(data.IsFlagRefreshRunning()) << "started by the main role's data";
  // Sets 19:59:59; nothing is pushed after this, so only the running refresh can change the flag.
  At(20 * kHour - 1);
  const ActivityOpenRecord* daily = data.GetActCfgByTypeAndId(2, 102);
  ASSERT_NE(daily, nullptr);
  ASSERT_EQ(daily->is_open, 0) << "19:59:59, before the 20:00 window";
  // The clock ticks once a second from its own start: by 20:00:01 it has run at least once
  // since 20:00:00.
  h.Advance(2.05);
  EXPECT_EQ(daily->is_open, 1) << "within a second of 20:00:00";
  // The pointer taken before the refresh is still the live record, which is why its flag can be
  // read directly above.
  EXPECT_EQ(data.GetActCfgByTypeAndId(2, 102), daily) << "refreshed in place";
  const std::optional<ActivityOpenInfo> info = data.GetActOpenStateInfo();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->record.act_id, 102);
  EXPECT_TRUE(info->is_open);
}

// Cross activities have their own lookup with a longer lead than the daily ones: at 20:55:00
// exactly 300 seconds remain before 21:00 and it answers, one second earlier it does not.
TEST_F(ActivityDataTest, CrossActivityIsAnnouncedFiveMinutesAhead) {
  const ActivityData& data = *ActivityData::Instance;
  At(21 * kHour - 301);
  EXPECT_FALSE(data.GetCrossSerActOpenInfo());
  At(21 * kHour - 300);
  const std::optional<ActivityOpenInfo> info = data.GetCrossSerActOpenInfo();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->record.act_id, ACTIVITY_DEFINE_CROSS_BOSS_ATTACK);
  EXPECT_EQ(info->seconds, 300);
}

// The awards depend on the server day but the points do not: chest 3 needs 60 points on day 3 and
// on day 0 alike. Index 6 has no chest, so the points are 0 as well.
TEST_F(ActivityDataTest, ChestAwardsFollowTheOpenServerDay) {
  const ActivityData& data = *ActivityData::Instance;
  OtherData::Instance->open_server_day = 3;
  auto [awards, points] = data.GetActiveDegreeNum(3);
  EXPECT_EQ(points, 60);
  ASSERT_EQ(awards.size(), 1u);
  EXPECT_EQ(awards[0].item_id, 1001);
  OtherData::Instance->open_server_day = 0;
  std::tie(awards, points) = data.GetActiveDegreeNum(3);
  EXPECT_TRUE(awards.empty()) << "no tier covers day 0";
  EXPECT_EQ(points, 60);
  std::tie(awards, points) = data.GetActiveDegreeNum(6);
  EXPECT_TRUE(awards.empty());
  EXPECT_EQ(points, 0);
  // No liveness message has arrived in this test, so the degree is 0 and the chest list is empty.
  EXPECT_EQ(data.GetDailyCound(), 0);
  EXPECT_TRUE(data.GetDailyData().empty());
}

TEST_F(ActivityDataTest, TheLivenessDotWantsAClaimableChestOrAPaidDaysExtraOnAnOpenTab) {
  const ActivityData& data = *ActivityData::Instance;
  // Chest 1 is done; chest 2 carries the states under test.
  auto chests = [this](int state, int extra) {
    SCVitalityAcitivityInfromation m;
    m.set_activedegree(40);
    auto* done = m.add_complete_info_t();
    done->set_state_get(2);
    done->set_ex_state_get(2);
    auto* c = m.add_complete_info_t();
    c->set_state_get(state);
    c->set_ex_state_get(extra);
    h.Push(m);
    h.Step(2);
  };
  RoleData::Instance->charge_gold_today = 0;
  chests(0, 0);
  EXPECT_EQ(data.GetDailyCound(), 40);
  EXPECT_EQ(data.GetActiveIconRemindNum(), 0);
  chests(1, 0);
  EXPECT_EQ(data.GetActiveIconRemindNum(), 1) << "a chest to claim";
  // The chest itself is taken and only its extra is open, which needs a recharge made today.
  chests(2, 1);
  EXPECT_EQ(data.GetActiveIconRemindNum(), 0) << "the extra waits for a recharge today";
  // No message follows this change: the count is worked out from the current recharge total at
  // each call.
  RoleData::Instance->charge_gold_today = 6;
  EXPECT_EQ(data.GetActiveIconRemindNum(), 1);
  // The target tab is shut on a cross server: no dot whatever the chests.
  Globals().IS_ON_CROSSSERVER = true;
  EXPECT_EQ(data.GetActiveIconRemindNum(), 0);
  Globals().IS_ON_CROSSSERVER = false;
  // Both the recharge total and the cross-server flag are shared state, so they go back to their
  // resting values.
  RoleData::Instance->charge_gold_today = 0;
}

// The clock jumps from 19:59:59 to 20:01 with a single frame in between, leaving the flag stale.
// The remind check must refresh the flags itself before it counts, or it would judge the calendar
// by the old time.
TEST_F(ActivityDataTest, TheCalendarCheckBringsTheFlagsUpToTheClockWhenItRuns) {
  At(20 * kHour - 1);
  const ActivityOpenRecord* daily = ActivityData::Instance->GetActCfgByTypeAndId(2, 102);
  ASSERT_NE(daily, nullptr);
  ASSERT_EQ(daily->is_open, 0);
  SCServerTime t;
  t.set_server_time(kMondayMidnight + 20 * kHour + 60);
  h.Push(t);
  h.Step();
  ASSERT_EQ(daily->is_open, 0) << "the one-second refresh has not run in this frame";
  RemindManager::Instance->DoRemind(RemindName::ActivityExp);
  EXPECT_EQ(daily->is_open, 1) << "20:01, inside the 20:00 window";
}
