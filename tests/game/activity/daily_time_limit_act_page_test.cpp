// The time-limited tab: its order (running, coming, ended, other days), the key times inside a
// group, the row stamps and the join button's rule.
#include <gtest/gtest.h>

#include "activity.pb.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_view.h"
#include "game/activity/daily_time_limit_act_page.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/activity/activity_data.h"
#include "game/bag/item_data.h"
#include "engine/widgets.h"
#include "support/offered_windows.h"
#include "support/in_game_test.h"
#include "support/list_lead.h"

namespace {

// Seconds in an hour. Windows are start and end pairs counted in seconds from midnight, so 19 * H
// + 1800 stands for 19:30.
constexpr int H = 3600;

// Fills in the fields the cases below vary and leaves the others at the record's defaults; a test
// that needs is_all_day or act_max_num sets it afterwards. The default today and lev describe a
// row offered today to a player of sufficient level, so a call spells out only what departs from
// that.
ActivityOpenRecord Act(int id, std::vector<std::pair<int, int>> windows, int open, int over, int today = 1,
                       int lev = 1) {
  ActivityOpenRecord r;
  r.act_id = id;
  r.time_info = std::move(windows);
  r.is_open = open;
  r.is_over = over;
  r.is_open_today = today;
  r.is_lev = lev;
  return r;
}

// SortedRows takes pointers and hands pointers back, so the rows have to outlive the call.
// Reducing the result to ids makes a failed comparison print a readable order.
std::vector<int> Order(const std::vector<ActivityOpenRecord>& rows, int now) {
  std::vector<const ActivityOpenRecord*> ptrs;
  for (const auto& r : rows) ptrs.push_back(&r);
  std::vector<int> ids;
  for (const auto* r : DailyTimeLimitActPage::SortedRows(ptrs, now)) ids.push_back(r->act_id);
  return ids;
}

TEST(DailyTimeLimitActPage, RunningComesBeforeComingBeforeEndedBeforeOtherDays) {
  const std::vector<ActivityOpenRecord> rows = {
      Act(1, {{10 * H, 12 * H}}, 0, 1),      // ended at 12:00
      Act(2, {{21 * H, 22 * H}}, 0, 0),      // opens at 21:00
      Act(3, {{19 * H, 20 * H}}, 1, 0),      // running
      Act(4, {{8 * H, 9 * H}}, 0, 0, 0, 0),  // another day, below level
      Act(5, {{8 * H, 9 * H}}, 0, 0, 0, 1),  // another day
      Act(6, {{0, 24 * H}}, 1, 0),           // all day: not listed
  };
  std::vector<ActivityOpenRecord> with_all_day = rows;
  // Index 5 is activity 6. Act has no parameter for the all-day flag, so it is set by hand on a
  // copy, the original rows being const.
  with_all_day[5].is_all_day = true;
  // At 19:30 activity 3 is running, 2 is still to come and 1 is over. Activities 4 and 5 both
  // belong to another day and both start at 8:00, yet 5 goes ahead although 4 stands first in the
  // input: the row at level precedes the one below it.
  EXPECT_EQ(Order(with_all_day, 19 * H + 1800), (std::vector<int>{3, 2, 1, 5, 4}));
}

TEST(DailyTimeLimitActPage, KeyTimesOrderRowsInsideTheirGroup) {
  // Two running: by the start of the window holding now.
  const std::vector<ActivityOpenRecord> running = {Act(1, {{9 * H, 10 * H}, {14 * H, 16 * H}}, 1, 0),
                                                   Act(2, {{13 * H, 17 * H}}, 1, 0)};
  // At 15:00 activity 1 is inside its second window, from 14:00, and activity 2 inside one from
  // 13:00, so 2 leads. Keying on the first window would give activity 1 the time 9:00 and turn the
  // order round.
  EXPECT_EQ(Order(running, 15 * H), (std::vector<int>{2, 1}));
  // A coming row whose first window has passed sorts by its second window.
  const ActivityOpenRecord coming = Act(7, {{12 * H, 13 * H}, {20 * H, 21 * H}}, 0, 0);
  // At 15:00 the 12:00 start has passed, so the key moves on to 20:00. At 11:00 both starts are
  // ahead and the nearer one, 12:00, is the key.
  EXPECT_EQ(DailyTimeLimitActPage::KeyTime(coming, 15 * H), 20 * H);
  EXPECT_EQ(DailyTimeLimitActPage::KeyTime(coming, 11 * H), 12 * H);
  const std::vector<ActivityOpenRecord> two_coming = {coming, Act(8, {{18 * H, 19 * H}}, 0, 0)};
  // Activity 8 keys at 18:00 and activity 7 at 20:00. The passed 12:00 start of activity 7 would
  // wrongly put it first.
  EXPECT_EQ(Order(two_coming, 15 * H), (std::vector<int>{8, 7}));
  // An ended row sorts by the last window that began before now.
  const ActivityOpenRecord ended = Act(9, {{8 * H, 9 * H}, {12 * H, 13 * H}}, 0, 1);
  // Both windows began before 15:00, and the later start, 12:00, wins over 8:00.
  EXPECT_EQ(DailyTimeLimitActPage::KeyTime(ended, 15 * H), 12 * H);
  // Another day: the earliest start, whatever the table order.
  EXPECT_EQ(DailyTimeLimitActPage::KeyTime(Act(10, {{20 * H, 21 * H}, {6 * H, 7 * H}}, 0, 0, 0), 15 * H), 6 * H);
  // No windows at all keys at 0 rather than reading past the list.
  EXPECT_EQ(DailyTimeLimitActPage::KeyTime(Act(11, {}, 1, 0), 15 * H), 0);
}

// The first case is joinable, and the refused ones each spoil one condition: level, open, not
// over, or today. A limit in act_max_num lifts the last condition only.
TEST(DailyTimeLimitActPage, TheJoinButtonNeedsLevelOpenNotOverAndTodayWithoutACountedLimit) {
  struct Case {
    ActivityOpenRecord r;
    bool join;
  };
  // The record is open and over at once, so the refusal can only come from is_over.
  ActivityOpenRecord counted_used_up = Act(1, {{H, 2 * H}}, 1, 1);
  counted_used_up.act_max_num = 3;
  // Has the same flags as activity 6 below and differs by its limit of 3, which turns the answer
  // from false to true.
  ActivityOpenRecord counted_not_today = Act(2, {{H, 2 * H}}, 1, 0, 0);
  counted_not_today.act_max_num = 3;
  const std::vector<Case> cases = {
      {Act(3, {{H, 2 * H}}, 1, 0), true},
      {Act(4, {{H, 2 * H}}, 1, 0, 1, 0), false},  // below level
      {Act(5, {{H, 2 * H}}, 0, 0), false},        // not open now
      {counted_used_up, false},
      {Act(6, {{H, 2 * H}}, 1, 0, 0), false},  // no counted limit: must be open today
      {counted_not_today, true},
  };
  for (const Case& c : cases) EXPECT_EQ(DailyTimeLimitActPage::CanJoin(c.r), c.join) << c.r.act_id;
}

// These tests need a running game: they open the real activity window and move time on through h,
// whereas the tests above call static functions on bare records.
class TimeLimitedRowTest : public InGameTest {};

TEST_F(TimeLimitedRowTest, StampsShowTheRowsStateForItsRole) {
  struct Case {
    const char* what;
    ActivityOpenRecord r;
    std::vector<const char*> shown;
  };
  // Over with a limit of 3. At level such a row shows no stamp at all; the copy below the level
  // shows img_end.
  ActivityOpenRecord counted = Act(1, {{H, 2 * H}}, 0, 1);
  counted.act_max_num = 3;
  ActivityOpenRecord counted_low = counted;
  counted_low.is_lev = 0;
  // Open, with one entry of three left and the notify mark set, the only case here that expects
  // img_flag.
  ActivityOpenRecord left = Act(2, {{H, 2 * H}}, 1, 0);
  left.act_max_num = 3;
  left.act_remain_num = 1;
  left.act_isNotify = true;
  // The third field lists the stamps that must be visible. Each other name in stamps must be
  // hidden, so an empty list asserts that the row carries none.
  const std::vector<Case> cases = {
      {"used up, at level", counted, {}},
      {"used up, below level", counted_low, {"img_end"}},
      {"ended", Act(3, {{H, 2 * H}}, 0, 1), {"img_end"}},
      {"not today", Act(4, {{H, 2 * H}}, 0, 0, 0), {"img_not_open"}},
      {"coming", Act(5, {{H, 2 * H}}, 0, 0), {"img_not_start"}},
      {"below level", Act(6, {{H, 2 * H}}, 1, 0, 1, 0), {"img_notlev"}},
      {"entries left", left, {"img_flag"}},
  };
  const char* stamps[] = {"img_end", "img_not_open", "img_not_start", "img_notlev", "img_flag"};
  // The window is opened only to load its layout, from which the row template is taken. The rows
  // are built outside the page's list, so the model's data stays untouched.
  ViewManager::Instance->Open(ViewName::Activity, TabIndex::activity_dailytime);
  h.Step(3);
  ActivityView* view = ActivityCtrl::Instance->GetView();
  ASSERT_TRUE(view);
  const auto ph = view->GetPlaceholder("ph_activity_time_limited_item");
  ASSERT_TRUE(ph);
  for (const Case& c : cases) {
    // A new row for each case keeps a stamp shown by one record from carrying over to the next.
    // Build comes first because the stamps are looked up by name inside the row.
    auto row = engine::MakeRef<DailyTimeLimitActItemRender>(ph->template_node);
    row->Build();
    row->SetData(c.r);
    for (const char* stamp : stamps) {
      engine::Node* n = row->FindDescendantByName(stamp);
      ASSERT_TRUE(n) << stamp;
      // The names are compared as string_view because == on two const char* compares addresses,
      // not text.
      const bool want = std::find_if(c.shown.begin(), c.shown.end(),
                                     [stamp](const char* s) { return std::string_view(s) == stamp; }) != c.shown.end();
      EXPECT_EQ(n->IsVisible(), want) << c.what << ": " << stamp;
    }
  }
}

// The steps build on each other: the place chosen by the first flush is the one that the unknown
// id, the shrunk list and the closing must all leave alone.
TEST_F(TimeLimitedRowTest, AFlushNamingAListedActivitySelectsItAndOnlyTheReleaseForgetsThePlace) {
  ViewManager::Instance->Open(ViewName::Activity, TabIndex::activity_dailytime);
  h.Step(3);
  ActivityView* view = ActivityCtrl::Instance->GetView();
  ASSERT_TRUE(view);
  auto* page = dynamic_cast<DailyTimeLimitActPage*>(view->GetPage(TabIndex::activity_dailytime));
  ASSERT_TRUE(page && page->GetList());
  ASSERT_NE(view->GetRootNode()->FindDescendantByName("time_limited_list"), nullptr);
  const int count = page->GetList()->GetCount();
  // Two rows are the least that works: one is selected and a different one is taken away later.
  ASSERT_GE(count, 2) << "the fixture lists two timed activities at least";
  EXPECT_DOUBLE_EQ(test_support::FirstRowLead(page->GetList()), 3) << "the first activity sits 3 inside the list";
  ASSERT_TRUE(page->GetCurActData());
  // List positions count from 1, so the item at count is the last row.
  const auto* last_row = page->GetList()->GetItemAt(count)->GetDataAs<ActivityOpenRecord>();
  ASSERT_TRUE(last_row);
  const int last_id = last_row->act_id;  // the rebuild replaces the row's record
  ViewManager::Instance->FlushView(ViewName::Activity, TabIndex::activity_dailytime, "activityId",
                                   {{"activityId", last_id}});
  h.Step(2);
  EXPECT_EQ(page->GetSelecIndex(), count);
  ASSERT_TRUE(page->GetCurActData());
  EXPECT_EQ(page->GetCurActData()->act_id, last_id);
  // An activity the list does not hold (all-day ones are left out) moves nothing.
  int all_day = 999999;
  for (const ActivityOpenRecord* r : ActivityData::Instance->GetTotalShowActCfgs(2))
    if (r->is_all_day) all_day = r->act_id;
  ViewManager::Instance->FlushView(ViewName::Activity, TabIndex::activity_dailytime, "activityId",
                                   {{"activityId", all_day}});
  h.Step(2);
  EXPECT_EQ(page->GetSelecIndex(), count);
  // A list shrunk below the place selects no row and leaves the panel on its activity.
  ActivityOpenRecord* dropped = nullptr;
  // Takes any timed row except the selected one, so the list gets shorter while the chosen
  // activity stays in the data. With several candidates the last one wins.
  for (ActivityOpenRecord* r : ActivityData::Instance->GetTotalShowActCfgs(2))
    if (!r->is_all_day && r->act_id != last_id) dropped = r;
  ASSERT_TRUE(dropped);
  // The pointer leads into the model, so setting the flag there makes the next rebuild leave the
  // row out.
  dropped->is_all_day = true;
  ViewManager::Instance->FlushView(ViewName::Activity, TabIndex::activity_dailytime);
  h.Step(2);
  // Put back before the checks, since the record is shared. The list is already rebuilt and still
  // shows one row fewer.
  dropped->is_all_day = false;
  EXPECT_EQ(page->GetList()->GetCount(), count - 1);
  // With four rows and place 4 chosen, three rows remain: the list must not select row 3, while
  // the page keeps place 4 and its activity.
  EXPECT_NE(page->GetList()->GetCurSelectIndex(), count - 1) << "the last row is not chosen in its place";
  ASSERT_TRUE(page->GetCurActData());
  EXPECT_EQ(page->GetCurActData()->act_id, last_id);
  EXPECT_EQ(page->GetSelecIndex(), count);
  // Closing and releasing are separate moments. Two steps after the close the place is still
  // there; once Advance has passed the release it is back at 1.
  view->Close();
  h.Step(2);
  EXPECT_EQ(page->GetSelecIndex(), count) << "closing keeps the place";
  h.Advance(7);
  EXPECT_EQ(page->GetSelecIndex(), 1) << "the release forgets it";
}

TEST_F(TimeLimitedRowTest, TheChosenActivityShowsItsRewardsAndItsJoinLeadsThereAndCloses) {
  test_support::OpenEveryWindow();
  ViewManager::Instance->Open(ViewName::Activity, TabIndex::activity_dailytime);
  h.Step(3);
  ActivityView* view = ActivityCtrl::Instance->GetView();
  ASSERT_TRUE(view);
  auto* page = dynamic_cast<DailyTimeLimitActPage*>(view->GetPage(TabIndex::activity_dailytime));
  ASSERT_TRUE(page && page->GetCurActData());
  ActivityOpenRecord* shown = nullptr;
  // Looks up the model's own record by id, since the edits below must be made in the data the page
  // is filled from.
  for (ActivityOpenRecord* r : ActivityData::Instance->GetTotalShowActCfgs(2))
    if (r->act_id == page->GetCurActData()->act_id) shown = r;
  ASSERT_TRUE(shown);
  // A full copy, put back after the loop because shown points into shared data.
  const ActivityOpenRecord saved = *shown;
  // A currency award shows as its virtual item, one without anything to show hides its cell.
  auto award = [](int type, int id, int count) {
    AwardRecord a;
    a.type = type;
    a.id = id;
    a.count = count;
    return a;
  };
  // Type 10 with count 5 becomes the virtual item for that type, five of it; type 0 names item
  // 2001 directly; type 9999 resolves to nothing.
  shown->act_showAwards = {award(10, 0, 5), award(0, 2001, 2), award(9999, 0, 1)};
  // These four flags meet the conditions of CanJoin, so the button is enabled whatever state the
  // record was in.
  shown->is_lev = 1;
  shown->is_open = 1;
  shown->is_over = 0;
  shown->is_open_today = 1;
  struct Case {
    int tele;
    bool bag;
  } cases[] = {{0, false}, {403, true}};
  // With tele 0 the join sends a guidance request, with 403 it opens the bag. The click closes the
  // window, so each round opens it again and flushes after the new tele is in place.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tele);
    shown->act_teleId = c.tele;
    ViewManager::Instance->Open(ViewName::Activity, TabIndex::activity_dailytime);
    ViewManager::Instance->FlushView(ViewName::Activity, TabIndex::activity_dailytime, "activityId",
                                     {{"activityId", shown->act_id}});
    h.Step(3);
    ASSERT_TRUE(page->GetCurActData() && page->GetCurActData()->act_id == shown->act_id);
    ASSERT_TRUE(page->GetCell(0) && page->GetCell(0)->IsVisible() && page->GetCell(0)->GetItem());
    EXPECT_EQ(page->GetCell(0)->GetItem()->item_id, ItemData::GetVirtualItemId(10).value_or(-1));
    EXPECT_EQ(page->GetCell(0)->GetItem()->num, 5);
    ASSERT_TRUE(page->GetCell(1)->IsVisible() && page->GetCell(1)->GetItem());
    EXPECT_EQ(page->GetCell(1)->GetItem()->item_id, 2001);
    EXPECT_FALSE(page->GetCell(2)->IsVisible());
    EXPECT_FALSE(page->GetCell(3) && page->GetCell(3)->IsVisible());
    auto* join = view->GetNode<engine::Button>("btn_time_join");
    ASSERT_TRUE(join && join->IsEnabled());
    // Sent requests pile up over the rounds, so the check compares with the count just before the
    // click: the second round expects no growth.
    const std::size_t asked = h.Sent<CSActiveGuidanceReq>().size();
    ASSERT_TRUE(h.Click(join));
    h.Step(3);
    EXPECT_EQ(h.Sent<CSActiveGuidanceReq>().size(), asked + (c.bag ? 0 : 1));
    if (!c.bag) {
      EXPECT_EQ(h.Sent<CSActiveGuidanceReq>().back().act_id(), shown->act_id);
    }
    EXPECT_EQ(ViewManager::Instance->IsOpen(ViewName::Bag), c.bag);
    EXPECT_FALSE(view->IsOpen()) << "the activity window closes either way";
    // An open bag left over from one round would falsify the next round's check.
    ViewManager::Instance->Close(ViewName::Bag);
    h.Step(2);
  }
  *shown = saved;
}

}  // namespace
