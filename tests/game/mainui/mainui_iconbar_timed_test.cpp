/*
 * Exercises the icon bar's periodic checks one at a time: a test sets the server clock and the
 * data a check reads, calls the check directly, then reads back the icon's text, colour, plate and
 * effect. Each check also arms its own next run, and the tests read that delay by the check's
 * name, where no value means the check has stopped. State outside the icons matters as well:
 * replaceable data sources, run-wide counters and singletons' data feed the checks, so a test sets
 * them before the call. The login event restarts the checks as a group, which the restart test
 * uses to count timers.
 */
#include <gtest/gtest.h>

#include <array>
#include <ctime>
#include <vector>
#include <memory>
#include <string>
#include <utility>

#include "core/login_event_type.h"
#include "engine/clock.h"
#include "game/guild/guild_data.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_data.h"
#include "game/activity/activity_event_type.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/charge/charge_first_data.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/other_event_type.h"
#include "game/common/offer_lifecycle.h"
#include "game/limit_giftbag/limit_gift_bag_data.h"
#include "game/mainui/alert_act_open_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_iconbar_timed.h"
#include "game/mainui/mainui_view.h"
#include "game/mainui/componment/mainui_arrow_btn.h"
#include "game/mainui/mianui_sa_ba_ke_tips.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "game/wangchengzhengba/wang_cheng_zheng_ba_data.h"
#include "runtime/event_system.h"
#include "wangchengzhengba.pb.h"
#include "runtime/format_text.h"
#include "runtime/script_globals.h"
#include "runtime/timer_quest.h"
#include "runtime/time_util.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "time.pb.h"

namespace {

// Fills only the three fields the notice tests compare; the rest of the record keeps its defaults.
ActivityOpenRecord Act(int act_id, int icon, std::string name) {
  ActivityOpenRecord r;
  r.act_id = act_id;
  r.icon = icon;
  r.act_name = std::move(name);
  return r;
}

// A day of the server clock and its local midnight.
constexpr std::int64_t kSomeDay = 1800000000;
// Goes through the same ZeroTimeOf the game uses, so the hours built on it are local hours in
// whatever zone the test runs.
std::int64_t Midnight() { return TimeCtrl::ZeroTimeOf(kSomeDay); }
// At(18, 15) is midnight plus 65700 seconds. Nothing limits the arguments, and tests add multiples
// of 86400 to reach later days.
std::int64_t At(int h, int m, int s = 0) { return Midnight() + h * 3600 + m * 60 + s; }

// Brings the game's colour constants to the type Colour() returns, so the two can be compared.
engine::Color3B C(COLOR3B c) { return {c.r, c.g, c.b}; }
}  // namespace

class TimedIconsTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    // A fatal assertion in the base set-up returns only from that function; without this test the
    // next line would go on to use a HUD that may not have been built.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Timed());
  }
  void TearDown() override {
    // Drops the lambdas a test put in, so its canned answers end with the test.
    TimedSources() = {};
    InGameTest::TearDown();
  }
  MainUiIconbar& Bar() { return *MainuiCtrl::Instance->GetView()->GetIconbar(); }
  MainUiIconbarTimed* Timed() { return Bar().GetTimedIcons(); }
  // A missing icon is recorded as a failure under its key, but the test goes on and receives null.
  MainUiIcon* Icon(std::string_view key) {
    MainUiIcon* icon = Bar().GetIconByNodeName(key);
    EXPECT_TRUE(icon) << key;
    return icon;
  }
  // Sends the time the way the server does; the step lets the message be handled, so a check
  // called afterwards already reads the new clock.
  void ServerTime(std::int64_t t) {
    SCServerTime msg;
    msg.set_server_time(t);
    h.Push(msg);
    h.Step();
  }
  // A missing icon, a missing text node and an emptied text all give the empty string, so
  // comparing with "" accepts each of them.
  static std::string Text(MainUiIcon* icon) {
    return icon && icon->GetBottomText() ? icon->GetBottomText()->GetString() : std::string();
  }
  // An icon that never got a plate counts as having none shown.
  static bool Plate(MainUiIcon* icon) { return icon->GetBottomTextBg() && icon->GetBottomTextBg()->IsVisible(); }
  // Reads the text node without a null test, so it suits only an icon that has already been given
  // a bottom text.
  static engine::Color3B Colour(MainUiIcon* icon) { return icon->GetBottomText()->GetTextColor(); }
};

TEST_F(TimedIconsTest, TheSiegeIconFollowsTheSiegeDay) {
  // The siege lies on the same day as the clock times below, from 19:00 to 20:00, which selects
  // the siege-day branch in every case.
  WangChengZhengBaData::Instance->SetNextSiege(At(19, 0), At(20, 0));
  MainUiIcon* icon = Icon(CommonButtonType::NAV_ZHENGBA_BTN);
  struct Case {
    int h, m;
    std::string text;
    COLOR3B colour;
    double interval;
  };
  const std::string hours = *Language::GetByKey("Common", "TimeList", "h");
  const std::string mins = *Language::GetByKey("Common", "TimeList", "min");
  // At 18:15 the start is 45 minutes off, giving 0 hours 45 minutes. Before and during the siege
  // the check returns every 3 seconds; once it is over, every 60.
  const Case cases[] = {
      {18, 15, "0" + hours + "45" + mins, COLOR3B::GREEN, 3},
      {19, 30, Language::Text("WangChengZhengBa", "JinXingZhong"), COLOR3B::GREEN, 3},
      {20, 30, Language::Text("WangChengZhengBa", "HasOver"), COLOR3B::RED, 60},
  };
  for (const Case& c : cases) {
    ServerTime(At(c.h, c.m));
    Timed()->CheckWangChengZhengBa();
    EXPECT_EQ(Text(icon), c.text) << c.h << ":" << c.m;
    EXPECT_EQ(Colour(icon), C(c.colour)) << c.h << ":" << c.m;
    EXPECT_TRUE(Plate(icon));
    // The delay is an optional, so equality also proves that a next run is waiting; a stopped
    // check would not match.
    EXPECT_EQ(Timed()->PendingDelay("zhengba"), c.interval) << c.h << ":" << c.m;
    EXPECT_TRUE(icon->GetIconEffect());
    // The bubble gives the start notice while the siege runs, and no other check shows it.
    ASSERT_TRUE(Timed()->GetSbkTips());
    // Only the 19:30 case lies inside the siege. The 20:30 case follows it, so it also shows that
    // the bubble goes away again at the end.
    const bool running = c.h == 19;
    EXPECT_EQ(Timed()->GetSbkTips()->IsShown(), running) << c.h << ":" << c.m;
    if (running) {
      // Entry 2 of the tips is the start notice; the sign-up reminder tested further down is entry
      // 1.
      EXPECT_EQ(Timed()->GetSbkTips()->GetMessage(), *Language::Get("Guild", "GuildGongChengTips", 2));
    }
  }
  EXPECT_TRUE(Bar().zhengba_effect_is_play);
}

// The bubble's message shows while the top-right area is expanded and the bubble stands by the
// siege icon a second after each arrow change.
TEST_F(TimedIconsTest, TheSiegeBubbleFollowsTheArrow) {
  ServerTime(At(10, 0));
  // Two days ahead keeps this off a siege day, so the start notice plays no part in what the arrow
  // does.
  WangChengZhengBaData::Instance->SetNextSiege(At(19, 0) + 2 * 86400, At(20, 0) + 2 * 86400);
  Timed()->CheckWangChengZhengBa();
  MianuiSaBaKeTips* tips = Timed()->GetSbkTips();
  ASSERT_TRUE(tips);
  MainUIArrowBtn* arrow = Bar().GetToggle();
  ASSERT_TRUE(arrow->GetInOn());
  // A shown bubble folds away whole with the area: no plate or close button stays behind.
  tips->GetRoot()->SetVisible(true);
  ASSERT_TRUE(h.Click(arrow->GetArrow()));
  EXPECT_FALSE(tips->IsMessageVisible());
  EXPECT_FALSE(tips->GetCloseBtn()->IsVisibleInTree());
  ASSERT_TRUE(h.Click(arrow->GetArrow()));
  EXPECT_TRUE(tips->IsMessageVisible());
  EXPECT_TRUE(tips->GetCloseBtn()->IsVisibleInTree());
  // Hidden and moved to the origin first, so the position read below can come only from the
  // delayed placement after the second click.
  tips->GetRoot()->SetVisible(false);
  tips->GetRoot()->SetPosition(0, 0);
  // Just over the one-second delay.
  h.Advance(1.1);
  const engine::Vec2 icon = Icon(CommonButtonType::NAV_ZHENGBA_BTN)->GetPosition();
  EXPECT_EQ(tips->GetRoot()->GetPosition(), (engine::Vec2{icon.x + 100, icon.y - 90}));
}

// Outside a siege day the bubble reminds a guild's leaders to sign up, while their guild of level
// 2 or more is neither holding the castle nor signed up, as the server's siege messages say.
TEST_F(TimedIconsTest, TheSiegeBubbleRemindsOnlyLeadersOfAGuildNotYetInTheSiege) {
  ServerTime(At(10, 0));
  WangChengZhengBaData::Instance->SetNextSiege(At(19, 0) + 2 * 86400, At(20, 0) + 2 * 86400);
  auto guild = [](SCGongChengGuildList& msg, std::int64_t id, const char* name, bool defends) {
    GongChengGuild* g = defends ? msg.mutable_defend_guild() : msg.add_siege_guild_list();
    g->set_guild_id(id);
    g->set_guild_name(name);
  };
  // The first guild holds the castle and the second has signed up. The third shares its name with
  // the guild of the reminded cases, so if the entry without an id were accepted, those leaders
  // would get no reminder.
  SCGongChengGuildList list;
  guild(list, 9, "龙城", true);
  guild(list, 10, "凤阁", false);
  guild(list, 0, "虎堂", false);  // without an id: refused
  int told = 0;
  // The binding ends with the scope, before the counter its lambda refers to goes away.
  ScopedBinding bind(GlobalEventSystem::Bind(GongchengEventType::GONGCHENG_GUILD_LIST, [&] { ++told; }));
  h.Push(list);
  h.Step();
  // One event for the whole list, not one per guild.
  EXPECT_EQ(told, 1);
  struct Case {
    const char* what;
    const char* guild_name;
    std::int64_t guild_id;
    int position, level;
    bool reminded;
  };
  // Each refused row breaks one condition: position 4 is below the leaders' 5 and 6, level 1 is
  // under 2, an empty name with id 0 is no guild, and 9 and 10 are the holder and the signed-up
  // guild from the list.
  const Case cases[] = {
      {"leader 5 of a level-2 guild", "虎堂", 11, 5, 2, true},
      {"leader 6", "虎堂", 11, 6, 3, true},
      {"a member", "虎堂", 11, 4, 3, false},
      {"a level-1 guild", "虎堂", 11, 5, 1, false},
      {"no guild", "", 0, 5, 2, false},
      {"the castle's holder", "龙城", 9, 5, 2, false},
      {"already signed up", "凤阁", 10, 6, 2, false},
  };
  Timed()->CheckWangChengZhengBa();
  MianuiSaBaKeTips* tips = Timed()->GetSbkTips();
  ASSERT_TRUE(tips);
  auto check = [&](const Case& c) {
    SCOPED_TRACE(c.what);
    // The close button hides the bubble and empties its counter.
    const bool closed = tips->IsShown();
    if (closed) {
      ASSERT_TRUE(h.Click(tips->GetCloseBtn()));
    }
    ASSERT_FALSE(tips->IsShown());
    GuildInfo info;
    info.guild_id = c.guild_id;
    info.guild_name = c.guild_name;
    info.self_position = c.position;
    info.cur_guild_level = c.level;
    // Must be in place before OnCheck, which decides by the guild data of that moment.
    GuildData::Instance->SetGuildInfo(info);
    if (closed) {
      // The close emptied the counter, so 60 seconds are far from enough even for a leader who
      // qualifies.
      tips->OnCheck(60);  // within the hour of the close: no reminder
      EXPECT_FALSE(tips->IsShown());
    }
    // A full interval in one call makes the reminder due whatever the counter held, so a bubble
    // that stays hidden was refused because of the guild and not because of the time.
    tips->OnCheck(MianuiSaBaKeTips::kRemindEvery);
    EXPECT_EQ(tips->IsShown(), c.reminded);
    if (c.reminded) {
      EXPECT_EQ(tips->GetMessage(), *Language::Get("Guild", "GuildGongChengTips", 1));
    }
  };
  for (const Case& c : cases) check(c);

  // The siege guide names a new holder: that guild is in the siege, the old holder no longer.
  SCGongChengGuideInfo guide;
  // The guide gives a name and no id, so the new holder is recognised by name.
  guide.set_shoucheng_guild("虎堂");
  h.Push(guide);
  h.Step();
  // The guide raises the same event as the list, once more.
  EXPECT_EQ(told, 2);
  // Same guild, position and level as the first case, which was reminded; only the guide's message
  // makes the difference.
  check({"the holder the guide names", "虎堂", 11, 5, 2, false});
  // Same data as the castle holder's case above, with the opposite answer now that the castle has
  // changed hands.
  check({"the former holder", "龙城", 9, 5, 2, true});
  h.Push(SCGongChengGuideClose());
  h.Step();
}

TEST_F(TimedIconsTest, ASiegeDaysAheadCountsTheDaysAndPollsFasterUntilTheClockIsSynchronised) {
  ServerTime(At(10, 0));
  // From 10:00 today to the start is 57 hours, shown as 2 days.
  WangChengZhengBaData::Instance->SetNextSiege(At(19, 0) + 2 * 86400, At(20, 0) + 2 * 86400);
  MainUiIcon* icon = Icon(CommonButtonType::NAV_ZHENGBA_BTN);
  // Started by hand so that the expectation below proves the check removes it; without this an
  // icon that never had an effect would pass too.
  icon->PlayIconEffect(MainUiIconbar::icon_effecId);
  Timed()->CheckWangChengZhengBa();
  EXPECT_EQ(Text(icon), "2" + Language::Text("WangChengZhengBa", "DayAfter"));
  EXPECT_EQ(Colour(icon), C(COLOR3B::GREEN));
  EXPECT_EQ(Timed()->PendingDelay("zhengba"), 60);
  EXPECT_FALSE(icon->GetIconEffect());

  // A clock the game server never set (without the time service the clock is the start-up
  // configuration's).
  TimeCtrl* synced = TimeCtrl::Instance;
  // Put aside for one check only and restored right after it, before any assertion, so later code
  // does not meet the missing service.
  TimeCtrl::Instance = nullptr;
  // Computed after the service is set aside, so the siege is placed from the midnight of the same
  // fallback clock the check will read.
  const std::int64_t zero = TimeCtrl::ZeroTimeOf(static_cast<std::int64_t>(TimeCtrl::ServerNow()));
  WangChengZhengBaData::Instance->SetNextSiege(zero + 2 * 86400 + 19 * 3600, zero + 2 * 86400 + 20 * 3600);
  Timed()->CheckWangChengZhengBa();
  TimeCtrl::Instance = synced;
  EXPECT_EQ(Text(icon), "2" + Language::Text("WangChengZhengBa", "DayAfter"));
  // One second instead of 60, although the text is the same: the check returns quickly until a
  // server time has arrived.
  EXPECT_EQ(Timed()->PendingDelay("zhengba"), 1);
}

TEST_F(TimedIconsTest, WithoutSiegeDataTheIconKeepsItsTextAndTheCheckComesBack) {
  MainUiIcon* icon = Icon(CommonButtonType::NAV_ZHENGBA_BTN);
  // No siege has been set in this test, so a check that wrote anything would replace this marker.
  icon->SetBottomContent("kept");
  Timed()->CheckWangChengZhengBa();
  EXPECT_EQ(Text(icon), "kept");
  EXPECT_EQ(Timed()->PendingDelay("zhengba"), Bar().zhengba_timer_delay_time);
}

TEST_F(TimedIconsTest, TheCountedChecksStopOnlyAfterTwentyRunsWithoutTheirIcon) {
  // Another node under the key: the registered element is no icon of the bar.
  auto other = engine::Layout::Create();
  auto token = ClientCommonButtonDic::Set(CommonButtonType::NAV_ZHENGBA_BTN, other.get());
  IconbarCheckCounters& counters = Globals().Slot<IconbarCheckCounters>();
  // Below the limit a run without the icon only counts, 5 to 6, and arms the next one.
  counters.zhengba = 5;
  Timed()->CheckWangChengZhengBa();
  EXPECT_EQ(counters.zhengba, 6);
  EXPECT_TRUE(Timed()->PendingDelay("zhengba"));
  // This run takes the counter to 21, past the limit of twenty, and arms nothing.
  counters.zhengba = 20;
  Timed()->CheckWangChengZhengBa();
  EXPECT_FALSE(Timed()->PendingDelay("zhengba"));
  // The counter lives for the run and is not reset by a restart.
  token.Reset();
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  // 21 from the last check plus the restart's own run; a reset counter would be far lower.
  EXPECT_EQ(counters.zhengba, 22);
}

TEST_F(TimedIconsTest, TheLevelRefineAndLimitedTaskChecksWriteTheirAnswers) {
  MainUiIcon* levelup = Icon(CommonButtonType::NAV_LEVELUP_BTN);
  // 9000 seconds are 2 hours 30 minutes, the text expected below.
  TimedSources().level_left = [] { return IconbarTimedSources::LevelLeft{1, 9000, {}}; };
  Timed()->CheckLevelUp();
  EXPECT_EQ(Text(levelup), "2" + *Language::GetByKey("Common", "TimeList", "h") + "30" +
                               *Language::GetByKey("Common", "TimeList", "min"));
  EXPECT_EQ(Timed()->PendingDelay("levelup"), 30);
  // After the last day the icon is left alone and the last interval stays.
  TimedSources().level_left = [] { return IconbarTimedSources::LevelLeft{3, 0, {}}; };
  // Both the text and the 30-second timer seen below are left from the first call, as this one
  // changes neither.
  Timed()->CheckLevelUp();
  EXPECT_EQ(Timed()->PendingDelay("levelup"), 30);
  EXPECT_FALSE(Text(levelup).empty());

  MainUiIcon* task = Icon(CommonButtonType::NAV_TIMELIMITTASK_BTN);
  TimedSources().limit_task_days = [] { return std::optional<int>(3); };
  TimedSources().limit_task_max_stage = [] { return false; };
  Timed()->CheckTimeLimitTask();
  EXPECT_EQ(Text(task), FormatText(*Language::Get("Mainui", "TimeLimitTaskIconTip", 1), 3));
  EXPECT_EQ(Colour(task), C(COLOR3B::GREEN));
  EXPECT_EQ(Timed()->PendingDelay("timelimit_task"), 60);
  // At the final stage the check writes once more and stops.
  TimedSources().limit_task_days = [] { return std::optional<int>(); };
  // The final stage alone ends the polling; the missing day count accounts for the empty text.
  TimedSources().limit_task_max_stage = [] { return true; };
  Timed()->CheckTimeLimitTask();
  EXPECT_EQ(Text(task), "");
  EXPECT_FALSE(Plate(task));
  EXPECT_FALSE(Timed()->PendingDelay("timelimit_task"));
}

TEST_F(TimedIconsTest, TheDragonHaulIconShowsFromTenToHalfPastTenWhileItsActivityIsOpen) {
  BsOpenActEntry haul;
  haul.set_act_id(BACK_STAGE_ACT_ID::DRAGON_HAUL);
  haul.set_cmd_id(1);
  BackStageActivityData::Instance->AddOpenAct(haul);
  MainUiIcon* icon = Timed()->GetDragonHaulIcon();
  ASSERT_TRUE(icon);
  struct Case {
    int h, m, s;
    bool shown;
  };
  // The start is inclusive and the end exclusive: 22:00:00 shows the icon, 22:29:59 still does,
  // 22:30:00 does not. The check goes on every second outside the window too, or it would miss the
  // opening.
  for (const Case& c :
       {Case{21, 59, 59, false}, Case{22, 0, 0, true}, Case{22, 29, 59, true}, Case{22, 30, 0, false}}) {
    ServerTime(At(c.h, c.m, c.s));
    Timed()->CheckDragonHaulActOpen();
    EXPECT_EQ(icon->IsVisible(), c.shown) << c.h << ":" << c.m << ":" << c.s;
    EXPECT_EQ(Timed()->PendingDelay("dragonhaul"), 1);
  }
  BackStageActivityData::Instance->DeleteAct(haul);
  // Inside the time window again, so only the removed activity can hide the icon.
  ServerTime(At(22, 10));
  Timed()->CheckDragonHaulActOpen();
  EXPECT_FALSE(icon->IsVisible());
  // A click runs only the teleport of the icon's record.
  EXPECT_EQ(icon->GetData()->teleid, MainUiIconbarTimed::kDragonHaulTele);
  Globals().IS_ON_CROSSSERVER = true;
  // On a cross server the check arms no further run.
  Timed()->CheckDragonHaulActOpen();
  EXPECT_FALSE(Timed()->PendingDelay("dragonhaul"));
  Globals().IS_ON_CROSSSERVER = false;
}

TEST_F(TimedIconsTest, TheAdvertCountdownsRunToTheEndOfTheirLastDay) {
  MainUiIcon* knife = Icon(CommonButtonType::DOUBLE_KNIFE_ADVERTS_BTN);
  MainUiIcon* god = Icon(CommonButtonType::NAV_GODGIFT_BTN);
  struct Case {
    int day, h;
    std::string knife_text, god_text;
    bool knife_on, god_on;
  };
  // The knife runs to the end of day 7 and the god gift to the end of day 3. Day 6 at 23:00 leaves
  // 3600 + 86400 = 90000 seconds for the knife; day 2 at 12:00 leaves it five and a half days and
  // the gift one and a half, 129600. Under a day the last format argument is 1, otherwise 0.
  const Case cases[] = {
      {7, 23, TimeUtil::FormatSecond2Str(3600, 0, 1), "", true, false},
      {6, 23, TimeUtil::FormatSecond2Str(90000, 0, 0), "", true, false},
      // Three double days in the shipped table.
      {2, 12, TimeUtil::FormatSecond2Str(7 * 86400 - 43200 - 86400, 0, 0), TimeUtil::FormatSecond2Str(129600, 0, 0),
       true, true},
      {3, 12, TimeUtil::FormatSecond2Str(5 * 86400 - 43200, 0, 0), TimeUtil::FormatSecond2Str(43200, 0, 1), true, true},
      {8, 12, "", "", false, false},
  };
  for (const Case& c : cases) {
    OtherData::Instance->open_server_day = c.day;
    // Only the hour counts here: the date is the same in every case, and the day number above
    // tells how many whole days remain.
    ServerTime(At(c.h, 0));
    Timed()->DoubleKnifeAdvertsTime();
    Timed()->GodGiftDoubleTime();
    EXPECT_EQ(Text(knife), c.knife_text) << "day " << c.day;
    EXPECT_EQ(Plate(knife), c.knife_on) << "day " << c.day;
    // A finished countdown does not poll on, unlike the gift bag's.
    EXPECT_EQ(Timed()->PendingDelay("double_knife").has_value(), c.knife_on) << "day " << c.day;
    if (c.god_on) {
      EXPECT_EQ(Text(god), c.god_text) << "day " << c.day;
    }
    EXPECT_EQ(Timed()->PendingDelay("god_gift").has_value(), c.god_on) << "day " << c.day;
  }
  EXPECT_FALSE(Plate(god));
}

TEST_F(TimedIconsTest, BeforeTheDayMessageTheAdvertCountdownsClearAndWait) {
  MainUiIcon* knife = Icon(CommonButtonType::DOUBLE_KNIFE_ADVERTS_BTN);
  MainUiIcon* god = Icon(CommonButtonType::NAV_GODGIFT_BTN);
  // Old text makes the clearing visible; an icon that was empty from the start would pass without
  // it.
  knife->SetBottomContent("old");
  god->SetBottomContent("old");
  // Zero stands for a day not yet received, which differs from a finished countdown: the text is
  // cleared in both, but here the checks stay armed.
  OtherData::Instance->open_server_day = 0;
  Timed()->DoubleKnifeAdvertsTime();
  Timed()->GodGiftDoubleTime();
  for (MainUiIcon* icon : {knife, god}) {
    EXPECT_EQ(Text(icon), "");
    EXPECT_FALSE(Plate(icon));
  }
  EXPECT_EQ(Timed()->PendingDelay("double_knife"), 1);
  EXPECT_EQ(Timed()->PendingDelay("god_gift"), 1);
  // Once the day is known the countdown starts.
  OtherData::Instance->open_server_day = 7;
  ServerTime(At(23, 0));
  // No direct call this time: the one-second timer armed above has to fire and find the day by
  // itself.
  h.Advance(1.1);
  EXPECT_EQ(Text(knife), TimeUtil::FormatSecond2Str(3600, 0, 1));
}

TEST_F(TimedIconsTest, TheLimitedGiftBagCountsDownAndKeepsPolling) {
  MainUiIcon* icon = Icon(CommonButtonType::LIMIT_GIFTBAG_BTN);
  const std::int64_t now = OfferNow();  // the bag's end is on the server clock
  // Despite its name this is the moment the offer ends, not a duration.
  LimitGiftBagData::Instance->rest_time = now + 3600;
  Timed()->LimitGiftBagOpenTime();
  EXPECT_FALSE(Text(icon).empty());
  EXPECT_TRUE(Plate(icon));
  LimitGiftBagData::Instance->rest_time = now - 1;
  Timed()->LimitGiftBagOpenTime();
  EXPECT_EQ(Text(icon), "");
  EXPECT_FALSE(Plate(icon));
  // Still polling after the end, so a later bag is picked up without a restart.
  EXPECT_EQ(Timed()->PendingDelay("limit_giftbag"), 1);
}

TEST_F(TimedIconsTest, TheLimitedFirstChargeBadgeHidesOnceTierOneIsTouched) {
  test_support::OpenEveryWindow();  // the first-charge window unlocked
  engine::Node* btn = Timed()->GetLimitFirstChargeBtn();
  engine::Text* time = Timed()->GetLimitFirstChargeTime();
  ASSERT_TRUE(btn && time);
  EXPECT_FALSE(btn->IsVisible());
  // Measured on the engine's clock, unlike the gift bag's end, which is on the server's.
  const std::int64_t end = engine::Clock::Current()->UnixSeconds() + 7200;
  struct Case {
    std::vector<int> tier1;
    int extra;
    std::int64_t end;
    bool shown;
  };
  // Shown only with every tier-one state 0, the extra value 0 and the end still ahead. The last
  // row's end is 7200 - 7300 = 100 seconds in the past.
  const Case cases[] = {
      {{0, 0, 0}, 0, end, true},  {{1, 0, 0}, 0, end, false},  // any day state not 0
      {{0, 0, 0}, 1, end, false}, {{0, 0, 0}, 2, end, false}, {{0, 0, 0}, 0, end - 7300, false},
  };
  int stored = 0;
  EventHandle bound = GlobalEventSystem::Bind(OtherEventType::NEW_FIRST_CHARGE_DATA, [&stored] { ++stored; });
  for (const Case& c : cases) {
    ChargeFirstData::Instance->SetFirstChargeData(std::array<std::vector<int>, 3>{c.tier1, {}, {}}, c.end, c.extra);
    Timed()->LimitFirstChargeOpenTime();
    EXPECT_EQ(btn->IsVisible(), c.shown);
    EXPECT_EQ(time->IsVisible(), c.shown);
    EXPECT_EQ(Timed()->PendingDelay("limit_first_charge"), 1);
  }
  // One event for each of the five stores, including those that hide the badge.
  EXPECT_EQ(stored, 5);
  // Unbound by hand because the plain handle is not scoped and the lambda refers to a local.
  GlobalEventSystem::UnBind(bound);
  // A window that may not open leaves the badge as it is.
  ChargeFirstData::Instance->SetFirstChargeData(std::array<std::vector<int>, 3>{std::vector<int>{0}, {}, {}}, end, 0);
  ViewManager::Instance->RegisterCheckFunOpen([](std::string_view view, std::optional<int>) {
    return ViewManager::FunOpenAnswer{view != ViewName::ChargeFirst, ""};
  });
  Timed()->LimitFirstChargeOpenTime();
  EXPECT_FALSE(btn->IsVisible());
}

TEST_F(TimedIconsTest, TheActivityNoticeShowsTheComingActivityAndAlertsOncePerActivity) {
  MainUiIcon* icon = Icon(CommonButtonType::NAV_NEW_ACTIVITY_BTN);
  AlertActOpenView* alert = Bar().GetActOpenAlert();
  ASSERT_TRUE(alert);
  // The lowest level at which the alert opens; the next test shows 199 refused.
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 200);
  ActivityData::Instance->SetActOpenStateInfo(ActivityOpenInfo{Act(10, 3, "夜战比奇"), 120, false});
  Timed()->CheckActivityOpen();
  // The picture follows the record's icon number 3, not the activity id 10.
  EXPECT_EQ(icon->GetIconImg()->GetPath(), "res/xui/act_icons/act_icon_3.png");
  EXPECT_EQ(Text(icon), TimeUtil::FormatSecond2Str(120, 1));
  EXPECT_EQ(Colour(icon), C(COLOR3B::RED));
  EXPECT_TRUE(alert->IsOpen());
  EXPECT_EQ(alert->GetData()->act_id, 10);
  EXPECT_FALSE(alert->GetJustShowMidBtn());
  EXPECT_EQ(Timed()->PendingDelay("activity"), 1);
  // Once open: the alert does not come again for the same activity.
  alert->Close();
  // Same id as before, now running with no time left to count, so the text changes while the
  // remembered id holds the alert back.
  ActivityData::Instance->SetActOpenStateInfo(ActivityOpenInfo{Act(10, 3, "夜战比奇"), std::nullopt, true});
  Timed()->CheckActivityOpen();
  EXPECT_EQ(Text(icon), Language::Text("Activity", "Opened"));
  EXPECT_EQ(Colour(icon), C(COLOR3B::BRIGHT_GREEN));
  EXPECT_FALSE(alert->IsOpen());
  // Its boss killed: the text says so and an open alert closes.
  alert->Open();
  TimedSources().activity_boss_killed = [](int act_id) { return act_id == 10; };
  Timed()->CheckActivityOpen();
  EXPECT_EQ(Text(icon), Language::Text("Activity", "Bosskilled"));
  EXPECT_FALSE(alert->IsOpen());
  // The cross boss attack never takes the icon.
  ActivityData::Instance->SetActOpenStateInfo(
      ActivityOpenInfo{Act(ACTIVITY_DEFINE_CROSS_BOSS_ATTACK, 4, "跨服魔王"), std::nullopt, true});
  Timed()->CheckActivityOpen();
  // The icon falls back to its own picture and an empty text instead of keeping the last
  // activity's.
  EXPECT_EQ(icon->GetIconImg()->GetPath(), "res/xui/mainui/icon_47_img.png");
  EXPECT_EQ(Text(icon), "");
}

TEST_F(TimedIconsTest, TheOpenAlertNeedsALevelAbove199AndBlessingShowsOnlyTheMiddleButton) {
  AlertActOpenView* alert = Bar().GetActOpenAlert();
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 199);
  ActivityData::Instance->SetActOpenStateInfo(
      ActivityOpenInfo{Act(ACTIVITY_DEFINE_SKYPALACE_BLESS, 5, "天宫祈福"), std::nullopt, true});
  Timed()->CheckActivityOpen();
  EXPECT_FALSE(alert->IsOpen());
  // A refused alert must not record the activity. If it did, reaching level 200 would find the id
  // already handled and the alert would never come.
  EXPECT_FALSE(Timed()->GetOldActId());
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 200);
  Timed()->CheckActivityOpen();
  EXPECT_TRUE(alert->IsOpen());
  EXPECT_TRUE(alert->GetJustShowMidBtn());
}

TEST_F(TimedIconsTest, ARestartLeavesOneTimerPerCheck) {
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  // Counted after one restart, so the two that follow are compared with an already restarted
  // state; a check that failed to cancel its old timer would raise the count.
  const std::size_t timers = TimerQuest::Current()->Count();
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  EXPECT_EQ(TimerQuest::Current()->Count(), timers);
  struct Case {
    std::string_view check;
    double first;
  };
  // First delays, not the regular intervals. A delay of 0 is still a waiting timer, as a stopped
  // check has no value and would not equal 0.
  for (const Case& c : {Case{"activity", 3}, Case{"timelimit_task", 10}, Case{"double_knife", 0}, Case{"god_gift", 0},
                        Case{"limit_giftbag", 0}, Case{"limit_first_charge", 0}, Case{"dragonhaul", 0}})
    EXPECT_EQ(Timed()->PendingDelay(c.check), c.first) << c.check;
}

TEST_F(TimedIconsTest, ANotifyActivityStartPulsesTheActivityIcon) {
  MainUiIcon* icon = Icon(CommonButtonType::NAV_ACTIVITY_BTN);
  // Removed first, so the effect seen below must come from the event.
  icon->RemoveIconEffect();
  GlobalEventSystem::Fire(ActivityEventType::NEW_ACTIVITY_START, std::string("夜战比奇"));
  EXPECT_TRUE(icon->GetIconEffect());
}
