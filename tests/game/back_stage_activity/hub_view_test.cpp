// The hub window: its buttons follow the open list, the selection is kept by position, the
// daily recharge's dot follows its tab rule, a configuration's own dot lasts until the next "all",
// a release lets every page go, and the boss treasure, defend city and rotate panel show their
// pages in the hub's page area.
#include <gtest/gtest.h>

#include <algorithm>

#include "back_stage_fixture.h"
#include "config/config_manager.h"
#include "game/back_stage_activity/back_stage_activity_view.h"
#include "game/back_stage_activity/back_stage_daily_charge_page.h"
#include "game/back_stage_activity/national_day_acts/nati_boss_treasure_page.h"
#include "game/back_stage_activity/national_day_acts/nati_periphery_pages.h"
#include "game/back_stage_activity/national_day_acts/nati_rotate_panel_page.h"
#include "game/common/remind_manager.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/back_stage_activity_event_type.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;

// Drives the hub window through clicks, server entries and records, then reads back its selection,
// buttons, pages and outgoing requests. A test lists and configures its acts first, opens the hub,
// and steps the harness after each change so that the window catches up before it is read. The
// hub's state is seen from two sides: the position and act it has selected, and the page it shows.
// Tests about requests discard the earlier ones before the action they measure, so what they read
// afterwards belongs to that action.
class BackStageHubTest : public BackStageTest {
 protected:
  BackStageActivityView* Hub() { return ctrl->GetView(); }
  // Without a tab the hub chooses the page itself. A failed ASSERT here leaves only this helper
  // and not the calling test, which is why several tests check IsOpen again before going on.
  void OpenHub(std::optional<int> tab = std::nullopt) {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::BackStageActivity, tab));
    h.Step(5);
  }
};

TEST_F(BackStageHubTest, OpeningWithNothingToListClosesAtTheFirstLoadAndBindsNothing) {
  // The unlock check refuses the empty hub; the window opened directly closes itself.
  EXPECT_FALSE(ViewManager::Instance->Open(ViewName::BackStageActivity));
  // The handler count is taken before the direct open, so later counts show whether the closed
  // window left a binding behind.
  const std::size_t before = EventBus::Current()->HandlerCount(BackStageActivityEventType::ADD_OPEN_ACT.name);
  // This goes straight to the window and so passes by the check that has just refused the opening
  // through the view manager.
  Hub()->Open(ID::DAILY_RECHARGE);
  h.Step(5);
  EXPECT_FALSE(Hub()->IsOpen());
  EXPECT_EQ(EventBus::Current()->HandlerCount(BackStageActivityEventType::ADD_OPEN_ACT.name), before);
  // An act arriving now would be worth listing, yet the window must neither reopen nor bind, since
  // it closed before this.
  OpenActs({{ID::WISH_WELL, 1}});
  Config(ID::WISH_WELL, 1, "{act_name = 'w'}");
  EXPECT_EQ(EventBus::Current()->HandlerCount(BackStageActivityEventType::ADD_OPEN_ACT.name), before);
  EXPECT_FALSE(Hub()->IsOpen());
  // The daily page was never set up on the closed window.
  auto* daily = dynamic_cast<BackStageDailyChargePage*>(Hub()->GetPage(ID::DAILY_RECHARGE));
  ASSERT_TRUE(daily);
  EXPECT_FALSE(daily->HasWindow());
}

TEST_F(BackStageHubTest, TheSelectionIsKeptByPositionAcrossClosesAndArrivals) {
  // The three acts stand at positions 1 to 3 in the order wish well, login, wheel, so opening on
  // the wheel selects position 3. The click then moves the selection to position 2, which the rest
  // of the test keeps watching.
  OpenActs({{ID::WISH_WELL, 1}, {ID::ADDUP_LOGIN, 1}, {ID::YB_WHEEL, 1}});
  for (int id : {ID::WISH_WELL, ID::ADDUP_LOGIN, ID::YB_WHEEL}) Config(id, 1, "{act_name = 'n'}");
  OpenHub(ID::YB_WHEEL);
  ASSERT_TRUE(Hub()->IsOpen());
  EXPECT_EQ(Hub()->GetShowIndex(), ID::YB_WHEEL);
  EXPECT_EQ(Hub()->GetSelecIndex(), 3);
  ASSERT_TRUE(h.Click(Hub()->GetButton(ID::ADDUP_LOGIN)));
  h.Step(3);
  EXPECT_EQ(Hub()->GetShowIndex(), ID::ADDUP_LOGIN);
  // The button now at the closed act's place is selected.
  Entry(OT::DEL_ACT, ID::ADDUP_LOGIN, 1);
  h.Step(3);
  EXPECT_EQ(Hub()->GetShowIndex(), ID::YB_WHEEL);
  // An act sorted in before it moves the selection to whatever stands at position 2.
  Entry(OT::ADD_ACT, ID::TIME_LIMIT_GOODS, 1);
  Config(ID::TIME_LIMIT_GOODS, 1, "{act_name = 't'}");
  h.Step(3);
  EXPECT_EQ(Hub()->GetShowIndex(), ID::WISH_WELL);
  EXPECT_FALSE(Hub()->GetButton(ID::ADDUP_LOGIN));
  // Removing the last three acts empties the list, and an open hub with nothing to list closes
  // itself.
  Entry(OT::DEL_ACT, ID::WISH_WELL, 1);
  Entry(OT::DEL_ACT, ID::YB_WHEEL, 1);
  Entry(OT::DEL_ACT, ID::TIME_LIMIT_GOODS, 1);
  h.Step(3);
  EXPECT_FALSE(Hub()->IsOpen());
}

TEST_F(BackStageHubTest, TheDailyRechargeDotAfterATabTouch) {
  OpenDailyRecharge();
  OpenActs({{ID::DAILY_RECHARGE, 3}, {ID::WISH_WELL, 1}});
  Config(ID::DAILY_RECHARGE, 3, kDailyCfg);
  Config(ID::WISH_WELL, 1, "{act_name = 'w'}");
  Data(DailyData(1, 0));  // CNNOT: the first check lights it
  OpenHub(ID::WISH_WELL);
  BackStageActBtnRender* daily = Hub()->GetButton(ID::DAILY_RECHARGE);
  ASSERT_TRUE(daily);
  EXPECT_TRUE(daily->IsRemindVisible());
  // The touch alone puts the dot out: no record arrives between this click and the next check.
  ASSERT_TRUE(h.Click(daily));
  h.Step(3);
  // The button is asked for again after the click instead of reusing the pointer taken before it,
  // so a rebuilt button list does not matter here.
  EXPECT_FALSE(Hub()->GetButton(ID::DAILY_RECHARGE)->IsRemindVisible());
  // A claimable tier keeps its dot through a touch.
  Data(DailyData(1, 1));
  h.Step(2);
  // The daily tab is already selected, so the test leaves it first; the click that follows is then
  // a real change of tab.
  ASSERT_TRUE(h.Click(Hub()->GetButton(ID::WISH_WELL)));
  h.Step(3);
  ASSERT_TRUE(h.Click(Hub()->GetButton(ID::DAILY_RECHARGE)));
  h.Step(3);
  EXPECT_TRUE(Hub()->GetButton(ID::DAILY_RECHARGE)->IsRemindVisible());
}

TEST_F(BackStageHubTest, AConfigurationsOwnDotGoesAtTheNextAll) {
  OpenActs({{ID::WISH_WELL, 1}, {ID::LUCKY_BUY, 1}});
  // Both marks come from the configuration and not from any record: red_point lights the dot and
  // show_effec puts the effect on the button.
  Config(ID::WISH_WELL, 1, "{act_name = 'w', config = {red_point = 1, show_effec = true}}");
  Config(ID::LUCKY_BUY, 1, "{act_name = 'l'}");
  OpenHub(ID::LUCKY_BUY);
  BackStageActBtnRender* wish = Hub()->GetButton(ID::WISH_WELL);
  ASSERT_TRUE(wish);
  EXPECT_TRUE(wish->GetEffect());
  // The flush names the act being shown, yet the dot that goes out is the wish well's, and its
  // button was never touched.
  Hub()->Flush(ID::LUCKY_BUY);
  h.Step(3);
  EXPECT_FALSE(Hub()->GetButton(ID::WISH_WELL)->IsRemindVisible());
}

TEST_F(BackStageHubTest, TheDailyPageClaimsItsTierAndAReleaseLetsEveryPageGo) {
  OpenDailyRecharge();
  Data(DailyData(1, 1));
  OpenHub();
  ASSERT_TRUE(Hub()->IsOpen());
  EXPECT_EQ(Hub()->GetShowIndex(), ID::DAILY_RECHARGE);
  // The page list covers every act the hub can host and not just the open one. Adding or removing
  // a hub page changes this number.
  EXPECT_EQ(Hub()->GetPageList().size(), 55u);
  auto* daily = dynamic_cast<BackStageDailyChargePage*>(Hub()->GetPage(ID::DAILY_RECHARGE));
  ASSERT_TRUE(daily && daily->GetTargetBar());
  EXPECT_EQ(daily->GetTargetBar()->GetNumber(), 60);
  // Drops the requests sent while the hub was opening, so the ones read after the click belong to
  // the claim.
  Requests();
  ASSERT_TRUE(h.Click("btn_charge_every_day"));
  std::vector<CSBackStageActivityReq> sent = Requests();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back().handle_type(), OT::ACT_HANDLE);
  // The claim has to name the first tier and carry the cmd id the daily act was opened with.
  EXPECT_EQ(sent.back().award_index(), 1);
  EXPECT_EQ(sent.back().cmd_id(), 3);
  // Saved before the close, because the selected act must outlive the release while the pages lose
  // their views.
  const int selected_act = Hub()->GetSelecActId();
  Hub()->Close();
  // Time has to pass after the close before the release happens; steps alone are not relied on
  // here.
  h.Advance(6);
  h.Step(2);
  EXPECT_EQ(Hub()->GetSelecIndex(), 1);
  EXPECT_EQ(Hub()->GetSelecActId(), selected_act);
  for (const auto& [tab, page] : Hub()->GetPageList()) {
    // Only hosted pages own a view that can be let go, so the cast passes over the other pages in
    // the list.
    if (auto* hosted = dynamic_cast<HostedTabPage*>(page.get())) {
      EXPECT_FALSE(hosted->GetView()) << tab;
    }
  }
}

TEST_F(BackStageHubTest, TheBossTreasureDefendCityAndRotatePanelButtonsShowTheirPages) {
  OpenActs({{ID::BOSS_TREASURE, 3}, {ID::ROTATE_PANEL_AWARD, 3}, {ID::DEFEND_CITY, 3}});
  Config(ID::BOSS_TREASURE, 3,
         "{act_name = '宝藏', act_desc = '宝藏说明', end_time = 4102444800, config = {drawNum = 4, ItemList = {"
         "{id = 1001, count = 1, discpriceType = 3, buyNumLimit = 2, consume = {{id = 0, count = 500}}}}}}");
  // Ten prizes with counts 1 to 10 fill the wheel; the test later asks for cells 1 and 10, the two
  // ends of that range.
  std::string prizes;
  for (int i = 1; i <= 10; ++i) prizes += "{type = 0, id = 1001, count = " + std::to_string(i) + "},";
  Config(ID::ROTATE_PANEL_AWARD, 3,
         "{act_name = '转盘', end_time = 4102444800, config = {firstRefreshCost = 10, refreshCostAdd = 10,"
         " addMoneyCount = 3, everyCountNeedGold = 100, ItemList = {" +
             prizes + "}}}");
  // The second boss has no mob_time_list. It must still get its row, so two are expected.
  Config(ID::DEFEND_CITY, 3,
         "{act_name = '守城', act_desc = '守城说明', end_time = 4102444800, config = {BossList = {"
         "{mob_time_list = {32400}, boss = {{monsterId = 1003}}}, {boss = {{monsterId = 1003}}}}}}");
  // The record carries one item, whose index 1 points at the single entry configured above, and
  // the grid is expected to hold exactly one.
  BsActData boss;
  boss.set_act_id(ID::BOSS_TREASURE);
  boss.set_cmd_id(3);
  boss.mutable_boss_treasure()->set_refr_cd(600);
  boss.mutable_boss_treasure()->add_items_info()->set_index(1);
  Data(boss);
  OpenHub();
  ASSERT_TRUE(Hub()->IsOpen());
  // The open list is sorted by act id: the boss treasure comes first.
  EXPECT_EQ(Hub()->GetShowIndex(), ID::BOSS_TREASURE);
  auto* shop = dynamic_cast<NatiBackStageBossTreasurePage*>(Hub()->GetPage(ID::BOSS_TREASURE));
  ASSERT_TRUE(shop && shop->GetGrid());
  EXPECT_EQ(shop->GetGrid()->GetDataList().size(), 1u);
  // Selecting the page is not enough: its layout must also exist among the hub's own nodes and be
  // visible.
  ASSERT_TRUE(Hub()->GetNode("layout_boss_treasure"));
  EXPECT_TRUE(Hub()->GetNode("layout_boss_treasure")->IsVisible());

  ASSERT_TRUE(h.Click(Hub()->GetButton(ID::DEFEND_CITY)));
  h.Step(3);
  EXPECT_EQ(Hub()->GetShowIndex(), ID::DEFEND_CITY);
  auto* city = dynamic_cast<NatiBackStageDefendCityPage*>(Hub()->GetPage(ID::DEFEND_CITY));
  ASSERT_TRUE(city && city->GetList());
  EXPECT_EQ(city->GetList()->GetCount(), 2);

  ASSERT_TRUE(h.Click(Hub()->GetButton(ID::ROTATE_PANEL_AWARD)));
  h.Step(3);
  EXPECT_EQ(Hub()->GetShowIndex(), ID::ROTATE_PANEL_AWARD);
  auto* wheel = dynamic_cast<NatiBackStageRotatePanelAwardPage*>(Hub()->GetPage(ID::ROTATE_PANEL_AWARD));
  ASSERT_TRUE(wheel && wheel->GetCell(1) && wheel->GetCell(10));
  // Opening the hub and switching tabs may have sent requests, so they are discarded before the
  // spin.
  Requests();
  ASSERT_TRUE(h.Click("btn_rotate"));
  std::vector<CSBackStageActivityReq> sent = Requests();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back().act_id(), ID::ROTATE_PANEL_AWARD);
  EXPECT_EQ(sent.back().handle_type(), OT::ACT_HANDLE);
  EXPECT_EQ(sent.back().oper_type(), 1);
  EXPECT_EQ(sent.back().cmd_id(), 3);
}

TEST_F(BackStageHubTest, ARaceEventFiresOnlyWhileTheHubShowsThatRace) {
  OpenActs({{ID::WISH_WELL, 1}, {ID::EXP_SPORTS, 1}});
  Config(ID::WISH_WELL, 1, "{act_name = 'w'}");
  Config(ID::EXP_SPORTS, 1, "{act_name = 'e'}");
  OpenHub(ID::WISH_WELL);
  int fired = 0;
  ScopedBinding b(GlobalEventSystem::Bind(BackStageActivityEventType::SPORTS_TYPE_DATA_CHANGE, [&] { ++fired; }));
  // The same record, holding nothing but the act id, is sent twice. It stays silent while the wish
  // well is shown and fires once after the race tab is selected, so the shown tab is the only
  // difference.
  BsActData d;
  d.set_act_id(ID::EXP_SPORTS);
  Data(d);
  EXPECT_EQ(fired, 0);
  ASSERT_TRUE(h.Click(Hub()->GetButton(ID::EXP_SPORTS)));
  h.Step(3);
  Data(d);
  EXPECT_EQ(fired, 1);
}

TEST_F(BackStageHubTest, ARaceTabAsksForItsDataBeforeItsConfigurationWhileOtherPagesWait) {
  // Neither act gets a configuration in this test, and that is its point: the race tab sends its
  // request anyway, while the wish well sends none.
  OpenActs({{ID::EXP_SPORTS, 2}, {ID::WISH_WELL, 1}});
  Requests();
  OpenHub(ID::EXP_SPORTS);
  ASSERT_EQ(Hub()->GetShowIndex(), ID::EXP_SPORTS);
  // Comparing the whole list also rules out a repeated request or one for another act.
  EXPECT_EQ(ActsOf(OT::ACT_DATA), std::vector<int>{ID::EXP_SPORTS});
  ASSERT_TRUE(h.Click(Hub()->GetButton(ID::WISH_WELL)));
  h.Step(3);
  ASSERT_EQ(Hub()->GetShowIndex(), ID::WISH_WELL);
  EXPECT_TRUE(ActsOf(OT::ACT_DATA).empty());
}

TEST_F(BackStageHubTest, ARankingButtonAsksForItsDataOncePerTouch) {
  OpenActs({{ID::WISH_WELL, 1}, {ID::RECHARGE_RANK, 6}});
  Config(ID::WISH_WELL, 1, "{act_name = 'w'}");
  Config(ID::RECHARGE_RANK, 6, "{act_name = 'r'}");
  OpenHub(ID::WISH_WELL);
  // Requests from the opening are dropped, so the single entry expected below can only come from
  // the touch.
  Requests();
  ASSERT_TRUE(h.Click(Hub()->GetButton(ID::RECHARGE_RANK)));
  h.Step(3);
  EXPECT_EQ(ActsOf(OT::ACT_DATA), std::vector<int>{ID::RECHARGE_RANK});
}

TEST_F(BackStageHubTest, TheBodyLayoutEntriesHoldTheFirstPagesTheRacesAndTheRankings) {
  struct Case {
    int tab;
    // Counted from 1, as the hub's configuration entries are. Two acts of one family share an
    // entry: both races name 6 and both rankings name 7.
    int entry;
    std::string_view root;
  };
  const std::vector<Case> cases{
      {ID::DAILY_RECHARGE, 2, "layout_charge_everyday"}, {ID::TIME_LIMIT_GOODS, 3, "layout_discount"},
      {ID::ACCUMULATE_RECHARGE, 4, "layout_recharge"},   {ID::ACCUMULATE_SPEND, 5, "layout_consume"},
      {ID::EXP_SPORTS, 6, "layout_exp_sports"},          {ID::DAILY_SWING_SPORTS, 6, "layout_exp_sports"},
      {ID::RECHARGE_RANK, 7, "layout_sports_rank"},      {ID::SOUL_STONE_SPORTS_RANK_2, 7, "layout_sports_rank"}};
  const TablePtr table = ConfigManager::Instance->GetUiConfig("backstage_activity_ui_cfg");
  ASSERT_TRUE(table && table->is_array());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    // Collects each entry after the first that lists the tab. Comparing with a one-element list
    // catches a tab that no entry lists as well as one listed twice, which would load two bodies
    // for it.
    std::vector<int> entries;
    for (const XuiConfigEntry& e : Hub()->config_tab)
      if (e.table == "backstage_activity_ui_cfg" && e.index > 1 &&
          std::find(e.tabs.begin(), e.tabs.end(), c.tab) != e.tabs.end())
        entries.push_back(e.index);
    EXPECT_EQ(entries, std::vector<int>{c.entry});
    // The entry counts from 1 and the table from 0, so entry 2 is read at element 1. The size is
    // asserted first because indexing a constant JSON array past its end is undefined.
    ASSERT_GT(table->size(), static_cast<std::size_t>(c.entry - 1));
    EXPECT_EQ((*table)[static_cast<std::size_t>(c.entry - 1)]["node"].value("name", ""), c.root);
  }
}

TEST_F(BackStageHubTest, ReopeningShowsTheFirstActNotTheLastSelected) {
  OpenActs({{ID::WISH_WELL, 1}, {ID::LUCKY_BUY, 1}});
  Config(ID::WISH_WELL, 1, "{act_name = 'w'}");
  Config(ID::LUCKY_BUY, 1, "{act_name = 'l'}");
  OpenHub();
  EXPECT_EQ(Hub()->GetShowIndex(), ID::WISH_WELL);
  // Moves the selection off the first act; without this the reopening would show the wish well in
  // any case.
  ASSERT_TRUE(h.Click(Hub()->GetButton(ID::LUCKY_BUY)));
  h.Step(3);
  EXPECT_EQ(Hub()->GetShowIndex(), ID::LUCKY_BUY);
  Hub()->Close();
  h.Step(2);
  // No tab is passed, so the hub has to choose for itself, and it must not fall back on the act
  // selected before the close.
  OpenHub();
  EXPECT_EQ(Hub()->GetShowIndex(), ID::WISH_WELL);
}

}  // namespace
