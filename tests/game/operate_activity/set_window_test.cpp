// The set-window skeleton: filling and selecting the buttons, the default tab, the flush keys,
// the red dots, the date text, closing when empty and the release; and where the open-day and
// week-day windows differ.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/clock.h"
#include "engine/text.h"
#include "runtime/script_globals.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/view_ptr.h"
#include "game/events/other_event_type.h"
#include "game/operate_activity/operate_act_pages.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "operate_activity_fixture.h"
#include "other.pb.h"
#include "runtime/format_text.h"
#include "support/offered_windows.h"
#include "support/set_window_host.h"

namespace {

namespace ID = OPERATE_ACTIVITY_ID;

// Drives a recording window whose buttons and pages the tests choose themselves, then reads back
// what it showed, flushed, closed and released. Tests of the two real windows skip this window:
// they schedule and load acts, rebuild the act list through data and take the view from ctrl.
class SetWindowTest : public OperateActTest {
 protected:
  void SetUp() override {
    OperateActTest::SetUp();
    win = MakeView<RecordingSetWindow>();
  }
  // The window goes before the base fixture it was built in. The two flags are global and make the
  // windows refuse to open, so one left set by a test would break the tests that run after it.
  void TearDown() override {
    win.reset();
    Globals().IS_AUDIT_VERSION = false;
    Globals().IS_ON_CROSSSERVER = false;
    OperateActTest::TearDown();
  }
  // Replaces the window's button source and nothing more. An open window takes up the new list
  // when DELETE_CLOSE_ACT is fired, so tests that change buttons while it is open fire that event
  // next.
  void Buttons(std::initializer_list<int> ids) {
    std::vector<ActivitySetButton> b;
    for (int id : ids) b.push_back({id, "act" + std::to_string(id)});
    win->SetButtons(std::move(b));
  }
  // The raw pointer is taken before the move, as the window owns the page from Host on. Pages
  // write to the window's own log, which lets a test compare the order of page and window work.
  CountingPage* Page(int act_id) {
    auto page = std::make_unique<CountingPage>(&win->log);
    CountingPage* raw = page.get();
    win->Host(act_id, std::move(page));
    return raw;
  }
  // Without a tab the window picks its default. The four steps let the opening and the flush that
  // follows it finish before a test looks at the result.
  void Open(std::optional<int> tab = std::nullopt) {
    win->Open(tab);
    h.Step(4);
  }
  // Positions count from 1. A missing list, cell or dot node also gives false, so a false result
  // means "no dot seen", not that the button exists.
  bool Dot(int position) {
    BaseRender* cell = win->GetBtnList() ? win->GetBtnList()->GetItemAt(position) : nullptr;
    engine::Node* dot = cell ? cell->FindDescendantByName("img_operact_btn_remind") : nullptr;
    return dot && dot->IsVisible();
  }
  void OpenServerDay(int n) {
    SCOpenServerDays days;
    days.set_open_server_day(n);
    h.Push(days);
    h.Step();
  }

  ViewPtr<RecordingSetWindow> win;
};

TEST_F(SetWindowTest, TheOpenDayListFoldsTheStandardRacesIntoOneButtonAtTheFirstsPlace) {
  for (int id :
       {ID::EXP_SPORTS, ID::GEM_STONE_SPORTS, ID::COURAGE_SHILD_SPORTS, ID::SCARE_RING_SPORTS, ID::EXP_SPORTS_RANK}) {
    Schedule(id, OpenDay(1, 7));
    Load(id);
  }
  // The list is built from what is scheduled and loaded at this moment, so this call has to follow
  // the loop above.
  data->SetOpenDayActsList();
  // The shipped schedules are listed too: the test's acts keep their order around the group.
  const std::vector<OperateActEntry>& list = data->GetOpenDayActsList();
  // Gives the zero-based place of an act, or the list's size when it is absent. The checks below
  // use that size as the sign for "not listed".
  auto at = [&list](int id) {
    return std::find_if(list.begin(), list.end(), [id](const OperateActEntry& e) { return e.act_id == id; }) -
           list.begin();
  };
  const auto group = at(TabIndex::operact_standard_group);
  // Guards the indexing on the next line: an absent group would give an index one past the end.
  ASSERT_LT(group, static_cast<long>(list.size()));
  EXPECT_EQ(list[static_cast<std::size_t>(group)].act_name, "达标有礼");
  EXPECT_LT(at(ID::EXP_SPORTS), group);
  EXPECT_LT(group, at(ID::EXP_SPORTS_RANK));
  for (int id : {ID::GEM_STONE_SPORTS, ID::COURAGE_SHILD_SPORTS, ID::SCARE_RING_SPORTS})
    EXPECT_EQ(at(id), static_cast<long>(list.size())) << id;
  ctrl->GetView()->Open();
  h.Step(4);
  ASSERT_TRUE(ctrl->GetView()->GetBtnList());
  std::vector<int> shown;
  // The pointer form of any_cast gives null for an entry of another type. Such an entry is left
  // out of shown, which then differs from want and fails the test.
  for (const std::any& a : ctrl->GetView()->GetBtnList()->GetDataList())
    if (const auto* b = std::any_cast<ActivitySetButton>(&a)) shown.push_back(b->act_id);
  // Taken from the data's list rather than written out, because the shipped schedules add acts of
  // their own.
  std::vector<int> want;
  for (const OperateActEntry& e : list) want.push_back(e.act_id);
  EXPECT_EQ(shown, want);
  // The map holds button positions counted from 1, while group is an offset from 0, hence the
  // added one.
  EXPECT_EQ(ctrl->GetView()->GetShowActToIdx().at(TabIndex::operact_standard_group), group + 1);
  ctrl->GetView()->Close();
}

TEST_F(SetWindowTest, OpeningWithoutATabShowsTheFirstButtonsActOnceAndFlushesItsPageOnce) {
  CountingPage* first = Page(ID::DAY_NUM_SPEND);
  Buttons({ID::DAY_NUM_SPEND, ID::ADDUP_CHARGE_AWARD});
  win->Open();
  h.Step(4);
  EXPECT_EQ(win->GetShowIndex(), ID::DAY_NUM_SPEND);
  // Comparing the whole vector also catches an act that is shown twice.
  EXPECT_EQ(win->shown, std::vector<int>{ID::DAY_NUM_SPEND});
  EXPECT_EQ(first->inits, 1);
  EXPECT_EQ(first->update_count, 1);
  EXPECT_EQ(win->def_index, ID::DAY_NUM_SPEND);
  EXPECT_EQ(win->GetSelecActId(), ID::DAY_NUM_SPEND);
  // Three more frames give a late, queued flush the time to turn up.
  h.Step(3);
  EXPECT_EQ(first->update_count, 1) << "no second flush";
}

TEST_F(SetWindowTest, AnActWithoutAButtonShowsSelecIndexOnTheFirstLoadAndButtonOneLater) {
  Buttons({ID::DAY_NUM_SPEND, ID::ADDUP_CHARGE_AWARD, ID::ADDUP_CONSUME_GIFT});
  Open(ID::WISH_WELL);
  EXPECT_EQ(win->GetShowIndex(), ID::DAY_NUM_SPEND);
  EXPECT_EQ(win->GetSelecIndex(), 1);
  // Within the load cycle: button 3, then closed and opened at an act without a button.
  win->GetBtnList()->SelectIndex(3);
  h.Step(3);
  EXPECT_EQ(win->GetShowIndex(), ID::ADDUP_CONSUME_GIFT);
  // One step after the close is well short of the release, which other tests reach with
  // Advance(6). The window is therefore still loaded when it opens again, and button 3 was its
  // last selection.
  win->Close();
  h.Step();
  win->shown.clear();
  Open(ID::WISH_WELL);
  EXPECT_EQ(win->GetShowIndex(), ID::DAY_NUM_SPEND);
  EXPECT_EQ(win->GetSelecIndex(), 1);
  EXPECT_EQ(win->shown.back(), ID::DAY_NUM_SPEND);
}

TEST_F(SetWindowTest, FlushingTabZeroWithAllMovesToButtonOne) {
  Buttons({ID::DAY_NUM_SPEND, ID::ADDUP_CHARGE_AWARD, ID::ADDUP_CONSUME_GIFT});
  Open(ID::ADDUP_CONSUME_GIFT);
  // Starting from button 3 makes the move visible: had the window begun on button 1, the checks
  // after the flush would pass without any change.
  ASSERT_EQ(win->GetSelecIndex(), 3);
  win->Flush(0);
  h.Step(3);
  EXPECT_EQ(win->GetSelecIndex(), 1);
  EXPECT_EQ(win->GetShowIndex(), ID::DAY_NUM_SPEND);
  EXPECT_EQ(win->GetBtnList()->GetCurSelectIndex(), 1);
  // A flush of a shown act with a button marks it and shows nothing again.
  win->shown.clear();
  // The idx value is an act id, not a position. ADDUP_CHARGE_AWARD is the second button, so the
  // list marks 2 while the shown act stays as it was.
  win->Flush(ID::DAY_NUM_SPEND, "link_open", {{"idx", ID::ADDUP_CHARGE_AWARD}});
  h.Step(3);
  EXPECT_EQ(win->GetBtnList()->GetCurSelectIndex(), 2);
  EXPECT_TRUE(win->shown.empty());
}

TEST_F(SetWindowTest, ARefillKeepsThePositionWithinTheListAndAnEmptyListClosesOnce) {
  Buttons({ID::DAY_NUM_SPEND, ID::ADDUP_CHARGE_AWARD, ID::ADDUP_CONSUME_GIFT});
  Open(ID::ADDUP_CONSUME_GIFT);
  ASSERT_EQ(win->GetSelecIndex(), 3);
  // Position 3 no longer exists in a list of two, so the selection falls back to 2. That is where
  // ADDUP_CONSUME_GIFT now stands, so the shown act does not change.
  Buttons({ID::DAY_NUM_SPEND, ID::ADDUP_CONSUME_GIFT});
  GlobalEventSystem::Fire(OperateActivityEventType::DELETE_CLOSE_ACT);
  h.Step(3);
  EXPECT_EQ(win->GetSelecIndex(), 2);
  EXPECT_EQ(win->GetShowIndex(), ID::ADDUP_CONSUME_GIFT);
  EXPECT_EQ(win->ListActs(), (std::vector<int>{ID::DAY_NUM_SPEND, ID::ADDUP_CONSUME_GIFT}));
  Buttons({});
  GlobalEventSystem::Fire(OperateActivityEventType::DELETE_CLOSE_ACT);
  h.Step();
  EXPECT_FALSE(win->IsOpen());
  EXPECT_EQ(win->closes, 1);
  // Closed, loaded until its release: a second empty refill closes nothing again.
  GlobalEventSystem::Fire(OperateActivityEventType::DELETE_CLOSE_ACT);
  h.Step();
  EXPECT_EQ(win->closes, 1);
  // Long enough for the closed window to be released. The count of 1 shows that the extra event
  // did not disturb the pending release.
  h.Advance(6);
  EXPECT_EQ(win->releases, 1);
}

TEST_F(SetWindowTest, AReminderLightsOnlyItsActsButtonAndAStandardActTheGroupsDot) {
  Buttons({ID::DAY_NUM_SPEND, TabIndex::operact_standard_group, ID::ADDUP_CONSUME_GIFT});
  Open();
  ASSERT_FALSE(Dot(1) || Dot(2) || Dot(3));
  // The event carries the reminder's name and its count. The dots are read without stepping a
  // frame, so the window has to update them inside the event itself.
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string("OpActAddupConsumeGift"), 1);
  EXPECT_EQ((std::vector<bool>{Dot(1), Dot(2), Dot(3)}), (std::vector<bool>{false, false, true}));
  // Another feature's reminder, and an act without a button, change nothing.
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string("OpActAddupConsumeGift2"), 0);
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string("OpActAddupChargeAward"), 1);
  EXPECT_EQ((std::vector<bool>{Dot(1), Dot(2), Dot(3)}), (std::vector<bool>{false, false, true}));
  // Reminders of ordinary acts must leave the group's page alone.
  EXPECT_EQ(win->group_flushes, 0);
  // A standard act: the group's dot follows the three flags, and its page refreshes once.
  win->dots[ID::COURAGE_SHILD_SPORTS] = true;
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string("OpActCourageShildSports"), 1);
  EXPECT_TRUE(Dot(2));
  EXPECT_EQ(win->group_flushes, 1);
  // With all flags down, the next event reports a count of 1 for a member act. The dot must still
  // go out, since it is worked out from the flags; the page is refreshed all the same.
  win->dots[ID::COURAGE_SHILD_SPORTS] = false;
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string("OpActGemStoneSports"), 1);
  EXPECT_FALSE(Dot(2)) << "the count of a member is not the group's flag";
  EXPECT_EQ(win->group_flushes, 2);
}

TEST_F(SetWindowTest, TheDateTextFormatsOneDayOrASpanAndSkipsActsThatShowTheirOwn) {
  Schedule(ID::DAY_NUM_SPEND, OpenDay(2, 2));
  Schedule(ID::ADDUP_CHARGE_AWARD, OpenDay(1, 7));
  Schedule(ID::HIGHEST_EXPLORE, OpenDay(1, 7));
  Schedule(ID::CONTINUOUS_ADDUP_CHARGE, OpenDay(1, 7));
  for (int id : {ID::DAY_NUM_SPEND, ID::ADDUP_CHARGE_AWARD, ID::HIGHEST_EXPLORE, ID::CONTINUOUS_ADDUP_CHARGE}) Load(id);
  data->SetOpenDayActsList();
  OperateActivityView* view = ctrl->GetView();
  view->Open();
  h.Step(4);
  auto* txt = view->GetNode<engine::Text>(OperateActSetWindow::kDateTxt);
  ASSERT_TRUE(txt);
  // The fixture's today is open-server day 3: day 2 lies one day back, day 7 four days ahead and
  // day 1 two days back.
  const std::tm day2 = engine::Clock::Current()->LocalTime(today_zero - 86400);
  const std::tm day7 = engine::Clock::Current()->LocalTime(today_zero + 4 * 86400);
  view->FlushDateTxt(ID::DAY_NUM_SPEND);
  // A run that starts and ends on the same day uses the text with one date; a longer run uses the
  // one with two. tm_year counts from 1900 and tm_mon from 0, hence the additions.
  EXPECT_EQ(txt->GetString(),
            FormatText(Language::Text("Common", "ActTimeTxt2"), day2.tm_year + 1900, day2.tm_mon + 1, day2.tm_mday));
  view->FlushDateTxt(ID::ADDUP_CHARGE_AWARD);
  const std::tm day1 = engine::Clock::Current()->LocalTime(today_zero - 2 * 86400);
  EXPECT_EQ(txt->GetString(), FormatText(Language::Text("Common", "ActTimeTxt"), day1.tm_year + 1900, day1.tm_mon + 1,
                                         day1.tm_mday, day7.tm_year + 1900, day7.tm_mon + 1, day7.tm_mday));
  for (int skipped : {ID::HIGHEST_EXPLORE, ID::CONTINUOUS_ADDUP_CHARGE}) {
    // A marker text tells "left alone" apart from "written again with the same date".
    txt->SetString("kept");
    view->FlushDateTxt(skipped);
    EXPECT_EQ(txt->GetString(), "kept") << skipped;
  }
  view->Close();
  // The week-day window skips the group order instead.
  Schedule(ID::DAILY_RECHARGE, Week(1, 5));
  Schedule(ID::PINGDAN_QIANGGOU, Week(1, 5));
  Load(ID::DAILY_RECHARGE);
  Load(ID::PINGDAN_QIANGGOU);
  data->SetWeekendsActsList();
  OperateWeekendsActView* week = ctrl->GetWeekendsView();
  week->Open(ID::DAILY_RECHARGE);
  h.Step(4);
  auto* wtxt = week->GetNode<engine::Text>(OperateActSetWindow::kDateTxt);
  ASSERT_TRUE(wtxt);
  wtxt->SetString("kept");
  week->FlushDateTxt(ID::PINGDAN_QIANGGOU);
  EXPECT_EQ(wtxt->GetString(), "kept");
  // The open-day window skips this act, but here it gets a date: each window has its own list of
  // acts to skip.
  week->FlushDateTxt(ID::HIGHEST_EXPLORE);
  EXPECT_NE(wtxt->GetString(), "kept");
  week->Close();
}

TEST_F(SetWindowTest, TheReleaseDeletesEveryPageAndKeepsTheSelectedActAndDefaultTab) {
  CountingPage* a = Page(ID::DAY_NUM_SPEND);
  CountingPage* b = Page(ID::ADDUP_CHARGE_AWARD);
  // Gets no button, so it is never selected. The release must reach it too, by going through the
  // hosted pages and not just the visited ones.
  CountingPage* never_shown = Page(ID::WISH_WELL);
  Buttons({ID::DAY_NUM_SPEND, ID::ADDUP_CHARGE_AWARD});
  Open(ID::ADDUP_CHARGE_AWARD);
  win->Close();
  h.Advance(6);
  ASSERT_EQ(win->releases, 1);
  EXPECT_EQ((std::vector<int>{a->deletes, b->deletes, never_shown->deletes}), (std::vector<int>{1, 1, 1}));
  // The window was opened on button 2. The release puts the position back to 1 but keeps the act
  // id, so the two no longer describe the same button until the next opening.
  EXPECT_EQ(win->GetSelecIndex(), 1);
  EXPECT_EQ(win->GetSelecActId(), ID::ADDUP_CHARGE_AWARD);
  EXPECT_EQ(win->def_index, ID::DAY_NUM_SPEND);
  EXPECT_TRUE(win->GetShowActToIdx().empty());
  EXPECT_FALSE(win->GetBtnList());
  // The next load cycle initialises the same page objects again.
  Open();
  EXPECT_EQ(a->inits, 1);
  EXPECT_EQ(a->GetView(), win.get());
}

TEST_F(SetWindowTest, TheFlushOrderPutsTheKeysOrThePageFirst) {
  Page(ID::DAY_NUM_SPEND);
  Buttons({ID::DAY_NUM_SPEND});
  Open();
  for (bool page_first : {false, true}) {
    win->page_first = page_first;
    // Drops the entries of the opening and of the previous pass, so the log holds this one flush:
    // one entry from the page and one for the reminders.
    win->log.clear();
    win->Flush(ID::DAY_NUM_SPEND);
    h.Step(2);
    ASSERT_EQ(win->log.size(), 2u);
    EXPECT_EQ(win->log.front(), page_first ? "page" : "remind");
  }
  EXPECT_FALSE(ctrl->GetView()->RunsPageFirst());
  EXPECT_TRUE(ctrl->GetWeekendsView()->RunsPageFirst());
}

TEST_F(SetWindowTest, TheOpenDayTitleFollowsTheOpenServerWeekAndTheWeekDayTitleStays) {
  // The long run keeps the act listed up to day 40 below, and the full week covers any weekday the
  // test runs on. An empty list would close the window on the refill.
  Schedule(ID::ADDUP_CHARGE_AWARD, OpenDay(1, 99));
  Load(ID::ADDUP_CHARGE_AWARD);
  Schedule(ID::DAILY_RECHARGE, Week(0, 6));
  Load(ID::DAILY_RECHARGE);
  data->SetOpenDayActsList();
  data->SetWeekendsActsList();
  OperateActivityView* view = ctrl->GetView();
  // This is the title before the first opening. Today is day 3, which would give wnd_title1, so
  // the value is a starting one and not yet worked out from the day.
  EXPECT_EQ(view->title_path, ResPath::GetOperateActsRes("wnd_title2"));
  view->Open();
  h.Step(4);
  // The cases sit on the edges of the weeks: 7 is the last day of the first, 8 the first of the
  // second, and from 15 on the third title stays.
  const std::vector<std::pair<int, std::string>> cases{{1, "wnd_title1"},  {7, "wnd_title1"},  {8, "wnd_title2"},
                                                       {14, "wnd_title2"}, {15, "wnd_title3"}, {40, "wnd_title3"}};
  for (const auto& [day, title] : cases) {
    OpenServerDay(day);
    // The new day is pushed before the event, so the refill already reads it when it chooses the
    // title.
    GlobalEventSystem::Fire(OperateActivityEventType::DELETE_CLOSE_ACT);
    h.Step();
    EXPECT_EQ(view->title_path, ResPath::GetOperateActsRes(title)) << "day " << day;
  }
  view->Close();
  OperateWeekendsActView* week = ctrl->GetWeekendsView();
  week->Open();
  h.Step(4);
  // Day 40 was pushed last and gave the other window wnd_title3, so this title does not depend on
  // the day.
  EXPECT_EQ(week->title_path, ResPath::GetOperateActsRes("wnd_title1"));
  week->Close();
}

TEST_F(SetWindowTest, ARankingButtonAsksForItsDataOnceAndShowsOnlyTheFrame) {
  Schedule(ID::DAY_NUM_SPEND, OpenDay(1, 7));
  Schedule(ID::EXP_SPORTS_RANK, OpenDay(1, 7));
  Load(ID::DAY_NUM_SPEND);
  Load(ID::EXP_SPORTS_RANK);
  data->SetOpenDayActsList();
  OperateActivityView* view = ctrl->GetView();
  view->Open();
  h.Step(4);
  // Throws away the requests made by the opening, so the next call returns just those caused by
  // selecting the ranking button.
  DataRequests();
  view->GetBtnList()->SelectIndex(view->GetShowActToIdx().at(ID::EXP_SPORTS_RANK));
  h.Step(4);
  EXPECT_EQ(view->GetShowIndex(), ID::EXP_SPORTS_RANK);
  EXPECT_EQ(DataRequests(), std::vector<int>{ID::EXP_SPORTS_RANK});
  EXPECT_EQ(view->GetPage(ID::EXP_SPORTS_RANK), nullptr);
  // The controller's later notice to tab 0 changes nothing.
  OperateActData d;
  d.set_act_id(ID::EXP_SPORTS_RANK);
  d.mutable_sports_rank()->set_my_rank(2);
  // Plays the server's answer. If it led to another request, answer and request could chase each
  // other without end; if it reset the tab, the player would be thrown off the ranking.
  PushData(d);
  h.Step(2);
  EXPECT_EQ(view->GetShowIndex(), ID::EXP_SPORTS_RANK);
  EXPECT_TRUE(DataRequests().empty());
  view->Close();
}

TEST_F(SetWindowTest, CrossServerAndStoreReviewRefuseBothWindows) {
  // Both windows get an act first, so a refusal below cannot come from an empty list.
  Schedule(ID::ADDUP_CHARGE_AWARD, OpenDay(1, 7));
  Load(ID::ADDUP_CHARGE_AWARD);
  Schedule(ID::DAILY_RECHARGE, Week(0, 6));
  Load(ID::DAILY_RECHARGE);
  data->SetOpenDayActsList();
  data->SetWeekendsActsList();
  // Closes the window again after looking, so that each call starts from a closed one.
  auto opened = [this](std::string_view name) {
    ViewManager::Instance->Open(name);
    h.Step(4);
    const bool open = ViewManager::Instance->IsOpen(name);
    ViewManager::Instance->Close(name);
    h.Step();
    return open;
  };
  // The same calls succeed with both flags down, which ties the later refusals to the flags.
  ASSERT_TRUE(opened(ViewName::OperateActivity));
  ASSERT_TRUE(opened(ViewName::WeekendsActivity));
  Globals().IS_ON_CROSSSERVER = true;
  EXPECT_FALSE(opened(ViewName::OperateActivity));
  EXPECT_FALSE(opened(ViewName::WeekendsActivity));
  // Lowered before the other flag is raised, so that each flag is shown to refuse by itself.
  Globals().IS_ON_CROSSSERVER = false;
  Globals().IS_AUDIT_VERSION = true;
  EXPECT_FALSE(opened(ViewName::OperateActivity));
  EXPECT_FALSE(opened(ViewName::WeekendsActivity));
}

}  // namespace
