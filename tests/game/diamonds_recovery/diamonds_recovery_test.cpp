// The diamond buy-back: use counts merged by id, the periods of the first server days, the red
// dots, the suits' pairing with their recycle entries, and the window's tabs, bands and popup.
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "bag.pb.h"
#include "config/named_tables.h"
#include "diamonds_recovery.pb.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "consign.pb.h"
#include "game/bag/decompose/decompose_ctrl.h"
#include "game/bag/item_data.h"
#include "game/consign/consign_data.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/tab_index.h"
#include "game/time/time_ctrl.h"
#include "item_process.pb.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/diamonds_recovery/cell/diamonds_recovery_cells.h"
#include "game/diamonds_recovery/diamonds_recovery_ctrl.h"
#include "game/diamonds_recovery/diamonds_recovery_data.h"
#include "game/diamonds_recovery/diamonds_recovery_event.h"
#include "game/diamonds_recovery/diamonds_recovery_view.h"
#include "game/diamonds_recovery/page/diamonds_recovery_pages.h"
#include "game/other/other_data.h"
#include "role.pb.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/rich_plain.h"
#include "support/scoped_named_table.h"

namespace {

// A record here is {id, role, server}, in that order: {5021, 1, 10} gives id 5021 a role count of
// 1 and a server count of 10. The message holds a map keyed by id, so an id listed twice in one
// call keeps its last values.
SCServerUseTimeData Counts(int type, const std::vector<std::array<int, 3>>& records) {
  SCServerUseTimeData msg;
  msg.set_type(type);
  for (const auto& [id, role, server] : records) {
    UseTimeRecord& r = (*msg.mutable_usetimedata())[id];
    r.set_datanum(id);
    r.set_rolenum(role);
    r.set_servernum(server);
  }
  return msg;
}

// The date is the same for each item, so the code alone tells two series apart. Callers must pass
// a different code for each item of a bag.
ItemRecord Rec(int id, std::uint32_t code) {
  ItemRecord r;
  r.mutable_series()->set_date(90);
  r.mutable_series()->set_code(code);
  r.set_item_id(id);
  r.set_num(1);
  return r;
}

// Local midnight that starts the day of t.
std::int64_t LocalMidnight(std::int64_t t) {
  const std::time_t tt = static_cast<std::time_t>(t);
  std::tm tm{};
  localtime_r(&tt, &tm);
  // Takes the wall-clock part of the day off t: a time of 14:30:05 loses 14 * 3600 + 30 * 60 + 5 =
  // 52205 seconds. The result is in the machine's own time zone.
  return t - (tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec);
}

class DiamondsRecoveryTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    // A fatal failure in the base SetUp returns from that function alone, so without this check
    // the lines below would run on a game that did not come up.
    if (HasFatalFailure()) return;
    test_support::OpenEveryWindow();
    // The two fields must tell the same story: the opening day counts as day 1, so day 5 is an
    // opening four days ago. Tests that change one of them leave the other as set here.
    OtherData::Instance->open_server_day = 5;
    OtherData::Instance->open_server_time = static_cast<std::int64_t>(TimeCtrl::ServerNow()) - 4 * 86400;
  }
  // Sends a whole bag list, with codes counted from 1 so that no two items share a series. The
  // tests take a later call as the new full content: Bag({}) empties the bag.
  void Bag(const std::vector<int>& ids) {
    SCRoleBagItemList bag;
    std::uint32_t code = 1;
    for (int id : ids) *bag.add_item_list() = Rec(id, code++);
    h.Push(bag);
    h.Step(2);
  }
  // Changes the role's circle the way the server does, by an attribute message, so whatever
  // listens for the change runs within the step.
  void Circle(int circle) {
    SCMainRoleAttrChange change;
    auto* a = change.add_attrs();
    a->set_key(OBJ_ATTR::ACTOR_CIRCLE);
    a->set_value(circle);
    h.Push(change);
    h.Step();
  }
  DiamondsRecoveryData& data() { return *DiamondsRecoveryData::Instance; }
  DiamondsRecoveryView* Open(int tab) {
    ViewManager::Instance->Open(ViewName::DiamondsRecoveryView, tab);
    h.Step(5);
    DiamondsRecoveryView* v = DiamondsRecoveryCtrl::Instance->GetView();
    // EXPECT and not ASSERT, since ASSERT returns without a value and cannot stand in a function
    // that has one. The result can therefore be null, and callers check it before use.
    EXPECT_TRUE(v && v->IsOpen());
    return v;
  }
  // The list of the tab's page, the window opened on that tab.
  GridScroll* OpenGrid(int tab) {
    DiamondsRecoveryView* v = Open(tab);
    // Null runs through the whole chain: no window, no page for the tab, or a page of another base
    // class all end in a null grid, which the caller asserts on.
    auto* page = v ? dynamic_cast<DiamondsRecoveryPageBase*>(v->GetPage(tab)) : nullptr;
    return page ? page->GetGrid() : nullptr;
  }
};

TEST_F(DiamondsRecoveryTest, TheLoginAsksEveryTypeAndCountsMergeByIdWithDefaultsForTheRest) {
  std::vector<int> types;
  // Gathers the requests the login has already sent. The comparison is with an ordered list, so
  // the order 1 to 5 is checked along with the set.
  for (const auto& r : h.Sent<CSServerUseTimeReq>()) types.push_back(r.type());
  EXPECT_EQ(types, (std::vector<int>{1, 2, 3, 4, 5}));
  // An id without a record is not an error. It reads as role count 1 and server count 0: the role
  // has its turn left, but the server has none to give.
  const UseTimeInfo none = data().GetServerUseTime(2, 5021);
  EXPECT_EQ(none.serverNum, 0);
  EXPECT_EQ(none.roleNum, 1);
  h.Push(Counts(2, {{5021, 1, 10}, {5022, 1, 5}, {5023, 0, 5}}));
  // A second message of the same type updates by id and does not replace the table. 5021 goes from
  // 1/10 to 0/9, 5022 keeps its 5 from the first message, and 5099 is added.
  h.Push(Counts(2, {{5021, 0, 9}, {5099, 1, 1}}));
  h.Push(Counts(6, {{5021, 1, 1}}));  // no such type
  h.Step();
  EXPECT_EQ(data().GetServerUseTime(2, 5021).roleNum, 0);
  EXPECT_EQ(data().GetServerUseTime(2, 5021).serverNum, 9);
  EXPECT_EQ(data().GetServerUseTime(2, 5022).serverNum, 5);
  EXPECT_EQ(data().GetServerUseTime(2, 5099).serverNum, 1);
  // The types keep separate tables: 5021 was sent for type 2, so under type 3 it still gives the
  // default.
  EXPECT_EQ(data().GetServerUseTime(3, 5021).serverNum, 0);
  EXPECT_EQ(data().GetServerUseTime(6, 5021).serverNum, 0);
}

TEST_F(DiamondsRecoveryTest, UseLogMessagesAppendToTheLogOfTheirKeyPair) {
  // Builds one log message for a pair of types, its entries in the order given.
  auto log = [](int type1, int type2, const std::vector<std::pair<int, std::int64_t>>& entries) {
    SCServerUseLog m;
    m.set_type1(type1);
    m.set_type2(type2);
    for (const auto& [id, time] : entries) {
      auto* e = m.add_logdata();
      e->set_itemid(id);
      e->set_time(time);
    }
    return m;
  };
  h.Push(log(1, 2, {{5021, 100}, {5022, 200}}));
  h.Push(log(1, 3, {{5031, 300}}));
  // The second message for the pair (1, 2) comes after one for (1, 3). Its entry must land behind
  // the two already held, so a log that was replaced or shared would show in the comparison below.
  h.Push(log(1, 2, {{5023, 400}}));
  h.Step();
  std::vector<std::pair<int, std::int64_t>> held;
  for (const UseLogInfo& e : data().GetServerUseLog(1, 2)) held.emplace_back(e.itemId, e.time);
  EXPECT_EQ(held, (std::vector<std::pair<int, std::int64_t>>{{5021, 100}, {5022, 200}, {5023, 400}}));
  // Fatal on purpose: the next line indexes the first entry.
  ASSERT_EQ(data().GetServerUseLog(1, 3).size(), 1u);
  EXPECT_EQ(data().GetServerUseLog(1, 3)[0].itemId, 5031);
  // The pair is ordered. (1, 2) holds three entries, yet (2, 1) is empty.
  EXPECT_TRUE(data().GetServerUseLog(2, 1).empty());
}

TEST_F(DiamondsRecoveryTest, TheCircleDotNeedsBothCountsTheItemAndTheCircle) {
  // 5031 needs circle 1.
  Circle(0);
  Bag({5031});
  struct Case {
    int role, server;
    bool dot;
  };
  // Each case fails for its own reason: no server count left, no role count left, and last both
  // counts present with circle 0 still short of the 1 that 5031 needs.
  for (const Case& c : {Case{1, 0, false}, Case{0, 4, false}, Case{1, 4, false}}) {
    h.Push(Counts(3, {{5031, c.role, c.server}}));
    h.Step();
    EXPECT_EQ(DiamondsRecoveryCtrl::CheckRecycleTips(), c.dot ? 1 : 0) << c.role << " " << c.server;
  }
  // The counts of the last case, role 1 and server 4, are still in force, so the circle is the one
  // condition that changes here.
  Circle(1);
  EXPECT_EQ(DiamondsRecoveryCtrl::CheckRecycleTips(), 1);
  // CheckRecycleTips works the answer out anew on the call, while GetRemind gives what the remind
  // manager holds. Testing both shows that the change also reached the manager.
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::DiamondsRecoveryEq), 1) << "a circle change re-evaluates";
  Bag({});
  EXPECT_EQ(DiamondsRecoveryCtrl::CheckRecycleTips(), 0);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::DiamondsRecoveryEq), 0) << "a bag change re-evaluates";
  // A name that is not one of this window's reminds counts as 0.
  EXPECT_EQ(DiamondsRecoveryCtrl::GetRemindNum("Other"), 0);
}

TEST_F(DiamondsRecoveryTest, TheSuitDotNeedsEveryPieceAndBothCounts) {
  // For type 4 the id is that of the suit, not of an item: suit 1, made of the pieces 5051, 5052
  // and 5053.
  h.Push(Counts(4, {{1, 1, 5}}));
  h.Step();
  Bag({5051, 5052});
  EXPECT_EQ(DiamondsRecoveryCtrl::CheckRecycleTZTips(), 0);
  Bag({5051, 5052, 5053});
  EXPECT_EQ(DiamondsRecoveryCtrl::CheckRecycleTZTips(), 1);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::DiamondsRecoveryTaoZhuan), 1)
      << "a bag change within the period re-evaluates";
  // The bag still holds the full suit, so the role count of 0 alone takes the dot away.
  h.Push(Counts(4, {{1, 0, 5}}));
  h.Step();
  EXPECT_EQ(DiamondsRecoveryCtrl::CheckRecycleTZTips(), 0);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::DiamondsRecoveryTaoZhuan), 0) << "the suit counts do";

  // Once the second list's period is over a bag change leaves the suit dot alone; its counts still move it.
  OtherData::Instance->open_server_time = static_cast<std::int64_t>(TimeCtrl::ServerNow()) - 60 * 86400;
  // Mind the sense of the result: with the opening 60 days back, and so the period over, this call
  // gives false.
  ASSERT_FALSE(DiamondsRecoveryCtrl::IsItemRecycleTimeEnd());
  h.Push(Counts(4, {{1, 1, 5}}));
  h.Step();
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::DiamondsRecoveryTaoZhuan), 1);
  // Two pieces are gone, so a fresh check gives 0, but the remind manager keeps its old 1 because
  // a bag change no longer triggers the suit remind.
  Bag({5051});
  EXPECT_EQ(DiamondsRecoveryCtrl::CheckRecycleTZTips(), 0);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::DiamondsRecoveryTaoZhuan), 1);
  // The same counts as before are sent again. Their values change nothing; it is the arrival of
  // the message that makes the manager evaluate the suit and drop the stale dot.
  h.Push(Counts(4, {{1, 1, 5}}));
  h.Step();
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::DiamondsRecoveryTaoZhuan), 0);
}

TEST(DiamondsRecoveryPeriod, TheSecondListRunsUntilLocalMidnightEndingItsLastDay) {
  const std::int64_t open = 1767240000;  // some time of an open day
  // The opening day counts in full as the first of the seven, whatever the hour of the opening, so
  // the end is its midnight plus 7 * 86400 = 604800 seconds.
  const std::int64_t end = LocalMidnight(open) + 7 * 86400;
  EXPECT_TRUE(DiamondsRecoveryCtrl::IsPeriodRunning(open, 7, static_cast<double>(open)));
  // The end is exclusive: the last second before it is still inside the period, and the midnight
  // itself is outside.
  EXPECT_TRUE(DiamondsRecoveryCtrl::IsPeriodRunning(open, 7, static_cast<double>(end - 1)));
  EXPECT_FALSE(DiamondsRecoveryCtrl::IsPeriodRunning(open, 7, static_cast<double>(end)));
  EXPECT_FALSE(DiamondsRecoveryCtrl::IsPeriodRunning(0, 7, static_cast<double>(open))) << "before the day counters";
}

TEST(DiamondsRecoveryEntry, TheEntryShowsForSevenMergeOrOpenDays) {
  // The second argument decides once it is above zero: 30 and 7 shows the entry, while 1 and 8
  // hides it although the first number is low. With 0 as the second, the first decides, and 7 is
  // its last day.
  EXPECT_TRUE(DiamondsRecoveryData::IsShowEntryIcon(30, 7));
  EXPECT_FALSE(DiamondsRecoveryData::IsShowEntryIcon(1, 8));
  EXPECT_TRUE(DiamondsRecoveryData::IsShowEntryIcon(7, 0));
  EXPECT_FALSE(DiamondsRecoveryData::IsShowEntryIcon(8, 0));
}

TEST(DiamondsRecoveryTabs, ATabLeavesAfterItsPeriodAndTheLogAlwaysStays) {
  // Tab 1 goes by firstDropDay, tab 3 by itemRecycle2Day, and tabs 2, 4 and 5 by the three limits
  // of 10. Different limits let the lists below show which tab leaves when.
  YuanBaoRecycleCfg cfg;
  cfg.firstDropDay = 7;
  cfg.itemRecycleDay = 10;
  cfg.itemRecycle2Day = 7;
  cfg.suitRecycleDay = 10;
  cfg.firstKillDay = 10;
  EXPECT_EQ(DiamondsRecoveryView::ListedTabs(0, cfg), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  // A limit is the last day a tab is listed, not the first day it is gone: on day 7 the tabs with
  // limit 7 are still there, on day 8 they are not.
  EXPECT_EQ(DiamondsRecoveryView::ListedTabs(7, cfg), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(DiamondsRecoveryView::ListedTabs(8, cfg), (std::vector<int>{2, 4, 5, 6}));
  EXPECT_EQ(DiamondsRecoveryView::ListedTabs(11, cfg), (std::vector<int>{6}));
}

TEST_F(DiamondsRecoveryTest, AnOpenTimeAtEitherEndWritesNoDayPastTheCalendar) {
  struct Case {
    std::int64_t open_time;
    const char* period;
  };
  // The two ends of the integer range. Days added to the larger one would not fit in 64 bits, so
  // both dates of the period must come out held to the calendar's last day, and at the other end
  // to its first.
  for (const Case& c : {Case{INT64_MAX, "活动时间：9999年12月31日-9999年12月31日"},
                        Case{INT64_MIN, "活动时间：1970年01月01日-1970年01月01日"}}) {
    OtherData::Instance->open_server_time = c.open_time;
    DiamondsRecoveryView* v = Open(TabIndex::diamonds_recovery_page1);
    ASSERT_TRUE(v);
    auto* t = v->GetNode<engine::Text>("eqRecoveryTimeText");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->GetString(), c.period) << c.open_time;
    // The window has to close between the cases, so that the next Open draws the text from the new
    // opening time.
    v->Close();
    h.Step();
  }
}

TEST_F(DiamondsRecoveryTest, TheFirstDropTabPutsATakenItemLastAndBothRuleButtonsShowTheirRules) {
  // 5011 is taken by this role; 5012 and 5013 keep their list order ahead of it.
  h.Push(Counts(DiamondsRecoveryType::FirstDrop, {{5011, 0, 3}, {5012, 1, 2}, {5013, 1, 1}}));
  h.Step();
  GridScroll* grid = OpenGrid(TabIndex::diamonds_recovery_page1);
  ASSERT_TRUE(grid);
  ASSERT_EQ(grid->GetCount(), 3);
  struct Case {
    int position;
    int item;
    bool taken;
  };
  // Positions in the grid count from 1. 5011 comes before the others by id, yet stands third
  // because its role count is 0.
  for (const Case& c : {Case{1, 5012, false}, Case{2, 5013, false}, Case{3, 5011, true}}) {
    SCOPED_TRACE(c.item);
    BaseRender* cell = grid->GetItemAt(c.position);
    const auto* row = cell->GetDataAs<RecoveryEqRow>();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->itemId, c.item);
    EXPECT_EQ(cell->FindDescendantByName("getPic")->IsVisible(), c.taken);
  }
  DiamondsRecoveryView* v = DiamondsRecoveryCtrl::Instance->GetView();
  struct Tip {
    int tab;
    const char* button;
    const char* content_key;
  };
  for (const Tip& t : {Tip{TabIndex::diamonds_recovery_page1, "btn_tip", "Title_content"},
                       Tip{TabIndex::diamonds_recovery_page5, "bossBtn_tip", "BossTitle_content"}}) {
    SCOPED_TRACE(t.button);
    // Each rule button sits on its own tab, so the tab is changed and drawn first; the click needs
    // the button on show.
    v->ChangeToIndex(t.tab);
    h.Step(3);
    ASSERT_TRUE(h.Click(v->GetNode(t.button)));
    h.Step();
    ASSERT_TRUE(DescTip::Instance);
    EXPECT_EQ(DescTip::Instance->GetTitle(), "规则说明");
    EXPECT_EQ(DescTip::Instance->GetContent(), Language::Text("DiamondsRecovery", t.content_key));
    // Guards the comparison above, which would also hold if the language text and the shown text
    // were both empty.
    EXPECT_FALSE(DescTip::Instance->GetContent().empty());
    // Closes the tip before the next round, so that the next title and content come from the other
    // button's click.
    DescTip::Instance->Close();
    h.Step();
  }
}

TEST_F(DiamondsRecoveryTest, TheItemListRunsInThreeBandsAndAnOpenEntryNotInTheBagKeepsADisabledButton) {
  // Type 9: 3709, 5021, 5022, 5023. 5022 is handed in now, 5021 is open but not held, 5023 used up.
  Bag({5022});
  h.Push(Counts(2, {{3709, 1, 0}, {5021, 1, 10}, {5022, 1, 5}, {5023, 0, 5}}));
  h.Step();
  std::vector<int> ids;
  // Rows gives the sorted list without a window, so the order is checked apart from the drawing.
  // The argument false picks the list of type 9.
  for (const RecoveryItemRow& r : DiamondsRecoveryOnePage::Rows(false)) ids.push_back(r.entry->item_id);
  // The entry that can be handed in comes first, then the open one that is not held. Last come the
  // two without a use left, 3709 for its server count of 0 and 5023 for its role count of 0, in
  // list order.
  EXPECT_EQ(ids, (std::vector<int>{5022, 5021, 3709, 5023}));
  DiamondsRecoveryView* v = Open(2);
  ASSERT_TRUE(v);
  auto* page = dynamic_cast<DiamondsRecoveryOnePage*>(v->GetPage(2));
  ASSERT_TRUE(page && page->GetGrid());
  ASSERT_EQ(page->GetGrid()->GetCount(), 4);
  BaseRender* middle = page->GetGrid()->GetItemAt(2);
  auto* btn = dynamic_cast<engine::Button*>(middle->FindDescendantByName("oneBtn"));
  ASSERT_NE(btn, nullptr);
  // Visible and disabled are separate states: the middle band keeps the button in sight but dead,
  // whereas the last band hides it.
  EXPECT_TRUE(btn->IsVisible());
  EXPECT_FALSE(btn->IsEnabled());
  auto* first = dynamic_cast<engine::Button*>(page->GetGrid()->GetItemAt(1)->FindDescendantByName("oneBtn"));
  ASSERT_TRUE(first && first->IsEnabled());
  ASSERT_TRUE(h.Click(first));
  h.Step();
  const auto sent = h.Sent<CSRecycleItem>();
  ASSERT_EQ(sent.size(), 1u);
  // Counts and requests number the lists differently. The item list has counts of type 2 and is
  // handed in as 9, the circle list is 3 and 10, the suits are 4 and 11.
  EXPECT_EQ(sent[0].recycle_type(), 9);
  EXPECT_EQ(sent[0].item_id(), 5022);
  EXPECT_EQ(sent[0].mode(), 1);
  // The used-up entry shows its received mark and no button.
  BaseRender* used = page->GetGrid()->GetItemAt(4);
  EXPECT_TRUE(used->FindDescendantByName("getPic")->IsVisible());
  EXPECT_FALSE(used->FindDescendantByName("oneBtn")->IsVisible());
}

TEST_F(DiamondsRecoveryTest, BossTitlesDropAFinalBossExceptTier1102AndASceneNameReplacesThem) {
  ScopedNamedTable levels("ClientBossLevelCfg");
  levels.Set(std::make_shared<const nlohmann::json>(
      nlohmann::json{{"2", "九层妖塔BOSS"}, {"1102", "BOSS降临"}, {"3", "BOSS"}, {"4", "魔王"}}));
  EXPECT_EQ(diamonds_recovery::BossTitle(2), "[九层妖塔]");
  EXPECT_EQ(diamonds_recovery::BossTitle(1102), "[BOSS降临]");
  // A title that is nothing but BOSS leaves empty brackets, whereas a tier missing from the table,
  // such as 77 below, gives an empty string without brackets.
  EXPECT_EQ(diamonds_recovery::BossTitle(3), "[]");
  EXPECT_EQ(diamonds_recovery::BossTitle(4), "[魔王]");
  EXPECT_EQ(diamonds_recovery::BossTitle(77), "");
  // Monster 1003 is 霸主雷兽 of tier 2.
  EXPECT_EQ(diamonds_recovery::BossName(1003, std::nullopt), "霸主雷兽[九层妖塔]");
  // A scene name is put behind the monster's name as given, so it must bring its own brackets.
  // Without one, the title of the monster's tier is used.
  EXPECT_EQ(diamonds_recovery::BossName(1003, std::string("[沙漠]")), "霸主雷兽[沙漠]");
}

TEST_F(DiamondsRecoveryTest, AClosedMiddleSuitEntryLeavesTheThirdSuitWithTheThirdEntry) {
  // 5042 opens on day 3.
  OtherData::Instance->open_server_day = 2;
  const std::optional<YuanBaoRecycleCfg> cfg = DiamondsRecoveryData::GetConfig();
  ASSERT_TRUE(cfg);
  const std::vector<RecoverySuitRow> rows = DiamondsRecoveryCtrl::GetSuitRows(*cfg);
  // The closed entry keeps its row. Suits and entries are paired by position, so leaving it out
  // would move 5043 up to the second suit.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1].recycle->item_id, 5042);
  EXPECT_FALSE(rows[1].open);
  EXPECT_EQ(rows[2].recycle->item_id, 5043);
  EXPECT_TRUE(rows[2].open);
  // A closed suit gives no dot however complete and counted it is.
  Bag({5054, 5055, 5056});
  h.Push(Counts(4, {{2, 1, 5}}));
  h.Step();
  EXPECT_EQ(DiamondsRecoveryCtrl::CheckRecycleTZTips(), 0);
  // Nothing but the day changes here. The answer going from 0 to 1 shows that the closed entry
  // alone held the dot back while pieces and counts were complete.
  OtherData::Instance->open_server_day = 3;
  EXPECT_EQ(DiamondsRecoveryCtrl::CheckRecycleTZTips(), 1);
}

TEST_F(DiamondsRecoveryTest, ASuitOfThreeOpensA133HighPopupAndItsButtonHandsInThePairedEntry) {
  Bag({5051, 5052, 5053});
  h.Push(Counts(4, {{1, 1, 5}}));
  h.Step();
  DiamondsRecoveryView* v = Open(4);
  ASSERT_TRUE(v);
  auto* page = dynamic_cast<DiamondsRecoveryTaoZhuangPage*>(v->GetPage(4));
  ASSERT_TRUE(page && page->GetGrid());
  ASSERT_EQ(page->GetGrid()->GetCount(), 3);
  EXPECT_FALSE(v->GetNode("layout_taozaunlist")->IsVisible());
  BaseRender* first = page->GetGrid()->GetItemAt(1);
  ASSERT_TRUE(h.Click(first->FindDescendantByName("showTaozhuangBtn")));
  h.Step();
  EXPECT_TRUE(v->GetNode("layout_taozaunlist")->IsVisible());
  // The background's height depends on the number of pieces; 133 is the height for the three of
  // this suit.
  EXPECT_EQ(v->GetNode("tzbgPic")->GetContentSize().height, 133);
  EXPECT_EQ(page->GetPopupGrid()->GetCount(), 3);
  // A tap anywhere off the popup lands on its full-screen layer and closes it.
  ASSERT_TRUE(h.Click(v->GetRootNode()->FindDescendantByName("tz_popup_layer")));
  h.Step();
  EXPECT_FALSE(v->GetNode("layout_taozaunlist")->IsVisible());
  // Opening and closing the popup must not hand anything in, so the single request counted below
  // can come from the suit's own button alone.
  EXPECT_TRUE(h.Sent<CSRecycleItem>().empty());
  ASSERT_TRUE(h.Click(first->FindDescendantByName("taozhuanBtn")));
  h.Step();
  const auto sent = h.Sent<CSRecycleItem>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].recycle_type(), 11);
  // The request carries the recycle entry paired with the suit, 5041, and neither the suit's id 1
  // nor the id of a piece.
  EXPECT_EQ(sent[0].item_id(), 5041);
}

TEST_F(DiamondsRecoveryTest, TheCircleTabGatesItsButtonByTheCircleAndHandsInAsTypeTen) {
  // Type 10: 3710 (circle 3), 5031 (circle 1), 5032 (circle 3); 3710 is not held.
  Circle(1);
  Bag({5031, 5032});
  h.Push(Counts(3, {{3710, 1, 4}, {5031, 1, 4}, {5032, 1, 4}}));
  h.Step();
  DiamondsRecoveryView* v = Open(TabIndex::diamonds_recovery_page3);
  ASSERT_TRUE(v);
  auto* page = dynamic_cast<DiamondsRecoveryOnePage*>(v->GetPage(TabIndex::diamonds_recovery_page3));
  ASSERT_TRUE(page && page->GetGrid());
  ASSERT_EQ(page->GetGrid()->GetCount(), 3);
  const engine::Color3B green{0x00, 0xff, 0x00}, red{0xff, 0x00, 0x00};
  struct Case {
    int position;
    const char* need;
    engine::Color3B colour;
    bool enabled;
  };
  // The one entry that can be handed in leads. The two that need circle 3 follow with a red text
  // and a disabled button, one of them held and the other not.
  const Case cases[] = {{1, "需要1转", green, true}, {2, "需要3转", red, false}, {3, "需要3转", red, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    BaseRender* cell = page->GetGrid()->GetItemAt(c.position);
    auto* need = dynamic_cast<engine::Text*>(cell->FindDescendantByName("oneNeedCircleText"));
    ASSERT_TRUE(need);
    EXPECT_TRUE(need->IsVisible());
    EXPECT_EQ(need->GetString(), c.need);
    EXPECT_EQ(need->GetTextColor(), c.colour);
    auto* btn = dynamic_cast<engine::Button*>(cell->FindDescendantByName("oneBtn"));
    ASSERT_TRUE(btn);
    EXPECT_EQ(btn->IsEnabled(), c.enabled);
  }
  auto* period = v->GetNode<engine::Text>("oneTimeText2");
  ASSERT_TRUE(period);
  // The text node exists on this tab but stays blank.
  EXPECT_EQ(period->GetString(), "");
  ASSERT_TRUE(h.Click(page->GetGrid()->GetItemAt(1)->FindDescendantByName("oneBtn")));
  h.Step();
  auto sent = h.Sent<CSRecycleItem>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].recycle_type(), 10);
  EXPECT_EQ(sent[0].item_id(), 5031);
  EXPECT_EQ(sent[0].mode(), 1);
  // Once circle 3 is reached, the next showing of the tab opens the held one; the one not held stays shut.
  Circle(3);
  v->Flush(TabIndex::diamonds_recovery_page3);
  h.Step(2);
  // Finds the entries by their row data and not by position, since 5032 can now be handed in and
  // the order may differ from the one checked above.
  for (BaseRender* cell : page->GetGrid()->GetAllItems()) {
    const auto* row = cell->GetDataAs<RecoveryItemRow>();
    if (!row) continue;
    auto* btn = dynamic_cast<engine::Button*>(cell->FindDescendantByName("oneBtn"));
    ASSERT_TRUE(btn);
    // With circle 3 the need is met throughout, so having the item is what decides: 5031 and 5032
    // open, 3710 does not.
    EXPECT_EQ(btn->IsEnabled(), row->entry->item_id != 3710) << row->entry->item_id;
  }
}

TEST(DiamondsRecoveryBossRows, DeletedBossesLeaveAndTakenOnesFollowTheOpenByMonsterId) {
  YuanBaoRecycleCfg cfg;
  // The ids are given in falling order, so the expected 1003, 1011 can come from sorting alone.
  // 1009 is marked deleted and drops out whatever its counts.
  for (const auto& [id, deleted] : std::vector<std::pair<int, bool>>{{1011, false}, {1009, true}, {1003, false}})
    cfg.bosses.push_back(RecoveryBoss{id, {}, deleted, std::nullopt});
  std::vector<int> ids;
  for (const RecoveryBossRow& r : DiamondsRecoveryBossPage::Rows(cfg)) ids.push_back(r.config.bossId);
  EXPECT_EQ(ids, (std::vector<int>{1003, 1011})) << "no counts held: every boss counts as taken";
}

TEST_F(DiamondsRecoveryTest, ATakenFirstKillShowsItsTakenTextInPlaceOfTheCountAndFollowsTheOpenOnes) {
  h.Push(Counts(5, {{1003, 0, 3}, {1011, 1, 2}}));
  h.Step();
  GridScroll* grid = OpenGrid(TabIndex::diamonds_recovery_page5);
  ASSERT_TRUE(grid);
  ASSERT_EQ(grid->GetCount(), 2);
  struct Case {
    int position;
    int boss;
    bool taken;
  };
  // 1011 leads despite its higher id, because being taken weighs more than the id. The role count
  // of 0 makes 1003 taken although the server still has 3.
  for (const Case& c : {Case{1, 1011, false}, Case{2, 1003, true}}) {
    SCOPED_TRACE(c.boss);
    BaseRender* cell = grid->GetItemAt(c.position);
    const auto* row = cell->GetDataAs<RecoveryBossRow>();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->config.bossId, c.boss);
    EXPECT_EQ(cell->FindDescendantByName("getText")->IsVisible(), c.taken);
    auto* num = dynamic_cast<engine::Text*>(cell->FindDescendantByName("bossNumText"));
    ASSERT_TRUE(num);
    // The count text and the taken text share the cell, and exactly one of them shows.
    EXPECT_EQ(num->IsVisible(), !c.taken);
  }
  EXPECT_EQ(dynamic_cast<engine::Text*>(grid->GetItemAt(1)->FindDescendantByName("bossNumText"))->GetString(),
            "全服剩余：2");
}

TEST_F(DiamondsRecoveryTest, TheLogListsTheBuyBackRecordsAndRedrawsWhenARecordArrives) {
  // The log is fed by the consign records, picked out by their type, and not by the use log
  // messages of this window.
  auto record = [](int item, std::int64_t time) {
    ConsignRecord r;
    r.set_type(ConsignData::kRecycleLogList);
    r.set_time(time);
    r.set_itemid(item);
    return r;
  };
  const std::int64_t t0 = 1767240000;
  SCConsignAllRecordIss all;
  ConsignRecordList* list = all.add_record_list();
  list->set_type(ConsignData::kRecycleLogList);
  *list->add_records() = record(5022, t0);
  h.Push(all);
  h.Step();
  GridScroll* grid = OpenGrid(TabIndex::diamonds_recovery_page6);
  ASSERT_TRUE(grid);
  ASSERT_EQ(grid->GetCount(), 1);
  // The five requests are those of the login, one for each type. Opening the log tab must leave
  // the number as it is.
  EXPECT_EQ(h.Sent<CSServerUseTimeReq>().size(), 5u) << "the log asks nothing";
  auto line = [&](int position, const char* node) {
    engine::Node* n = grid->GetItemAt(position)->FindDescendantByName(node);
    if (auto* t = dynamic_cast<engine::Text*>(n)) return t->GetString();
    if (auto* r = dynamic_cast<engine::RichText*>(n)) return test_support::RichPlain(r);
    return std::string("<none>");
  };
  const std::time_t tt = static_cast<std::time_t>(t0);
  std::tm tm{};
  // The expected time is built in local time, as the log shows it, so the test does not depend on
  // the machine's zone.
  localtime_r(&tt, &tm);
  char when[64];
  std::strftime(when, sizeof when, "%Y-%m-%d-%X", &tm);
  EXPECT_EQ(line(1, "logTimeText"), when);
  EXPECT_EQ(line(1, "logNameText"), ItemData::Config(5022)->name);
  SCOneConsignRecordIss one;
  one.set_type(ConsignData::kRecycleLogList);
  *one.mutable_record() = record(5031, t0 + 60);
  h.Push(one);
  h.Step();
  // The grid is the one fetched before the message and the tab was not opened again, so the second
  // row can come from a redraw alone.
  ASSERT_EQ(grid->GetCount(), 2);
  EXPECT_EQ(line(1, "logNameText"), ItemData::Config(5031)->name) << "the newest first";
  EXPECT_EQ(line(2, "logNameText"), ItemData::Config(5022)->name);
}

TEST_F(DiamondsRecoveryTest, TheTabButtonsDotTheCircleAndSuitTabsOnly) {
  DiamondsRecoveryView* v = Open(TabIndex::diamonds_recovery_page2);
  ASSERT_TRUE(v && v->GetBtnList());
  auto dots = [&] {
    std::vector<int> out;
    for (BaseRender* cell : v->GetBtnList()->GetAllItems()) {
      // Cells without row data are passed over. The index of the row is collected, not the cell's
      // position, because tabs that have left shift the positions.
      const auto* row = cell->GetDataAs<RecoveryBtnRow>();
      if (row && cell->FindDescendantByName("tipsPic")->IsVisible()) out.push_back(row->index);
    }
    return out;
  };
  EXPECT_TRUE(dots().empty());
  Circle(1);
  Bag({5031, 5051, 5052, 5053, 5021});
  h.Push(Counts(3, {{5031, 1, 4}}));
  h.Push(Counts(4, {{1, 1, 5}}));
  // This makes 5021 ready to hand in as well: it is in the bag and has both counts. The item tab
  // must stay without a dot all the same.
  h.Push(Counts(2, {{5021, 1, 5}}));
  h.Step(2);
  ASSERT_EQ(DiamondsRecoveryCtrl::CheckRecycleTips(), 1);
  ASSERT_EQ(DiamondsRecoveryCtrl::CheckRecycleTZTips(), 1);
  EXPECT_EQ(dots(), (std::vector<int>{3, 4}));
  h.Push(Counts(4, {{1, 0, 5}}));
  h.Step(2);
  EXPECT_EQ(dots(), (std::vector<int>{3}));
}

TEST_F(DiamondsRecoveryTest, OpeningWithoutATabShowsTheFirstListedButtonsTab) {
  // On day 8 tab 2 is the first one left, so falling back to a fixed tab 1 would show here.
  OtherData::Instance->open_server_day = 8;  // the first-drop and circle tabs have gone
  ViewManager::Instance->Open(ViewName::DiamondsRecoveryView);
  h.Step(5);
  DiamondsRecoveryView* v = DiamondsRecoveryCtrl::Instance->GetView();
  ASSERT_TRUE(v && v->IsOpen() && v->GetBtnList());
  ASSERT_FALSE(v->GetBtnData().empty());
  EXPECT_EQ(v->GetBtnData()[0].index, TabIndex::diamonds_recovery_page2);
  EXPECT_EQ(v->GetShowIndex(), TabIndex::diamonds_recovery_page2);
  // The selection counts list positions from 1, so 1 stands for the first button, whose tab is
  // number 2.
  EXPECT_EQ(v->GetBtnList()->GetCurSelectIndex(), 1);
  auto* page = dynamic_cast<DiamondsRecoveryPageBase*>(v->GetPage(TabIndex::diamonds_recovery_page2));
  ASSERT_TRUE(page && page->GetGrid());
  EXPECT_GT(page->GetGrid()->GetCount(), 0) << "its list drawn";
}

}  // namespace
