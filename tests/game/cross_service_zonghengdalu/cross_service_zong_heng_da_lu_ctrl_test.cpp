/*
 * Tests when the land-war activities run and how the controller reacts to a change of the running
 * one. Server time is pushed as a message and the server day is set directly; the data class then
 * picks the running row from the guide table. The controller remembers the id of the last activity
 * it saw and asks for the two-activities tip when a different one starts. One fixture replaces the
 * tables with small ones, the other uses the shipped schedule.
 */
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_ctrl.h"

#include <gtest/gtest.h>

#include <memory>

#include "config/named_tables.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_data.h"
#include "game/activity/activity_tips.h"
#include "game/common/obj_attr.h"
#include "game/cross_service_activity/cross_activity/cross_activity_data.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_data.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_iconbar_timed.h"
#include "game/mainui/mainui_view.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "support/in_game_test.h"
#include "support/scoped_named_table.h"
#include "time.pb.h"

namespace {

using nlohmann::json;

// The start minute is inside the window and the end minute is outside: 20:00-21:30 holds at 20:00
// and 21:29 but not at 21:30. When start and end share an hour the window lasts until that hour is
// over, so 20:15-20:30 still holds at 20:45 and stops at 21:00.
TEST(ZongHengDaLuWindowTest, TheStartHoldsTheEndDoesNotAndOneHourRunsToItsEnd) {
  const struct {
    int h1, m1, h2, m2, h, m;
    bool holds;
  } cases[] = {
      {20, 0, 21, 30, 20, 0, true},   {20, 0, 21, 30, 19, 59, false},  {20, 0, 21, 30, 21, 29, true},
      {20, 0, 21, 30, 21, 30, false}, {20, 15, 21, 30, 20, 14, false}, {20, 15, 20, 30, 20, 45, true},
      {20, 15, 20, 30, 21, 0, false}, {18, 0, 22, 0, 20, 59, true},    {18, 0, 22, 0, 22, 0, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CrossServiceZongHengDaLuData::InTimeWindow(c.h1, c.m1, c.h2, c.m2, c.h, c.m), c.holds)
        << c.h1 << ":" << c.m1 << "-" << c.h2 << ":" << c.m2 << " at " << c.h << ":" << c.m;
}

class ZongHengDaLuActivityTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so this stops the rest
    // from running on a harness that failed to start.
    if (HasFatalFailure()) return;
    // The land war opens on server day 2, which the tests below use as their lower limit.
    open_cfg_.Set(std::make_shared<const json>(json{{"openDay", 2}}));
    const json every_day = json::array({1, 1, 1, 1, 1, 1, 1});
    // Activity 1 from 20:00 to 20:30, activity 2 from 21:00 to 21:30; activity 3 opens on day 9.
    guide_cfg_.Set(std::make_shared<const json>(json::array({
        {{"id", 1}, {"openTimes", {{"weeks", every_day}, {"validTime", {{20, 0}, {20, 30}}}}}},
        {{"id", 2}, {"openTimes", {{"weeks", every_day}, {"validTime", {{21, 0}, {21, 30}}}}}},
        {{"id", 3}, {"openTimes", {{"openday", 9}, {"weeks", every_day}, {"validTime", {{0, 0}, {23, 59}}}}}},
    })));
  }
  // Sets the clock to a time on one fixed day, counted from that day's midnight, so results do not
  // depend on when the test runs.
  void At(int hour, int minute) {
    SCServerTime msg;
    msg.set_server_time(TimeCtrl::ZeroTimeOf(1800000000) + hour * 3600 + minute * 60);
    h.Push(msg);
    h.Step();
  }
  CrossServiceZongHengDaLuCtrl& ctrl() { return *CrossServiceZongHengDaLuCtrl::Instance; }
  // The shipped tables come back for the next case in the process.
  ScopedNamedTable open_cfg_{"CrossZongHengDaLuActivityOpenCfg"};
  ScopedNamedTable guide_cfg_{"CrossZongHengDaLuActivityGuideCfg"};
};

TEST_F(ZongHengDaLuActivityTest, TheTipsAreAskedOncePerNewActivityAndNotForTheSameOneAfterAPause) {
  // A daily activity runs beside the land war, late enough in the server for the two-activities
  // tip; the player closes the tip each time it opens.
  OtherData::Instance->open_server_day = 8;
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 300);
  ActivityOpenRecord daily;
  daily.act_id = 102;
  daily.act_name = "押镖护送";
  daily.is_open = 1;
  ActivityData::Instance->SetActOpenStateInfo(ActivityOpenInfo{daily, std::nullopt, true});
  // With no other cross activity recorded, the daily activity and the land-war row are the two
  // that the tip is about.
  CrossActivityData::Instance->SetCurCrossActivity(std::nullopt);
  TwoActivityOpenTipsView* tip = ActivityCtrl::Instance->GetTwoActivityTipsView();
  ASSERT_TRUE(tip);
  // The seen column is the remembered id. It moves from 0 to 1 at 20:00, to 2 at 21:00 and back to
  // 1 at the end, and the tip opens exactly at those three changes.
  const struct {
    int hour, minute;
    bool tip;  // the tip opened by this check
    int seen;
  } walk[] = {
      {19, 50, false, 0},                      // nothing runs yet
      {20, 0, true, 1},   {20, 10, false, 1},  // activity 1 starts, then runs on
      {20, 40, false, 1},                      // a pause keeps it remembered
      {20, 5, false, 1},                       // activity 1 again with nothing in between
      {21, 0, true, 2},                        // activity 2
      {20, 5, true, 1},                        // and 1 once more after it
  };
  for (const auto& s : walk) {
    At(s.hour, s.minute);
    ctrl().CheckOpenActivity();
    h.Step(2);
    EXPECT_EQ(tip->IsOpen(), s.tip) << s.hour << ":" << s.minute;
    EXPECT_EQ(ctrl().GetOpenActId(), s.seen) << s.hour << ":" << s.minute;
    // Closed after each check, so an open tip in the next round can only come from that round's
    // check.
    tip->Close();
    h.Step(2);
  }
  // Clears the daily activity, which was stored in a singleton and not in the fixture.
  ActivityData::Instance->SetActOpenStateInfo(std::nullopt);
}

TEST_F(ZongHengDaLuActivityTest, TheHudsActivityCheckLooksAtTheLandWarEachTime) {
  // Day 3 is past the land war's day 2 but before row 3's day 9, so at 21:10 row 2 is the only one
  // that can run.
  OtherData::Instance->open_server_day = 3;
  At(21, 10);
  MainUiIconbarTimed* timed = MainuiCtrl::Instance->GetView()->GetIconbar()->GetTimedIcons();
  ASSERT_TRUE(timed);
  // Goes through the HUD's own check instead of calling the controller, and the remembered id
  // shows that it got there.
  timed->CheckActivityOpen();
  EXPECT_EQ(ctrl().GetOpenActId(), 2);
}

TEST_F(ZongHengDaLuActivityTest, NothingRunsBeforeTheLandWarsDayOrARowsOwnDayOrOffItsWeekDays) {
  At(20, 5);
  // 20:05 is inside row 1's hours, so only the server day can be the reason for the empty result.
  OtherData::Instance->open_server_day = 1;
  EXPECT_FALSE(CrossServiceZongHengDaLuData::GetActOpenStateInfo());
  // On day 9 rows 1 and 3 both cover 20:05, and the earlier one in the table wins. At 22:00 only
  // row 3 is left.
  OtherData::Instance->open_server_day = 9;
  ASSERT_TRUE(CrossServiceZongHengDaLuData::GetActOpenStateInfo());
  EXPECT_EQ(CrossServiceZongHengDaLuData::GetActOpenStateInfo()->id, 1) << "the first running row";
  At(22, 0);
  ASSERT_TRUE(CrossServiceZongHengDaLuData::GetActOpenStateInfo());
  EXPECT_EQ(CrossServiceZongHengDaLuData::GetActOpenStateInfo()->id, 3);

  json off_today = json::array({1, 1, 1, 1, 1, 1, 1});
  const std::int64_t day = TimeCtrl::ZeroTimeOf(1800000000);
  // Clears the flag of the clock's own week day and leaves the other six set, so row 1 fails on
  // the week day alone.
  off_today[static_cast<std::size_t>(TimeCtrl::WeekDayOf(day))] = 0;
  // Row 2 has a string where the week-day list belongs; it must count as not running instead of
  // raising an error. The null table set afterwards must give the same empty result.
  guide_cfg_.Set(std::make_shared<const json>(
      json::array({{{"id", 1}, {"openTimes", {{"weeks", off_today}, {"validTime", {{0, 0}, {23, 59}}}}}},
                   {{"id", 2}, {"openTimes", {{"weeks", "bad"}, {"validTime", {{0, 0}, {23, 59}}}}}}})));
  EXPECT_FALSE(CrossServiceZongHengDaLuData::GetActOpenStateInfo());
  guide_cfg_.Set(nullptr);
  EXPECT_FALSE(CrossServiceZongHengDaLuData::GetActOpenStateInfo());
}

}  // namespace

// The shipped schedule: the siege runs 20:00 to 21:00 on every week day, from the land war's day.
class ZongHengDaLuShippedScheduleTest : public InGameTest {
 protected:
  void At(int hour, int minute) {
    SCServerTime msg;
    msg.set_server_time(TimeCtrl::ZeroTimeOf(1800000000) + hour * 3600 + minute * 60);
    h.Push(msg);
    h.Step();
  }
};

TEST_F(ZongHengDaLuShippedScheduleTest, TheSiegeRowRunsInItsHourOnceTheLandWarHasOpened) {
  OtherData::Instance->open_server_day = 9;
  // Seven steps of 86400 seconds visit each week day once at 20:10, so a week-day flag missing
  // from the shipped row would fail on its day.
  for (int day = 0; day < 7; ++day) {
    SCServerTime msg;
    msg.set_server_time(TimeCtrl::ZeroTimeOf(1800000000) + day * 86400 + 20 * 3600 + 10 * 60);
    h.Push(msg);
    h.Step();
    const auto running = CrossServiceZongHengDaLuData::GetActOpenStateInfo();
    ASSERT_TRUE(running) << "week day " << day;
    EXPECT_EQ(running->id, 1) << "week day " << day;
  }
  // One minute before the start and the exact end are both outside 20:00-21:00.
  At(19, 59);
  EXPECT_FALSE(CrossServiceZongHengDaLuData::GetActOpenStateInfo());
  At(21, 0);
  EXPECT_FALSE(CrossServiceZongHengDaLuData::GetActOpenStateInfo());
  OtherData::Instance->open_server_day = 1;
  At(20, 10);
  EXPECT_FALSE(CrossServiceZongHengDaLuData::GetActOpenStateInfo()) << "before the land war's day";
}
