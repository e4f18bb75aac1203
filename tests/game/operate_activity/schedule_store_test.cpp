// Schedules, open tests, the two tab lists, the raw record store and the time texts.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "game/common/tab_index.h"
#include "game/operate_activity/kinds/give_gift_kind.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "operate_activity_fixture.h"
#include "runtime/event_system.h"

namespace {

namespace ID = OPERATE_ACTIVITY_ID;

// Contains is checked against all seven weekdays, so a day wrongly included fails as surely as one
// left out. The span {5, 0} runs over the week end and covers 5, 6 and 0.
TEST(OperateWeekSpan, SpansCoverTheirDaysAcrossTheWeekEnd) {
  struct Case {
    WeekSpan span;
    std::vector<int> open;  // 0 Sunday .. 6 Saturday
  };
  const Case cases[] = {
      {{5, 0}, {5, 6, 0}},
      {{0, 2}, {0, 1, 2}},
      {{3, 3}, {3}},
      {{1, 3}, {1, 2, 3, 4, 5, 6}},
  };
  for (const Case& c : cases) {
    std::vector<int> got;
    for (int d = 0; d < 7; ++d)
      if (c.span.Contains(d)) got.push_back(d);
    std::sort(got.begin(), got.end());
    std::vector<int> want = c.open;
    // The table writes {5, 0} in span order as 5, 6, 0, while the loop above yields 0, 5, 6. Both
    // sides need sorting before the vectors can compare equal.
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want) << c.span.first << "-" << c.span.last;
  }
  // A span starting on Sunday counts its days from 1 on its first day.
  EXPECT_EQ((WeekSpan{0, 2}).DayIndex(0), 1);
  // DaysLeft counts the current day too: on Sunday the span {0, 2} still has days 0, 1 and 2.
  EXPECT_EQ((WeekSpan{0, 2}).DaysLeft(0), 3);
  // The index carries on across the week end: 5 is day 1, 6 is day 2 and 0 is day 3.
  EXPECT_EQ((WeekSpan{5, 0}).DayIndex(0), 3);
  EXPECT_EQ((WeekSpan{5, 0}).DaysLeft(6), 2);
}

class OperateScheduleTest : public OperateActTest {};

TEST_F(OperateScheduleTest, OpenDaySpansAndTheGlobalCloseSpan) {
  Schedule(ID::ACCUMULATE_RECHARGE, OpenDay(2, 4));
  Load(ID::ACCUMULATE_RECHARGE);
  for (int d = 1; d <= 5; ++d) {
    // The act is loaded once and only the day moves, so the open test has to follow the clock
    // without a reload.
    day = d;
    EXPECT_EQ(data->CheckActIsOpen(ID::ACCUMULATE_RECHARGE), d >= 2 && d <= 4) << d;
  }
  Table(std::string(OperateActivityData::kGlobalTable), nlohmann::json::array({{{"notOpenDay", {3, 5}}}}));
  // The weekly span 0 to 6 covers every weekday, which leaves the close span as the sole reason
  // for days 3, 4 and 5 to test closed.
  Schedule(ID::DAILY_RECHARGE, Week(0, 6));
  Load(ID::DAILY_RECHARGE);
  for (int d = 1; d <= 6; ++d) {
    day = d;
    EXPECT_EQ(data->CheckActIsOpen(ID::DAILY_RECHARGE), d < 3 || d > 5) << d;
  }
  // An empty close span closes nothing.
  Table(std::string(OperateActivityData::kGlobalTable),
        nlohmann::json::array({{{"notOpenDay", nlohmann::json::array()}}}));
  // Day 4 was closed under the span 3 to 5. The act is not loaded again, so the check must see the
  // replaced table.
  day = 4;
  EXPECT_TRUE(data->CheckActIsOpen(ID::DAILY_RECHARGE));
}

TEST_F(OperateScheduleTest, DeletedAndShowOnlyRowsAskNothingAndATwiceLoadedActIsListedOnce) {
  day = 20;
  // The returned list is dropped; the call is there to clear requests recorded before this point,
  // so the later comparison sees just the loads below.
  DataRequests();
  nlohmann::json gone = OpenDay(20, 22);
  gone["delete"] = true;
  Schedule(ID::ADDUP_CHARGE_AWARD, gone);
  nlohmann::json shown = OpenDay(20, 22);
  shown["justShow"] = true;
  Schedule(ID::ROTATE_PANEL_AWARD, shown);
  Schedule(ID::ACCUMULATE_RECHARGE, OpenDay(20, 22));
  Load(ID::ADDUP_CHARGE_AWARD);
  Load(ID::ROTATE_PANEL_AWARD);
  Load(ID::ACCUMULATE_RECHARGE);
  Load(ID::ACCUMULATE_RECHARGE);
  // Requests are not merged: the act loaded twice asks twice, though it is listed once.
  EXPECT_EQ(DataRequests(), (std::vector<int>{ID::ACCUMULATE_RECHARGE, ID::ACCUMULATE_RECHARGE}));
  const auto& ids = data->GetOpenDayActsIdMap();
  // A deleted row keeps its place in the id map, so being in that map does not mean an act is
  // open.
  EXPECT_EQ(std::count(ids.begin(), ids.end(), ID::ADDUP_CHARGE_AWARD), 1);
  EXPECT_EQ(std::count(ids.begin(), ids.end(), ID::ACCUMULATE_RECHARGE), 1);
  EXPECT_FALSE(data->CheckActIsOpen(ID::ADDUP_CHARGE_AWARD));
  data->SetOpenDayActsList();
  std::vector<int> listed;
  for (const OperateActEntry& e : data->GetOpenDayActsList()) listed.push_back(e.act_id);
  // The shipped accumulated recharge was filed at login, before the rotate panel's second load.
  EXPECT_EQ(listed, (std::vector<int>{ID::ACCUMULATE_RECHARGE, ID::ROTATE_PANEL_AWARD}));
  EXPECT_TRUE(data->IsJustShowAct(ID::ROTATE_PANEL_AWARD));
}

TEST_F(OperateScheduleTest, TheStandardRacesFoldIntoOneGroupEntry) {
  // A model of its own: the login filed the shipped races first.
  OperateActivityData fresh;
  // The first callable returns 20, the first day of the OpenDay(20, 22) schedules below.
  fresh.SetClock({[] { return 20; }, [] { return 3; }, {}, {}, {}});
  data = &fresh;
  Schedule(ID::ACCUMULATE_RECHARGE, OpenDay(20, 22));
  Schedule(ID::GEM_STONE_SPORTS, OpenDay(20, 22));
  Schedule(ID::SCARE_RING_SPORTS, OpenDay(20, 22));
  Schedule(ID::XQTH_LIMITED_TIME_GIFT, OpenDay(20, 22));
  for (int id : {ID::ACCUMULATE_RECHARGE, ID::GEM_STONE_SPORTS, ID::SCARE_RING_SPORTS, ID::XQTH_LIMITED_TIME_GIFT})
    Load(id);
  data->SetOpenDayActsList();
  // Four open acts give two entries: the two races share the group entry, and the limited time
  // gift gets none although it tests open.
  const std::vector<OperateActEntry> want = {{ID::ACCUMULATE_RECHARGE, "act" + std::to_string(ID::ACCUMULATE_RECHARGE)},
                                             {TabIndex::operact_standard_group, "达标有礼"}};
  EXPECT_EQ(data->GetOpenDayActsList(), want);
  // The size is asserted first because a shorter list would make the index 1 below invalid. The
  // races keep their load order, so the second one loaded sits there.
  ASSERT_EQ(data->GetOpenDayStandardActsList().size(), 2u);
  EXPECT_EQ(data->GetOpenDayStandardActsList()[1].act_id, ID::SCARE_RING_SPORTS);
  EXPECT_TRUE(data->CheckActIsOpen(ID::XQTH_LIMITED_TIME_GIFT));
}

TEST_F(OperateScheduleTest, GiveGiftsStayListedOnlyOnTheirFirstDayOrWhileTheStandardIsMet) {
  struct Case {
    int opened_day, standard_flag;
    bool shown;
  };
  for (const Case& c : {Case{1, 0, true}, Case{2, 0, false}, Case{2, 1, true}}) {
    data->Kind<OpGiveGiftKind>().GetChargeGiveOpenInfo().opened_day = c.opened_day;
    data->Kind<OpGiveGiftKind>().GetChargeGiveOpenInfo().standard_flag = c.standard_flag;
    EXPECT_EQ(data->IsShowChargeConsumeGiveAct(ID::CHARGE_GIVE_GIFT), c.shown) << c.opened_day << c.standard_flag;
  }
  // The last case left day 2 with the flag set, a state that shows the give gift act, so the false
  // result here comes from the act id.
  EXPECT_FALSE(data->IsShowChargeConsumeGiveAct(ID::EXP_SPORTS));
}

class OperateStoreTest : public OperateActTest {};

TEST_F(OperateStoreTest, RaceDataNotifiesOnlyTheRaceOnShow) {
  Schedule(ID::EXP_SPORTS, OpenDay(1, 7));
  Schedule(ID::BOSS_SPORTS, OpenDay(1, 7));
  Load(ID::EXP_SPORTS);
  int fired = 0;
  // The handler writes to fired by reference, so fired is declared before the binding and outlives
  // it.
  ScopedBinding b(GlobalEventSystem::Bind(OperateActivityEventType::SPORTS_TYPE_DATA_CHANGE, [&] { ++fired; }));
  std::optional<int> shown = ID::BOSS_SPORTS;
  // The callback reads shown by reference, so each later assignment changes the tab on show
  // without setting it again.
  data->open_day_window_tab = [&] { return shown; };
  OperateActData d;
  d.set_act_id(ID::EXP_SPORTS);
  d.mutable_sports()->set_value(5);
  data->SetOperateActData(d);
  EXPECT_EQ(fired, 0);
  // Holding back the event does not hold back the data: the record is stored even while another
  // race shows.
  ASSERT_TRUE(data->GetOperateActData(ID::EXP_SPORTS));
  shown = ID::EXP_SPORTS;
  data->SetOperateActData(d);
  EXPECT_EQ(fired, 1);
  // A standard-group race notifies whichever tab shows.
  shown = ID::BOSS_SPORTS;
  d.set_act_id(ID::GEM_STONE_SPORTS);
  data->SetOperateActData(d);
  EXPECT_EQ(fired, 2);
  // With no tab on show even a standard-group race stays silent, and the count remains 2.
  shown.reset();
  data->SetOperateActData(d);
  EXPECT_EQ(fired, 2);
}

TEST_F(OperateStoreTest, ANewRecordReplacesThePointerAndDeletingByCommandKeepsOtherCommands) {
  OperateActData d;
  d.set_act_id(ID::COMBINE_SPRINT_CHARGE);
  d.mutable_sprint_charge()->set_curnum(10);
  data->SetOperateActData(d);
  const auto first = data->GetOperateActData(ID::COMBINE_SPRINT_CHARGE);
  d.mutable_sprint_charge()->set_curnum(20);
  data->SetOperateActData(d);
  // The pointer taken earlier still reads 10, so the second call must store a new record and not
  // write into the old one.
  EXPECT_EQ(first->curNum, 10);
  EXPECT_EQ(data->GetOperateActData(ID::COMBINE_SPRINT_CHARGE)->curNum, 20);

  Schedule(ID::ACCUMULATE_RECHARGE, OpenDay(1, 7));
  Load(ID::ACCUMULATE_RECHARGE);
  std::vector<OperateActRef> list(3);
  list[0].set_act_id(ID::ACCUMULATE_RECHARGE);
  list[0].set_cmd_id(2);
  list[1].set_act_id(ID::FIRST_CHARGE_PAYBACK);
  list[1].set_cmd_id(2);
  list[2].set_act_id(ID::YB_SEND_GIFT);
  list[2].set_cmd_id(3);
  data->SetOpenActsList(list);
  int fired = 0;
  ScopedBinding b(GlobalEventSystem::Bind(OperateActivityEventType::DELETE_CLOSE_ACT, [&] { ++fired; }));
  OperateActRef del;
  // Act id 0 selects by command: command 2 removes the first two entries and leaves the one with
  // command 3. The whole removal fires a single event.
  del.set_act_id(0);
  del.set_cmd_id(2);
  data->DeleteAct(del);
  ASSERT_EQ(data->GetAllOpenActsList().size(), 1u);
  EXPECT_EQ(data->GetAllOpenActsList()[0].act_id(), ID::YB_SEND_GIFT);
  EXPECT_EQ(fired, 1);
  // The cleared act tests closed; its raw record stays.
  d.set_act_id(ID::ACCUMULATE_RECHARGE);
  data->SetOperateActData(d);
  OperateActRef one;
  one.set_act_id(ID::YB_SEND_GIFT);
  data->DeleteAct(one);
  EXPECT_FALSE(data->CheckActIsOpen(ID::ACCUMULATE_RECHARGE));
  EXPECT_TRUE(data->GetOperateActData(ID::ACCUMULATE_RECHARGE));
  EXPECT_EQ(fired, 2);
}

TEST_F(OperateStoreTest, DatesNearEitherEndOfTheClockStopAtIt) {
  struct Case {
    std::int64_t zero;
    int open_day, first, last;
    std::int64_t start, end;
  };
  // In the first case day 7 lies six days past a midnight only 1000 seconds below the maximum, so
  // the end stops there. In the second, day 1 lies about 1.86e14 seconds back, so both ends stop
  // at the minimum.
  for (const Case& c : {Case{INT64_MAX - 1000, 1, 1, 7, INT64_MAX - 1000, INT64_MAX},
                        Case{INT64_MIN + 1000, INT_MAX, 1, 1, INT64_MIN, INT64_MIN}}) {
    today_zero = c.zero;
    day = c.open_day;
    Schedule(ID::ACCUMULATE_RECHARGE, OpenDay(c.first, c.last));
    Load(ID::ACCUMULATE_RECHARGE);
    const auto span = data->GetActTimeByActId(ID::ACCUMULATE_RECHARGE);
    ASSERT_TRUE(span) << c.zero;
    EXPECT_EQ(span->start, c.start) << c.zero;
    EXPECT_EQ(span->end, c.end) << c.zero;
  }
}

TEST_F(OperateStoreTest, RemainingTimeAndDates) {
  Schedule(ID::ACCUMULATE_RECHARGE, OpenDay(1, 7));
  Load(ID::ACCUMULATE_RECHARGE);
  day = 7;
  short_time = 18 * 3600;
  // Day 7 is the last day and 18 of its hours are gone, which leaves 6. An absent result becomes
  // -1 and fails the check.
  EXPECT_NEAR(data->GetActRemainSeconds(ID::ACCUMULATE_RECHARGE).value_or(-1), 6 * 3600, 1e-6);
  // Past the end, while the act no longer tests open, the time left stays at 0.
  const double now = Status::NowTime;
  // Seven hours on is one hour past the end, so an unclamped result would be negative.
  Status::NowTime = now + 7 * 3600;
  day = 8;
  EXPECT_EQ(data->GetActRemainSeconds(ID::ACCUMULATE_RECHARGE).value_or(-1), 0);
  // An end that passed while the act still tests open belongs to an earlier span.
  day = 7;
  EXPECT_NEAR(data->GetActRemainSeconds(ID::ACCUMULATE_RECHARGE).value_or(-1), 6 * 3600, 1e-6);
  // NowTime is shared global state, so it is put back before anything else reads it.
  Status::NowTime = now;

  constexpr std::int64_t kDay = 86400;
  struct Case {
    WeekSpan span;
    int today;
    int start_days, end_days;  // from today's midnight
  };
  // A weekly end is the midnight that begins the last day: for {5, 0} on day 6 the start is one
  // day back and the end one day ahead, and for {3, 3} both are today's midnight.
  const Case cases[] = {{{5, 0}, 6, -1, 1}, {{0, 2}, 1, -1, 1}, {{3, 3}, 3, 0, 0}};
  for (const Case& c : cases) {
    Schedule(ID::DAILY_RECHARGE, Week(c.span.first, c.span.last));
    Load(ID::DAILY_RECHARGE);
    week_day = c.today;
    const auto span = data->GetActTimeByActId(ID::DAILY_RECHARGE);
    ASSERT_TRUE(span);
    EXPECT_EQ(span->start, today_zero + c.start_days * kDay) << c.span.first << c.span.last;
    EXPECT_EQ(span->end, today_zero + c.end_days * kDay) << c.span.first << c.span.last;
  }
  // No schedule is set here for this id; it counts as a one-day act and has no time span.
  EXPECT_TRUE(data->IsOneDayAct(ID::TREASURE_DROP + 1000));
  EXPECT_FALSE(data->GetActTimeByActId(ID::TREASURE_DROP + 1000));
}

}  // namespace
