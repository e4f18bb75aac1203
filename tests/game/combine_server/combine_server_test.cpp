// The merge celebration on the in-game client: its day rule and requests, the three red dots
// and the charge pop-up, the common shop's one slot, the dates, the window with its ten buttons
// and the login-gift and consecutive-recharge pages.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "app/autopilot.h"
#include "combine_server.pb.h"
#include "core/render_unit.h"
#include "engine/game_scene.h"
#include "engine/input.h"
#include "engine/list_view.h"
#include "engine/log.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/combine_server/combine_server_activi_type.h"
#include "game/combine_server/combine_server_cfg.h"
#include "game/combine_server/combine_server_ctrl.h"
#include "game/combine_server/combine_server_data.h"
#include "game/combine_server/combine_server_view.h"
#include "game/combine_server/page/combine_server_more_pages.h"
#include "game/combine_server/page/combine_server_pages.h"
#include "game/common/alert.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/other_event_type.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_view.h"
#include "other.pb.h"
#include "runtime/event_system.h"
#include "runtime/script_globals.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/zone_scope.h"

namespace {

// Builds the login answer with days counted from 1: {3, 0} means day 1 in state 3 and day 2 in
// state 0. For login gifts 0 is not reached, 1 fetchable, 2 missed and 3 fetched.
SCCombineLoginP1Back Login(const std::vector<int>& states) {
  SCCombineLoginP1Back msg;
  int day = 0;
  for (int s : states) {
    CombineLoginEntry* e = msg.add_logindata();
    e->set_index(++day);
    e->set_state(s);
  }
  return msg;
}

// Builds the recharge answer, again with days counted from 1. The states differ from the login
// ones: 0 is not reached, 1 fetchable and 2 fetched, so a 2 here is a finished day and not a
// missed one.
SCCombineChargeP2Back Charge(int charge_day, std::int64_t total, const std::vector<int>& states) {
  SCCombineChargeP2Back msg;
  msg.mutable_chargedata()->set_chargeday(charge_day);
  msg.mutable_chargedata()->set_mytotalcharge(total);
  int day = 0;
  for (int s : states) {
    CombineChargeEntry* e = msg.mutable_chargedata()->add_chargedatalist();
    e->set_index(++day);
    e->set_state(s);
  }
  return msg;
}

// Drives the celebration through server messages and reads the model, the red dots and the
// windows. No merge day is set here, so each test chooses its own with Days.
class CombineServerTest : public InGameTest {
 protected:
  void TearDown() override {
    for (std::string_view v : {ViewName::CombineServerActivity, ViewName::CombineServerChargePopView})
      if (XuiBaseView* w = ViewManager::Instance->GetView(v)) w->Close();
    InGameTest::TearDown();
  }
  CombineServerData& Data() { return *CombineServerData::Instance; }
  void Push(const google::protobuf::Message& msg) {
    h.Push(msg);
    h.Step();
  }
  // Only the merge day has to be given. The open-server day picks the reward band, and the default
  // merge time is 2024-01-28 10:00 UTC.
  void Days(int merge_day, int open_day = 45, std::int64_t merge_time = 1706436000) {
    SCOpenServerDays days;
    days.set_open_server_day(open_day);
    days.set_combined_server_day(merge_day);
    days.set_combined_server_time(merge_time);
    Push(days);
  }
  int Dot(std::string_view name) { return RemindManager::Instance->GetRemind(name); }
  CombineServerView* View() { return CombineServerCtrl::Instance->GetView(); }
  CombineServerChargePopView* Pop() { return CombineServerCtrl::Instance->GetChargePopView(); }
};

TEST_F(CombineServerTest, TheCelebrationRunsOnMergeDaysOneToSeven) {
  // Both edges are taken from each side: 0 and 8 are closed, 1 and 7 open. The model and the
  // window's own gate must agree.
  const std::pair<int, bool> cases[] = {{0, false}, {1, true}, {7, true}, {8, false}};
  for (auto [day, open] : cases) {
    Days(day);
    EXPECT_EQ(Data().GetIsOpen(), open) << "merge day " << day;
    EXPECT_EQ(ViewManager::Instance->CanShowUi(ViewName::CombineServerActivity), open) << "merge day " << day;
  }
  // Back on an open day, so that the cross-server flag alone can be what hides the window.
  Days(3);
  Globals().IS_ON_CROSSSERVER = true;
  EXPECT_FALSE(ViewManager::Instance->CanShowUi(ViewName::CombineServerActivity)) << "hidden on a cross server";
  // The flag is global, so it is put back before the teardown runs.
  Globals().IS_ON_CROSSSERVER = false;
}

TEST_F(CombineServerTest, ADayNoticeInsideTheWindowAsksLightsTabOneAndOutsideItSendsNothing) {
  // Counts are taken before each notice, because requests may already have been sent earlier and
  // only the difference tells.
  for (int day : {0, 8}) {
    const std::size_t login = h.Sent<CSCombineLoginP1>().size();
    const std::size_t charge = h.Sent<CSCombineChargeP2Req>().size();
    Days(day);
    EXPECT_EQ(h.Sent<CSCombineLoginP1>().size(), login) << day;
    EXPECT_EQ(h.Sent<CSCombineChargeP2Req>().size(), charge) << day;
    EXPECT_EQ(Dot(RemindName::CombServerFirstCharge), 0) << day;
  }
  const std::size_t charge = h.Sent<CSCombineChargeP2Req>().size();
  Days(3);
  const auto login = h.Sent<CSCombineLoginP1>();
  ASSERT_FALSE(login.empty());
  // Type 1 with index 0 asks for the state of the gifts. Fetching a gift uses the same message
  // with type 2 and the day as its index.
  EXPECT_EQ(login.back().type(), 1);
  EXPECT_EQ(login.back().index(), 0);
  EXPECT_EQ(h.Sent<CSCombineChargeP2Req>().size(), charge + 1);
  // The notice sets this flag, and the dot of tab 1 follows it. Closing the window clears both.
  EXPECT_EQ(Data().first_charge_tip, 1);
  EXPECT_EQ(Dot(RemindName::CombServerFirstCharge), 1);
  // The group's reminder is what the window's icon can follow: one lit tab is enough to light it.
  EXPECT_EQ(RemindManager::Instance->GetRemindGroup(RemindGroupName::CombineServerActivity), 1);
}

TEST_F(CombineServerTest, ADayNoticeInsideTheWindowReLaysTheHudRowOfItsIcon) {
  MainUiIconbar* bar = MainuiCtrl::Instance->GetView()->GetIconbar();
  ASSERT_TRUE(bar);
  const FunIconCfg* cfg = bar->GetIconCfgByViewName(ViewName::CombineServerActivity);
  ASSERT_TRUE(cfg);
  // Outside the celebration the row must stay as it is; inside, it is laid out exactly once more.
  for (auto [day, relays] : {std::pair{8, 0}, std::pair{3, 1}}) {
    Days(day);
    h.Step();
    // An area that has not been laid out yet has no entry in the map and counts as 0.
    auto laid = [&] {
      auto it = bar->GetLayoutCounts().find(cfg->area);
      return it == bar->GetLayoutCounts().end() ? 0 : it->second;
    };
    // The day notice may lay out the row by itself, so the count is taken after it has settled.
    // The direct GetInfo call is then all that is measured.
    const int before = laid();
    CombineServerCtrl::Instance->GetInfo();
    h.Step();
    EXPECT_EQ(laid() - before, relays) << "merge day " << day;
  }
}

TEST_F(CombineServerTest, TheLoginDotLightsForAFetchableOrMissedGift) {
  EXPECT_EQ(Data().GetRemindNumByType(RemindName::ComBineServerLogin), 0) << "before any answer";
  // State 1 or 2 on some day lights the dot, while fetched and unreached days do not. The empty
  // answer comes last, after a lit dot, so it also shows the dot going out.
  const std::pair<std::vector<int>, int> cases[] = {{{3, 0}, 0}, {{0, 2}, 1}, {{1, 3}, 1}, {{}, 0}};
  for (const auto& [states, dot] : cases) {
    Push(Login(states));
    EXPECT_EQ(Dot(RemindName::ComBineServerLogin), dot);
  }
}

TEST_F(CombineServerTest, OnTheLastDayAMissingRechargeDayLightsTheDotAndOpensThePopUpOnce) {
  Days(7);
  // All seven days are fetched, so even the last day has nothing to remind of and no pop-up
  // appears.
  Push(Charge(7, 700, {2, 2, 2, 2, 2, 2, 2}));
  EXPECT_EQ(Dot(RemindName::ComBineServerCharge), 0);
  EXPECT_FALSE(Pop()->IsOpen());
  // Day 7 is still in state 0. On the last merge day that alone lights the dot, since no later day
  // is left to recharge on.
  Push(Charge(6, 600, {2, 2, 2, 2, 2, 2, 0}));
  EXPECT_EQ(Dot(RemindName::ComBineServerCharge), 1) << "nothing to fetch, a day missing";
  EXPECT_TRUE(Pop()->IsOpen());
  Pop()->Close();
  h.Step(3);
  // The same answer once more. The flag checked below, set by the first showing, keeps the pop-up
  // shut although the reason for it still holds.
  Push(Charge(6, 600, {2, 2, 2, 2, 2, 2, 0}));
  EXPECT_FALSE(Pop()->IsOpen()) << "once in the model's life";
  EXPECT_TRUE(Data().charge_pop_view_has_show);
  Days(6);
  // On day 6 the unreached day 7 would not light the dot. The fetchable reward of day 6 does so on
  // its own.
  Push(Charge(6, 600, {2, 2, 2, 2, 2, 1, 0}));
  EXPECT_EQ(Dot(RemindName::ComBineServerCharge), 1) << "a fetchable reward";
}

TEST_F(CombineServerTest, TheCommonShopKeepsOneRecordForAllShops) {
  int heard = 0;
  // The handler writes to a local variable by reference, so it has to be unbound before this test
  // ends.
  auto handle = GlobalEventSystem::Bind(CombineServerActiviType::COMBINE_SERVER_SHOP, [&] { ++heard; });
  // The event is heard for both shops, but the second record takes the place of the first: id 3
  // and one item remain, not two. Listeners must therefore check the shop id themselves.
  for (int shop : {1, 3}) {
    SCcommonShopData msg;
    msg.mutable_shopdata()->set_shopid(shop);
    CommonShopItem* item = msg.mutable_shopdata()->add_itemlist();
    item->set_shopidx(4);
    item->set_index(2);
    Push(msg);
  }
  GlobalEventSystem::UnBind(handle);
  EXPECT_EQ(heard, 2);
  ASSERT_TRUE(Data().GetShopData());
  EXPECT_EQ(Data().GetShopData()->shopId, 3);
  ASSERT_EQ(Data().GetShopData()->itemList.size(), 1u);
  EXPECT_EQ(Data().GetShopData()->itemList[0].index, 2);
}

// Times and days come from the server as plain integers, so the date code has to cope with the
// ends of their ranges without overflowing.
TEST_F(CombineServerTest, AMergeTimeOrLastDayAtEitherEndWritesNoDayPastTheCalendar) {
  test_support::ZoneScope zone("UTC");
  struct Case {
    std::int64_t merge_time;
    int last_day;
    const char* dates;
    const char* siege;
  };
  const char* const no_dates = "活动时间：0年00月00日-0年00月00日";
  const char* const no_siege = "攻城时间：0年00月00日 20:00";
  // A merge time at either end has no calendar day, so both dates and the siege date are written
  // as zeros. In the last case the merge time is ordinary: only the end date moves far out, and
  // the siege date, which depends on the merge time alone, stays as usual.
  for (const Case& c :
       {Case{INT64_MAX, INT_MAX, no_dates, no_siege}, Case{INT64_MAX, INT_MIN, no_dates, no_siege},
        Case{INT64_MIN, INT_MIN, no_dates, no_siege},
        Case{1706436000, INT_MAX, "活动时间：2024年01月28日-5881634年08月06日", "攻城时间：2024年01月30日 20:00"}}) {
    Days(1, 45, c.merge_time);
    EXPECT_EQ(Data().GetCombineDate(c.last_day, true), c.dates) << c.merge_time << " " << c.last_day;
    EXPECT_EQ(Data().GetCombineSBKDate(), c.siege) << c.merge_time;
  }
}

TEST_F(CombineServerTest, DatesAreCalendarDaysOfTheDevicesZone) {
  Days(1, 45, 1706436000);  // 2024-01-28 10:00 UTC
  {
    test_support::ZoneScope zone("UTC");
    // The merge day itself counts as day 1, so last day 7 adds six days: 28 January becomes 3
    // February. The siege falls two days after the merge day, always written with 20:00.
    EXPECT_EQ(Data().GetCombineDate(7, true), "活动时间：2024年01月28日-2024年02月03日");
    EXPECT_EQ(Data().GetCombineSBKDate(), "攻城时间：2024年01月30日 20:00");
  }
  {
    // Zones of this form carry the opposite sign, so this is twelve hours behind UTC. The merge
    // then falls on 27 January at 22:00 local time, and all three dates move back by one day.
    test_support::ZoneScope zone("Etc/GMT+12");
    EXPECT_EQ(Data().GetCombineDate(7, true), "活动时间：2024年01月27日-2024年02月02日");
    EXPECT_EQ(Data().GetCombineSBKDate(), "攻城时间：2024年01月29日 20:00");
  }
}

TEST_F(CombineServerTest, TheSiegeAwardsAreTheLeadersThenTheMembers) {
  const std::vector<ServerAward> awards = Data().GetCombineWarAwardsData();
  // The first two entries are the leader's and the next two the members'. The siege page fills its
  // cells in this same order.
  ASSERT_EQ(awards.size(), 4u);
  EXPECT_EQ(awards[0].count, 5);
  EXPECT_EQ(awards[1].count, 1000);
  EXPECT_EQ(awards[2].count, 1);
}

TEST_F(CombineServerTest, GuildNamesAreMadeValidText) {
  SCCombineGuildP8Back msg;
  msg.add_datalist("沙城");
  // The byte 0xff cannot occur in UTF-8. The name must come out changed, and it must keep its
  // place in the list, because guilds belong to the rows by position.
  msg.add_datalist(std::string("a\xff", 2));
  Push(msg);
  ASSERT_TRUE(Data().guildDataList);
  ASSERT_EQ(Data().guildDataList->size(), 2u);
  EXPECT_EQ((*Data().guildDataList)[0], "沙城");
  EXPECT_NE((*Data().guildDataList)[1], std::string("a\xff", 2));
}

TEST(CombineRewardRowsTest, RowsSortByStateThenDay) {
  // Days in states fetched, not reached, missed and fetchable. They come out as fetchable, missed,
  // not reached, fetched, so what the player can act on stands on top.
  const std::vector<CombineDayEntry> login = {{1, 3}, {2, 0}, {3, 2}, {4, 1}};
  std::vector<int> days;
  for (const CombineRewardListRow& r : CombineRewardPageBase::SortedRows(login, &CombineServerPage1::SortKey))
    days.push_back(r.index);
  EXPECT_EQ(days, (std::vector<int>{4, 3, 2, 1}));
  // The recharge page has a sort key of its own because its states mean other things: fetchable
  // day 3 comes first, then the unreached days 2 and 4 by day, and fetched day 1 last.
  const std::vector<CombineDayEntry> charge = {{1, 2}, {2, 0}, {3, 1}, {4, 0}};
  days.clear();
  for (const CombineRewardListRow& r : CombineRewardPageBase::SortedRows(charge, &CombineServerPage2::SortKey))
    days.push_back(r.index);
  EXPECT_EQ(days, (std::vector<int>{3, 2, 4, 1}));
  // A day at the top of the server's range sorts last; it does not wrap around to the front.
  const int top = std::numeric_limits<int>::max();
  // The far day is fetchable and day 2 is missed, yet day 2 comes first. The day counts into the
  // key together with the state, so a very large day outweighs the order of the states that holds
  // for ordinary days.
  const std::vector<CombineDayEntry> far = {{top, 1}, {2, 2}};
  days.clear();
  for (const CombineRewardListRow& r : CombineRewardPageBase::SortedRows(far, &CombineServerPage1::SortKey))
    days.push_back(r.index);
  EXPECT_EQ(days, (std::vector<int>{2, top}));
}

// The arguments are the daily amount, the day of the row, the days reached and the total
// recharged.
TEST(CombineRewardRowsTest, TheCatchUpNeedsTheMissingDaysLessWhatIsAlreadyOverADay) {
  struct Case {
    int gold, index, day;
    std::int64_t total;
    std::optional<std::int64_t> need;
  };
  const Case cases[] = {
      {100, 5, 4, 450, 50},         {100, 6, 4, 450, 150},         {100, 4, 4, 450, std::nullopt},
      {0, 5, 4, 450, std::nullopt}, {-5, 5, 4, 450, std::nullopt}, {100, 5, 0, 0, 500},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CombineServerReChargeCell::NeedCharge(c.gold, c.index, c.day, c.total), c.need)
        << c.gold << " " << c.index << " " << c.day << " " << c.total;
}

TEST(CombineRewardRowsTest, TheBandShownIsTheLastHoldingTheOpenDay) {
  // The third band lies inside the second, so two bands hold day 40 and the later one wins. Day 51
  // is past its end and falls back to the second. Days 30 and 31 show that both ends of a band
  // belong to it.
  CombineRewardRow row = {{1, 30, {}, 1}, {31, 9999, {}, 2}, {40, 50, {}, 3}};
  struct Case {
    int day;
    int cost;
  };
  for (Case c : {Case{1, 1}, Case{30, 1}, Case{31, 2}, Case{40, 3}, Case{51, 2}}) {
    const CombineBand* b = PickBand(row, c.day);
    ASSERT_TRUE(b) << c.day;
    EXPECT_EQ(b->cost, c.cost) << c.day;
  }
  // No band holds day 0, so callers have to be ready for a null result.
  EXPECT_EQ(PickBand(row, 0), nullptr);
}

// Adds the opened windows and merge day 3, without which the merge window could not be shown. The
// day notice also lights the dot of tab 1 before a test begins.
class CombineServerWindowTest : public CombineServerTest {
 protected:
  void SetUp() override {
    CombineServerTest::SetUp();
    test_support::OpenEveryWindow();
    Days(3);
  }
  std::string Text(const char* name) {
    auto* t = View()->GetNode<engine::Text>(name);
    return t ? t->GetString() : std::string("?");
  }
  void Open(std::optional<int> tab = std::nullopt) {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::CombineServerActivity, tab));
    h.Step(2);
  }
  // Items count from 1, like the tabs. Null comes back while the window has not built its list.
  BaseRender* Button(int i) { return View()->GetBtnList() ? View()->GetBtnList()->GetItemAt(i) : nullptr; }
  // Passes a null cell on as a null node, so that the caller's assertion reports it.
  engine::Node* Find(BaseRender* cell, const char* name) { return cell ? cell->FindDescendantByName(name) : nullptr; }
};

TEST_F(CombineServerWindowTest, OpeningWithoutATabShowsTabOneAndWithTabThreeItsPage) {
  Open();
  ASSERT_TRUE(View()->IsOpen());
  EXPECT_EQ(View()->GetShowIndex(), 1);
  // Tab numbers and page class numbers differ: tab 1 holds CombineServerPage10, tab 2
  // CombineServerPage1 and tab 3 CombineServerPage2.
  EXPECT_TRUE(dynamic_cast<CombineServerPage10*>(View()->GetPage(1)));
  EXPECT_NE(Text("page10_date"), "") << "tab 1 set up";
  ASSERT_EQ(View()->GetBtnData().size(), 10u);
  // This vector counts from 0, so entry 4 belongs to tab 5, the mystical shop.
  EXPECT_EQ(View()->GetBtnData()[4].name, "神秘商店");
  View()->Close();
  // Waiting past the release delay makes the next open build the window from nothing, straight at
  // tab 3.
  h.Advance(6);  // released

  const std::size_t charge = h.Sent<CSCombineChargeP2Req>().size();
  Open(3);
  EXPECT_EQ(View()->GetShowIndex(), 3);
  EXPECT_EQ(h.Sent<CSCombineChargeP2Req>().size(), charge + 1) << "page 2 asks once";
  EXPECT_EQ(View()->GetBtnList()->GetCurSelectIndex(), 3);
}

TEST_F(CombineServerWindowTest, AReopenWithinTheReleaseDelayBuildsNothingAndCloseResetsTabOneAndItsDot) {
  Open();
  // Opening a window that is already open just changes its tab.
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::CombineServerActivity, 4));
  h.Step(2);
  EXPECT_EQ(View()->GetSelectPageIndex(), 4);
  // The pointer is kept to compare later: the same list after the reopening means that nothing was
  // built again.
  ListView* list = View()->GetBtnList();
  View()->Close();
  // Closing forgets the selected page, and with it goes the flag behind tab 1's dot. Otherwise the
  // reopening would come back at tab 4.
  EXPECT_EQ(View()->GetSelectPageIndex(), 0);
  EXPECT_EQ(Data().first_charge_tip, 0);
  EXPECT_EQ(Dot(RemindName::CombServerFirstCharge), 0);
  // Two seconds are less than the release delay, so the window is still there in its built state.
  h.Advance(2);
  Open();
  EXPECT_EQ(View()->GetBtnList(), list) << "the list was kept";
  EXPECT_EQ(View()->GetShowIndex(), 1) << "back at tab 1";
}

TEST_F(CombineServerWindowTest, ButtonsShowDotsOnTheFirstThreeTabsAndTheSelectionColours) {
  // One fetchable gift lights tab 2 and one fetchable recharge reward lights tab 3. Tab 1 is lit
  // by the day notice in SetUp.
  Push(Login({1, 0}));
  Push(Charge(1, 100, {1, 0, 0, 0, 0, 0, 0}));
  Open();
  for (int i = 1; i <= 10; ++i) {
    engine::Node* dot = Find(Button(i), "tipsPic");
    ASSERT_TRUE(dot) << i;
    // Tab 1: a day notice; tab 2: a gift; tab 3: a recharge reward.
    EXPECT_EQ(dot->IsVisible(), i <= 3) << "button " << i;
  }
  auto colour = [&](int i) {
    auto* t = dynamic_cast<engine::Text*>(Find(Button(i), "eqName"));
    return t ? t->GetTextColor() : engine::Color3B{};
  };
  EXPECT_EQ(colour(1), (engine::Color3B{0xff, 0xe3, 0x8c}));
  EXPECT_EQ(colour(2), (engine::Color3B{0x87, 0x7a, 0x69}));
  // Any reminder change rebuilds the list: the fetched gift takes tab 2's dot away.
  Push(Login({3, 0}));
  // The button is looked up again and not kept from before, because the rebuilt list may hold
  // another cell in its place.
  EXPECT_FALSE(Find(Button(2), "tipsPic")->IsVisible());
}

TEST_F(CombineServerWindowTest, AnyReminderChangeFillsTheButtonsAnewShowingTheListTop) {
  Open();
  engine::ListView* view = View()->GetBtnList()->GetView();
  // Without an overflow the jump to the bottom would not move the list, and the checks below would
  // prove nothing.
  ASSERT_GT(view->GetInnerContainerSize().height, view->GetContentSize().height) << "ten buttons overflow the pane";
  const double top = view->GetInnerContainerPosition().y;
  struct Change {
    const char* what;
    std::function<void()> fire;
  };
  // The first change belongs to this window and arrives as a server message. The second is fired
  // directly for a foreign reminder, to show that the window does not filter by name.
  const Change changes[] = {
      {"a gift of tab 2",
       [&] {
         Push(Login({1, 0}));
       }},
      {"another feature's reminder",
       [&] {
         GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string(RemindName::AchieveAchievement), 1);
         h.Step();
       }},
  };
  for (const Change& c : changes) {
    // Scrolled away before each change, so that being back at the top can only come from the
    // refill.
    view->JumpToBottom();
    ASSERT_NE(view->GetInnerContainerPosition().y, top) << c.what;
    c.fire();
    EXPECT_DOUBLE_EQ(view->GetInnerContainerPosition().y, top) << c.what;
  }
  EXPECT_TRUE(Find(Button(2), "tipsPic")->IsVisible());
}

TEST_F(CombineServerWindowTest, TheLoginPageListsByStateAndALateFetchAsksOnce) {
  Open(2);
  // Sorted, these become row 1 with day 4, row 2 with day 3, row 3 with day 2 and row 4 with day
  // 1. The checks below go by row, not by day.
  Push(Login({3, 0, 2, 1}));
  auto* page = dynamic_cast<CombineServerPage1*>(View()->GetPage(2));
  ASSERT_TRUE(page && page->GetList());
  ASSERT_EQ(page->GetList()->GetCount(), 4);
  std::vector<int> days;
  for (int i = 1; i <= 4; ++i) days.push_back(page->GetList()->GetItemAt(i)->GetDataAs<CombineRewardListRow>()->index);
  EXPECT_EQ(days, (std::vector<int>{4, 3, 2, 1}));
  auto visible = [&](int i, const char* n) {
    engine::Node* node = Find(page->GetList()->GetItemAt(i), n);
    return node && node->IsVisible();
  };
  // Day 4 fetchable, day 3 missed, day 2 not reached, day 1 fetched.
  EXPECT_TRUE(visible(1, "btn_get"));
  EXPECT_EQ(dynamic_cast<engine::Button*>(Find(page->GetList()->GetItemAt(2), "btn_get"))->GetTitleText(), "补 领");
  EXPECT_EQ(dynamic_cast<engine::Button*>(Find(page->GetList()->GetItemAt(1), "btn_get"))->GetTitleText(), "领 取");
  EXPECT_TRUE(visible(3, "img_notFinish"));
  EXPECT_FALSE(visible(3, "btn_get"));
  EXPECT_TRUE(visible(4, "img_hasGet"));
  auto* text_day = dynamic_cast<engine::Text*>(Find(page->GetList()->GetItemAt(1), "text_day"));
  ASSERT_TRUE(text_day);
  EXPECT_EQ(text_day->GetString(), "4天");

  // The late fetch asks first; cancel sends nothing.
  auto* late = dynamic_cast<CombineServerLoginCell*>(page->GetList()->GetItemAt(2));
  ASSERT_TRUE(late);
  // The page's own questions to the server use this same message, so the fetches are counted from
  // here.
  const std::size_t before = h.Sent<CSCombineLoginP1>().size();
  ASSERT_TRUE(h.Click(Find(late, "btn_get")));
  h.Step(2);
  ASSERT_TRUE(late->GetAlert() && late->GetAlert()->IsOpen());
  EXPECT_NE(late->GetAlert()->GetLableString().find("150"), std::string::npos) << "day 3's price at open day 45";
  late->GetAlert()->OnClickCancel();
  h.Step();
  EXPECT_EQ(h.Sent<CSCombineLoginP1>().size(), before);
  // The second click asks again, since cancelling did not switch the question off. Only the
  // confirmation does that.
  ASSERT_TRUE(h.Click(Find(late, "btn_get")));
  h.Step(2);
  late->GetAlert()->OnClickOk();
  h.Step();
  auto sent = h.Sent<CSCombineLoginP1>();
  ASSERT_EQ(sent.size(), before + 1);
  // Type 2 is the fetch, and the index is the day of the gift, 3, not its row, 2.
  EXPECT_EQ(sent.back().type(), 2);
  EXPECT_EQ(sent.back().index(), 3);
  EXPECT_TRUE(CombineServerCtrl::Instance->page1RemindClose);
  // Later late fetches go without asking.
  Push(Login({2, 0, 2, 1}));
  auto* other = dynamic_cast<CombineServerLoginCell*>(page->GetList()->GetItemAt(2));
  ASSERT_TRUE(h.Click(Find(other, "btn_get")));
  h.Step();
  EXPECT_EQ(h.Sent<CSCombineLoginP1>().size(), before + 2);
  EXPECT_FALSE(other->GetAlert() && other->GetAlert()->IsOpen());
}

TEST_F(CombineServerWindowTest, TheRechargePageShowsTheCatchUpOnTheLastDayOnly) {
  // The same answer on both days, so that the merge day alone decides whether the catch-up text
  // appears.
  for (int day : {7, 6}) {
    Days(day);
    // On day 7 the unreached days below would otherwise open the pop-up over the window.
    Data().charge_pop_view_has_show = true;  // the pop-up is tested on its own
    Open(3);
    // Four days reached at 100 each and 50 over: row 1, day 5, needs 50 more and row 2, day 6,
    // needs 150.
    Push(Charge(4, 450, {2, 2, 2, 2, 0, 0, 0}));
    auto* page = dynamic_cast<CombineServerPage2*>(View()->GetPage(3));
    ASSERT_TRUE(page && page->GetList());
    auto need = [&](int i) {
      auto* t = dynamic_cast<engine::Text*>(Find(page->GetList()->GetItemAt(i), "text_need"));
      return t ? t->GetString() : std::string("?");
    };
    // Rows: days 5, 6, 7 not reached, then 1..4 fetched.
    EXPECT_EQ(page->GetList()->GetItemAt(1)->GetDataAs<CombineRewardListRow>()->index, 5);
    if (day == 7) {
      EXPECT_EQ(need(1), "再充值50钻石可领取");
      EXPECT_EQ(need(2), "再充值150钻石可领取");
    } else {
      EXPECT_EQ(need(1), "");
      EXPECT_EQ(need(2), "");
    }
    // Row 4 holds day 1, the first of the fetched days, which has nothing left to recharge for and
    // stays empty even on the last day.
    EXPECT_EQ(need(4), "") << "a fetched row";
    View()->Close();
    h.Step();
  }
}

TEST_F(CombineServerWindowTest, ARechargeRewardIsFetchedByItsDayCountAtOnce) {
  Open(3);
  // Days 2 and 3 are fetchable and day 1 is fetched, so day 2 moves up to row 1. Row and day
  // differ, and the check on the request below can tell which of them was sent.
  Push(Charge(3, 300, {2, 1, 1, 0, 0, 0, 0}));
  auto* page = dynamic_cast<CombineServerPage2*>(View()->GetPage(3));
  ASSERT_TRUE(page && page->GetList());
  BaseRender* first = page->GetList()->GetItemAt(1);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->GetDataAs<CombineRewardListRow>()->index, 2) << "fetchable rewards first, by day";
  engine::Node* get = Find(first, "btn_get");
  ASSERT_TRUE(get && get->IsVisible());
  ASSERT_TRUE(h.Click(get));
  // A single step is enough here: this fetch goes out at once, without the question that a late
  // login gift asks.
  h.Step();
  const auto sent = h.Sent<CSCombineChargeP2Get>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent.back().index(), 2);
}

TEST_F(CombineServerWindowTest, APopUpSlidesInAndItsFirstClickOpensTabThreeLaterOnesOnlyClose) {
  Pop()->Open();
  h.Step();
  engine::Node* root = Pop()->GetRootNode();
  ASSERT_TRUE(root);
  // The place across the screen is measured from the right edge, so it follows the screen's width.
  const double x = HandleRenderUnit::Instance->GetWidth() - 2 * 268 - 120;
  // The slide runs vertically: x has its final value from the first frame, while y is checked half
  // a second later, when the movement is over.
  EXPECT_DOUBLE_EQ(root->GetPosition().x, x);
  h.Advance(0.5);
  EXPECT_DOUBLE_EQ(root->GetPosition().y, 365);
  ASSERT_TRUE(Pop()->GetEquip());
  ASSERT_TRUE(h.Click(Pop()->GetNode("btn_go")));
  // The pop-up needs time to leave, so whether it is closed is asked half a second after the
  // click.
  h.Advance(0.5);
  EXPECT_FALSE(Pop()->IsOpen());
  EXPECT_TRUE(View()->IsOpen());
  EXPECT_EQ(View()->GetShowIndex(), 3);
  // Closed again so that a window opened by the second click could be noticed.
  View()->Close();
  h.Step();
  Pop()->Open();
  h.Advance(0.5);
  ASSERT_TRUE(h.Click(Pop()->GetNode("btn_go")));
  h.Advance(0.5);
  EXPECT_FALSE(Pop()->IsOpen());
  EXPECT_FALSE(View()->IsOpen()) << "only the first click of the run opens the window";
  Pop()->EquipClose();  // already closed: nothing
}

TEST_F(CombineServerWindowTest, ThePopUpsCloseButtonOnlyClosesAndItsBackgroundLeadsLikeItsButton) {
  Pop()->Open();
  h.Advance(0.5);
  // The close button comes first in this test on purpose: the background still opens the window
  // afterwards, so closing this way does not use up the one click that leads on.
  ASSERT_TRUE(h.Click(Pop()->GetNode("btn_close_window")));
  h.Advance(0.5);
  EXPECT_FALSE(Pop()->IsOpen());
  EXPECT_FALSE(View()->IsOpen());
  Pop()->Open();
  h.Advance(0.5);
  engine::Node* panel = Pop()->GetNode("layout_lianchong_tips");
  ASSERT_TRUE(panel);
  // A point of the background left of the item cell, which covers its centre.
  std::optional<engine::Vec2> at = Autopilot::ScreenCentre(panel->GetChildByName("bg"));
  ASSERT_TRUE(at);
  // At the centre the item cell would take the tap. The raw point is tapped and not the node,
  // because a click on the node would aim at that covered centre.
  at->x -= 100;
  h.TapAt(*at);
  h.Advance(0.5);
  EXPECT_FALSE(Pop()->IsOpen());
  EXPECT_TRUE(View()->IsOpen());
  EXPECT_EQ(View()->GetShowIndex(), 3);
}

}  // namespace
