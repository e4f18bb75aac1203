// The recycle window's four-symbol and targets tabs: what the four-symbol tab offers, its
// sliders over the day's band and its yield; the targets, their red dot, the fetch request and
// the time to midnight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "bag.pb.h"
#include "common_target.pb.h"
#include "engine/text.h"
#include "game/bag/recycle/cell/recycle_ju_xin_tai_cell.h"
#include "game/bag/recycle/ju_xin_tai_ctrl.h"
#include "game/bag/recycle/page/recycle_ju_xin_tai_page.h"
#include "game/bag/recycle/page/si_xiang_recycle_info_page.h"
#include "game/bag/recycle/recycle_view.h"
#include "game/common/language.h"
#include "game/common/tabbar.h"
#include "runtime/format_text.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/other/other_data.h"
#include "game/setting/setting_ctrl.h"
#include "item.pb.h"
#include "scene.pb.h"
#include "setting.pb.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/zone_scope.h"

namespace {

// Each piece gets the same date, so within a test the code alone tells two serials apart.
ItemRecord Rec(std::uint32_t code, int item_id) {
  ItemRecord r;
  r.mutable_series()->set_date(31);
  r.mutable_series()->set_code(code);
  r.set_item_id(item_id);
  r.set_num(1);
  return r;
}

// A record of target 1; index says which of its goals is meant. State 0 leaves the look to num,
// while state 1 marks a goal whose reward has been fetched.
TargetRecord Target(int index, std::int64_t num, int state) {
  TargetRecord r;
  r.set_funid(1);
  r.set_targetid(1);
  r.set_index(index);
  r.set_num(num);
  r.set_state(state);
  return r;
}

// The group has a funid of its own, while records made by Target keep funid 1. A message for group
// 2 therefore differs from one for group 1 by the group's number, not by its records.
SCCommonTargetInfo TargetMsg(int group, const std::vector<TargetRecord>& records) {
  SCCommonTargetInfo msg;
  TargetGroup* g = msg.add_dataarr();
  g->set_funid(group);
  for (const TargetRecord& r : records) *g->add_records() = r;
  return msg;
}

using test_support::ZoneScope;

}  // namespace

class RecycleTabsTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
    // The switches and class numbers that the tests set are kept in this settings block, so it has
    // to arrive before the first of them is written.
    SCSystemSettings block;
    SCSystemSettings::Entry* e = block.add_entries();
    e->set_index(1);
    e->set_value(0);
    h.Push(block);
    h.Step(2);
  }
  void PushBag(const std::vector<ItemRecord>& items) {
    SCRoleBagItemList msg;
    for (const ItemRecord& r : items) *msg.add_item_list() = r;
    h.Push(msg);
    h.Step(3);
  }
  // Uses EXPECT because gtest's ASSERT cannot stand in a function that returns a value. After a
  // failure the test runs on, and the returned pointer may be null.
  RecycleView* Open(int tab) {
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::Recycle, tab));
    h.Step(3);
    auto* view = h.Window<RecycleView>(ViewName::Recycle);
    EXPECT_TRUE(view && view->IsOpen());
    return view;
  }
  // Looks the window up on each call and reads through the result unchecked, so Open must have
  // come first.
  SiXiangRecycleInfoPage& SiXiang() { return *h.Window<RecycleView>(ViewName::Recycle)->GetSiXiangPage(); }
  RecycleJuXinTaiPage& Targets() {
    return *dynamic_cast<RecycleJuXinTaiPage*>(
        h.Window<RecycleView>(ViewName::Recycle)->GetPage(TabIndex::juxintai_page));
  }
  std::string NodeText(const char* name) {
    auto* t = h.Window<RecycleView>(ViewName::Recycle)->GetNode<engine::Text>(name);
    return t ? t->GetString() : "<none>";
  }
  int Dot() { return RemindManager::Instance->GetRemind(RemindName::JuXinTai); }
};

TEST_F(RecycleTabsTest, BothTogglesShow) {
  RecycleView* view = Open(TabIndex::recycle_infopage);
  ASSERT_TRUE(view->GetTabbar());
  // Tab positions count from 1.
  for (int position = 1; position <= 3; ++position) {
    TabbarToggle* toggle = view->GetTabbar()->GetToggleByIndex(position);
    ASSERT_TRUE(toggle);
    EXPECT_TRUE(toggle->IsVisible()) << position;
  }
}

TEST_F(RecycleTabsTest, FourSymbolOfferSkipsItemsBeforeTheirDayAndYieldsOnlyTheFourthAmount) {
  OtherData::Instance->open_server_day = 8;
  SettingCtrl::Instance->SetSiXiangRecycle(1, true);
  // Class 3 is switched on although its one piece, 703, is not yet open on day 8. A count that
  // looked at the switches and not at the rows shown would give 2 below.
  SettingCtrl::Instance->SetSiXiangRecycle(3, true);
  // 701 and 703 are class 1 and 3 pieces; 703's recycle row opens on day 10.
  PushBag({Rec(1, 701), Rec(2, 703), Rec(3, 702)});
  Open(TabIndex::sxrecycle_infopage);
  std::vector<int> shown;
  for (const RecycleRow& row : SiXiang().GetRows()) shown.push_back(row.item->item_id);
  // The order is checked as well: the pieces stand as they were pushed, with 703 left out.
  EXPECT_EQ(shown, (std::vector<int>{701, 702}));
  EXPECT_EQ(SiXiang().GetSelectNum(), 1);  // only class 1 is switched on among what shows
  // Chosen over shown: 701 out of 701 and 702. The hidden 703 is in neither number.
  EXPECT_EQ(NodeText("sxBagNumText"), "1/2");
  EXPECT_EQ(NodeText("sxpropsText"), "5");  // 701's fourth amount, not its third
}

TEST_F(RecycleTabsTest, AFourSymbolSwitchTapStoresItAndTheRecycleButtonSmeltsTheSelection) {
  OtherData::Instance->open_server_day = 8;
  SettingCtrl::Instance->SetSiXiangRecycle(1, true);
  SettingCtrl::Instance->SetSiXiangRecycle(2, false);
  // Code 1 is the class 1 piece and code 3 the class 2 piece; the request further down is checked
  // by these codes.
  PushBag({Rec(1, 701), Rec(3, 702)});
  RecycleView* v = Open(TabIndex::sxrecycle_infopage);
  ASSERT_EQ(SiXiang().GetSelectNum(), 1);
  // The request is counted against this baseline, so the test does not depend on what was sent
  // earlier.
  const std::size_t before = h.Sent<CSEquipRecycle>().size();
  ASSERT_TRUE(h.Click(v->GetNode("sxCheckBox2")));
  h.Step(2);
  EXPECT_EQ(SettingCtrl::Instance->GetSiXiangRecycle(2), true);
  EXPECT_TRUE(v->GetNode("sxCheckBox2_selectBg")->IsVisible());
  EXPECT_EQ(SiXiang().GetSelectNum(), 2) << "class 2's piece joins the selection";
  ASSERT_TRUE(h.Click(v->GetNode("sxRecycleBtn")));
  const auto sent = h.Sent<CSEquipRecycle>();
  ASSERT_EQ(sent.size(), before + 1);
  EXPECT_EQ(sent.back().recycle_type(), SiXiangRecycleInfoPage::kSourceBag);
  std::vector<std::uint32_t> codes;
  for (const ItemSerial& s : sent.back().equip_t()) codes.push_back(s.code());
  // Sorted because the order of the serials within the request is not part of what is checked.
  std::sort(codes.begin(), codes.end());
  EXPECT_EQ(codes, (std::vector<std::uint32_t>{1, 3}));
  // Tapped again, the switch goes off and its piece leaves the selection.
  ASSERT_TRUE(h.Click(v->GetNode("sxCheckBox2")));
  h.Step(2);
  EXPECT_EQ(SettingCtrl::Instance->GetSiXiangRecycle(2), false);
  EXPECT_EQ(SiXiang().GetSelectNum(), 1);
}

TEST_F(RecycleTabsTest, SlidersFollowTheDaysBandAndZeroNumbersCoverTierOne) {
  SettingCtrl::Instance->SetSiXiangRecycleClassNum({5, 0, 0, 0});
  OtherData::Instance->open_server_day = 7;
  Open(TabIndex::sxrecycle_infopage);
  ASSERT_TRUE(SiXiang().GetSlider(4));
  // 5 / 9 is 55.6 percent, shown as the whole number 56.
  EXPECT_EQ(SiXiang().GetSlider(1)->GetPercent(), 56);  // 5 of 9
  // The saved number of class 2 is 0, yet its label is filled with 1 and 1: zero still covers the
  // first tier.
  EXPECT_EQ(NodeText("sxCheckBox2_levelText"), FormatText(Language::Text("Bag", "SiXiangRecycle2"), 1, 1, 0));
  // The day is changed while the window is closed, so the second Open lays the sliders out for the
  // new band.
  ViewManager::Instance->Close(ViewName::Recycle);
  h.Step(2);
  OtherData::Instance->open_server_day = 8;
  Open(TabIndex::sxrecycle_infopage);
  EXPECT_EQ(SiXiang().GetSlider(1)->GetPercent(), 50);  // the same 5, now of 10
  // The new band moves the ball, not the number: 50 percent of 10 is still 5.
  EXPECT_EQ(SiXiang().ClassNums()[0], 5);
}

TEST_F(RecycleTabsTest, OutsideEveryBandTheSlidersSaveNothing) {
  SettingCtrl::Instance->SetSiXiangRecycleClassNum({3, 3, 3, 3});
  OtherData::Instance->open_server_day = 0;
  Open(TabIndex::sxrecycle_infopage);
  ASSERT_TRUE(SiXiang().GetSlider(2));
  // With no band for the day the slider stands at 0, although the saved number is 3.
  EXPECT_EQ(SiXiang().GetSlider(2)->GetPercent(), 0);
  SiXiang().GetSlider(2)->SetPercent(80);
  // The wait gives a delayed save time to run. Without it, finding the old numbers below would
  // prove nothing.
  h.Advance(2);
  h.Step(2);
  EXPECT_EQ(SettingCtrl::Instance->GetSiXiangRecycleClassNum(), (std::array<int, 4>{3, 3, 3, 3}));
  // The page's own number is 0 while the saved one stays 3, so the two must not be taken for the
  // same value.
  EXPECT_EQ(SiXiang().ClassNums()[1], 0);
}

TEST_F(RecycleTabsTest, TargetsBeforeDataAreTheFirstRowAtZeroWithoutADot) {
  Open(TabIndex::juxintai_page);
  for (int k = 1; k <= 3; ++k) {
    // Cells count from 1, and before any data cell k shows goal k of the first target.
    RecycleJuXinTaiCell* cell = Targets().GetCell(k);
    ASSERT_TRUE(cell && cell->Record());
    EXPECT_EQ(cell->Record()->targetId, 1);
    EXPECT_EQ(cell->Record()->index, k);
    EXPECT_EQ(cell->GetLook(), RecycleJuXinTaiCell::Look::InProgress);
  }
  EXPECT_EQ(Dot(), 0);
  const auto asked = h.Sent<CSGetTargetInfo>();
  // Opening the tab is expected to ask for the target by itself; the last request is read, since
  // there may be more than one.
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.back().targetid(), 1);
}

TEST_F(RecycleTabsTest, AReachedGoalShowsTheFetchButtonLightsTheDotAndOtherGroupsLeaveIt) {
  Open(TabIndex::juxintai_page);
  // One record for each look: goal 1 at 3 is still short, goal 2 at 50 is reached and not fetched,
  // and goal 3 has state 1, so it counts as fetched. Goal 2 alone is what lights the dot.
  h.Push(TargetMsg(1, {Target(1, 3, 0), Target(2, 50, 0), Target(3, 100, 1)}));
  h.Step(2);
  EXPECT_EQ(Targets().GetCell(1)->GetLook(), RecycleJuXinTaiCell::Look::InProgress);
  EXPECT_EQ(Targets().GetCell(2)->GetLook(), RecycleJuXinTaiCell::Look::Ready);
  EXPECT_EQ(Targets().GetCell(3)->GetLook(), RecycleJuXinTaiCell::Look::Fetched);
  EXPECT_TRUE(Targets().GetCell(2)->GetBtn()->IsVisible());
  EXPECT_FALSE(Targets().GetCell(2)->GetMessageText2()->IsVisible());
  EXPECT_TRUE(Targets().GetCell(3)->GetDonePic()->IsVisible());
  EXPECT_EQ(Dot(), 1);

  // The same target and a goal index already in use, but in group 2 and at zero. Were the groups
  // mixed up, it would overwrite or replace group 1's records, and the dot could go out.
  h.Push(TargetMsg(2, {Target(1, 0, 0)}));
  h.Step(2);
  // Records are counted from 0 here, so [1] is goal 2, still at 50.
  EXPECT_EQ(JuXinTaiData::Instance->GetJuXinTaiData(1)[1].num, 50);
  EXPECT_EQ(Dot(), 1);
}

TEST_F(RecycleTabsTest, TheFetchButtonSendsTheShownRecordNotTheCellPosition) {
  Open(TabIndex::juxintai_page);
  // Listed out of order: cell 1 shows target 2, the ready one.
  h.Push(TargetMsg(1, {Target(2, 50, 0), Target(1, 0, 0), Target(3, 0, 0)}));
  h.Step(2);
  ASSERT_TRUE(h.Click(Targets().GetCell(1)->GetBtn()));
  h.Step();
  const auto sent = h.Sent<CSGetTargetReward>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].targetid(), 1);
  // Cell 1 was tapped and index 2 is sent; a request built from the cell's position would say 1.
  EXPECT_EQ(sent[0].index(), 2);
}

TEST_F(RecycleTabsTest, TheMidnightCountdown) {
  // Midnight depends on the time zone, so it is fixed here; otherwise the expected seconds would
  // vary with the machine.
  ZoneScope zone("UTC");
  struct Case {
    std::int64_t now;
    std::int64_t left;
  };
  // 1'800'000'000 is 08:00:00 UTC; a day later minus one second is 23:59:59.
  const std::int64_t midnight = 1'800'000'000 - 8 * 3600 + 86400;
  // The two sides of midnight: one second before it 1 second is left, and exactly on it a whole
  // new day of 86400, not 0.
  for (const Case& c : {Case{midnight - 1, 1}, Case{midnight, 86400}}) {
    SCServerTime t;
    t.set_server_time(c.now);
    h.Push(t);
    h.Step();
    RecycleView* view = Open(TabIndex::juxintai_page);
    Targets().FlushPageView();
    EXPECT_EQ(Targets().GetLeftSeconds(), c.left - 1) << c.now;  // shown once, one second spent
    EXPECT_NE(NodeText("jxtTimeText"), "");
    if (c.left == 1) {
      // No seconds are left at this point, so the tick empties the text. The second tick must
      // leave it empty rather than count on below zero.
      Targets().FlushTime();
      EXPECT_EQ(NodeText("jxtTimeText"), "");
      Targets().FlushTime();
      EXPECT_EQ(NodeText("jxtTimeText"), "");
    }
    // Closed so that the next time is shown by a window opened afresh.
    ViewManager::Instance->Close(ViewName::Recycle);
    h.Step(2);
    (void)view;
  }
}
