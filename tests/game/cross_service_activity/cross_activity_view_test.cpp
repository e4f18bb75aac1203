// The hub window on the shipped schedule at Monday 12:30 UTC (the beast battle runs): the sorted
// today list with its filler, the cards, the tab pulse, the land-war page and its rewards.
#include "game/cross_service_activity/cross_activity/cross_activity_view.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <vector>

#include "engine/list_view.h"
#include "engine/text.h"
#include "game/common/base_cell.h"
#include "game/common/colours.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/cross_service_activity/cross_activity/cell/cross_activity_cell.h"
#include "game/cross_service_activity/cross_activity/cross_activity_pages.h"
#include "game/cross_service_activity/cross_activity/cross_sports_page.h"
#include "game/cross_service_activity/cross_activity/cross_state_ids.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "scene.pb.h"
#include "support/in_game_test.h"
#include "support/rich_plain.h"
#include "support/scoped_named_table.h"
#include "support/zone_scope.h"

namespace {

// 1,799,020,800 is 20,822 whole days of 86,400 seconds, so it falls on midnight in UTC. Day 0 was
// a Thursday and 20,822 leaves 4 over when divided by 7, which gives Monday.
constexpr std::int64_t kMondayMidnight = 1'799'020'800;

// Fixes the three inputs the hub's state hangs on in these tests: the time zone, the server's open
// day and the server clock. A test that needs another hour calls Clock again before it opens or
// revisits a tab.
class CrossHubTest : public InGameTest {
 protected:
  // The zone is set before the base fixture starts, so whatever reads local time during start-up
  // already sees UTC. The open day and the clock come after it, since they need the running game's
  // singleton and harness.
  void SetUp() override {
    zone_.emplace("UTC");
    InGameTest::SetUp();
    // Day 6 is past the land war's opening day 3, so its page shows the bare hours without the
    // open-day prefix.
    OtherData::Instance->open_server_day = 6;
    Clock(12 * 3600 + 30 * 60);
  }
  // Runs in the reverse order of SetUp: the game is torn down while UTC still holds, and then the
  // zone is given back.
  void TearDown() override {
    InGameTest::TearDown();
    zone_.reset();
  }
  // Takes seconds after Monday midnight and sends them as a server time message, so the clock
  // moves the way it does in play. The step lets the message be handled before the caller goes on;
  // 12:30 is 45,000.
  void Clock(int seconds) {
    SCServerTime t;
    t.set_server_time(kMondayMidnight + seconds);
    h.Push(t);
    h.Step();
  }
  // Goes through the view manager with the wanted tab, then steps three frames before handing out
  // the window. The result can be null, so each test asserts it before use.
  CrossActivityView* Open(int tab) {
    ViewManager::Instance->Open(ViewName::CrossActivityView, tab);
    h.Step(3);
    return h.Window<CrossActivityView>(ViewName::CrossActivityView);
  }
  // Optional, so that the scope can begin in SetUp and end in TearDown after the base has
  // finished, not whenever the fixture object happens to be destroyed.
  std::optional<test_support::ZoneScope> zone_;
};

TEST_F(CrossHubTest, TheTodayListSortsWithTheFillerLastAndTheFillerKeepsTheSelection) {
  CrossActivityView* v = Open(TabIndex::cross_activity_2);
  ASSERT_NE(v, nullptr);
  auto* page = dynamic_cast<CrossActivityPage*>(v->GetPage(TabIndex::cross_activity_2));
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->GetList(), nullptr);
  std::vector<int> ids;
  // any_cast by value throws std::bad_any_cast if a row holds another type, so a change of the
  // list's row type fails here at once.
  for (const std::any& row : page->GetList()->GetDataList()) ids.push_back(std::any_cast<CrossTodayEntry>(row).id);
  // Running 201 (10 210), then 202, the endless train and the gem mine before their windows
  // (5 220, 5 210, 5 200), the filler.
  EXPECT_EQ(ids, (std::vector<int>{201, 202, 203, 204, 99}));
  // Rows count from 1, and opening the page selects the first without a click. That row is 201,
  // whose two awards fill cells 1 and 2 and leave cell 3 hidden.
  EXPECT_EQ(page->GetSelectIndex(), 1);
  ASSERT_NE(page->GetRewardCell(1), nullptr);
  EXPECT_TRUE(page->GetRewardCell(2)->IsVisible());
  EXPECT_FALSE(page->GetRewardCell(3)->IsVisible()) << "two awards";
  page->GetList()->SelectIndex(3);
  EXPECT_EQ(page->GetSelectIndex(), 3);
  // Row 5 is the filler, id 99. Both the page's index and the list's own index must still read 3
  // afterwards; if they parted, the highlighted row and the details beside it would belong to
  // different activities.
  page->GetList()->SelectIndex(5);
  EXPECT_EQ(page->GetSelectIndex(), 3) << "the filler cannot be selected";
  EXPECT_EQ(page->GetList()->GetCurSelectIndex(), 3);
}

// The boss realm goes first because the beast battle is already selected on opening. Going from
// one award (202) to two (201) also checks that a cell hidden for the first entry comes back for
// the second.
TEST_F(CrossHubTest, TheSelectedEntryShowsItsOwnTimeTextAndRewards) {
  CrossActivityView* v = Open(TabIndex::cross_activity_2);
  ASSERT_NE(v, nullptr);
  auto* page = dynamic_cast<CrossActivityPage*>(v->GetPage(TabIndex::cross_activity_2));
  ASSERT_TRUE(page && page->GetList() && page->GetMessage());
  auto* pane = v->GetNode<engine::ScrollView>("messageTextPane");
  ASSERT_NE(pane, nullptr);
  struct Case {
    int act;
    const char* id;
    std::vector<int> items;
  };
  // The boss realm (202), then the beast battle (201), found where the day's order puts them.
  auto position = [&](int act) {
    const auto& rows = page->GetList()->GetDataList();
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (std::any_cast<CrossTodayEntry>(rows[i]).id == act) return static_cast<int>(i) + 1;
    return 0;
  };
  for (const Case& c : {Case{202, "202", {1002}}, Case{201, "201", {3250, 1003}}}) {
    ASSERT_GT(position(c.act), 0) << c.id;
    page->GetList()->SelectIndex(position(c.act));
    h.Step();
    // The "?" fallback makes a language entry that cannot be found fail the comparison; an empty
    // fallback would match an empty message.
    EXPECT_EQ(test_support::RichPlain(page->GetMessage()),
              Language::GetByKey("CrossActivity", "ActivityTime", c.id).value_or("?"))
        << c.id;
    for (const auto& seg : page->GetMessage()->GetElements()) {
      EXPECT_EQ(seg.color, (engine::Color3B{COLOR3B::OLIVE.r, COLOR3B::OLIVE.g, COLOR3B::OLIVE.b})) << c.id;
      EXPECT_EQ(seg.font_size, 20) << c.id;
    }
    // The scrolled content is as high as the text but at least 150. A text 90 high gives 150, one
    // 240 high gives 240.
    EXPECT_EQ(pane->GetInnerContainerSize().height, std::max(150.0, page->GetMessage()->GetLaidOutSize().height));
    for (int k = 1; k <= 4; ++k) {
      BaseCell* cell = page->GetRewardCell(k);
      ASSERT_NE(cell, nullptr);
      // Cells count from 1 and the expected items from 0, so cell k is compared with items[k - 1].
      // Cells past the last award must be hidden, whatever the previous entry showed in them.
      const bool shown = k <= static_cast<int>(c.items.size());
      EXPECT_EQ(cell->IsVisible(), shown) << c.id << " cell " << k;
      if (shown) {
        ASSERT_NE(cell->GetItem(), nullptr);
        EXPECT_EQ(cell->GetItem()->item_id, c.items[static_cast<std::size_t>(k - 1)]) << c.id << " cell " << k;
      }
    }
  }
}

// CardOf works the look out from an id and a state alone, so no window is opened here. State 10 is
// the plain running card, while 5, 1 and 0 each put their own picture on it.
TEST_F(CrossHubTest, CardsShowTheirState) {
  using Card = CrossActivityCell::Card;
  auto card = [](int id, int state) { return CrossActivityCell::CardOf(id, state); };
  EXPECT_FALSE(card(201, 10).grey);
  EXPECT_FALSE(card(201, 10).picture);
  EXPECT_EQ(card(201, 5).picture, "act_not_start");
  EXPECT_EQ(card(201, 1).picture, "act_end");
  EXPECT_EQ(card(201, 0).picture, "act_not_open");
  // State 6 has no picture of its own, so the grey alone tells the player that the activity is not
  // running.
  const Card between = card(201, 6);
  EXPECT_TRUE(between.grey);
  EXPECT_FALSE(between.picture);
  // The id outweighs the state: the same 10 that leaves 201 in full colour still gives a grey card
  // for 99.
  EXPECT_TRUE(card(99, 10).grey) << "the filler";
  EXPECT_FALSE(card(99, 10).picture);
}

// Opens on the land-war tab so that the today tab has not been shown yet; opening on the today tab
// itself would count as looking at it.
TEST_F(CrossHubTest, TheTodayTabPulsesUntilItIsShown) {
  CrossActivityView* v = Open(TabIndex::cross_activity_3);
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(v->IsPulsing(TabIndex::cross_activity_2)) << "the beast battle runs, not looked at";
  // Flushing another tab must not count as a look. The pulse ends when the today tab itself is
  // shown, which the change of tab below does.
  v->Flush(TabIndex::cross_activity_3);
  h.Step(2);
  EXPECT_TRUE(v->IsPulsing(TabIndex::cross_activity_2)) << "it keeps pulsing across flushes";
  v->ChangeToIndex(TabIndex::cross_activity_2);
  h.Step(3);
  EXPECT_FALSE(v->IsPulsing(TabIndex::cross_activity_2));
}

// Having looked at one activity must not silence the next. The beast battle is seen first, then
// the clock moves on to another running activity, and the pulse has to play although the same tab
// was already visited.
TEST_F(CrossHubTest, ALaterRunningActivityPlaysThePulseAgain) {
  CrossActivityView* v = Open(TabIndex::cross_activity_3);
  ASSERT_NE(v, nullptr);
  v->ChangeToIndex(TabIndex::cross_activity_2);
  h.Step(3);
  ASSERT_FALSE(v->IsPulsing(TabIndex::cross_activity_2)) << "the beast battle was looked at";
  Clock(17 * 3600 + 30 * 60);  // the beast battle is over, the endless trial runs
  // Leaving for another tab and coming back shows the today tab afresh after the clock has moved.
  // The pulse is then expected to be on even while that tab is the one in view.
  v->ChangeToIndex(TabIndex::cross_activity_3);
  h.Step(3);
  v->ChangeToIndex(TabIndex::cross_activity_2);
  h.Step(3);
  EXPECT_TRUE(v->IsPulsing(TabIndex::cross_activity_2)) << "a new running activity, the stopped effect plays again";
}

// The circle is met from the start, so the level alone decides the colour: 79 is one short and
// gives red, 80 meets the need exactly and gives green.
TEST_F(CrossHubTest, TheTabsStandInTheTopPaneAndTheLandWarNeedShowsWhetherItIsMet) {
  // The shipped need is circle 1, level 80.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 1);
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 79);
  CrossActivityView* v = Open(TabIndex::cross_activity_3);
  ASSERT_NE(v, nullptr);
  // Both pointers are checked because the next line goes through them to reach the bar's parent.
  ASSERT_TRUE(v->GetTabbar().GetBar() && v->GetTabbar().GetBar()->GetView());
  EXPECT_EQ(v->GetTabbar().GetBar()->GetView()->GetParent(), v->GetNode("topBtnPane"));
  auto* need = v->GetNode<engine::Text>("zhdllvText");
  ASSERT_NE(need, nullptr);
  EXPECT_EQ(need->GetTextColor(), (engine::Color3B{0xff, 0x00, 0x00}));
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 80);
  // The line is read again after an explicit flush, so this test says nothing about the colour
  // changing by itself.
  v->Flush(TabIndex::cross_activity_3);
  h.Step(2);
  EXPECT_EQ(need->GetTextColor(), (engine::Color3B{0x00, 0xff, 0x00}));
}

TEST_F(CrossHubTest, TheLandWarLineIsGreenInsideItsMinutes) {
  // The window as start hour, start minute, end hour, end minute: 20:00 to 21:30.
  const std::array<int, 4> w{20, 0, 21, 30};
  struct Case {
    int day, h, m;
    const char* colour;
  };
  // Each row is the current open day, hour, minute and expected colour. The start minute counts
  // and the end minute does not: 20:00 and 21:29 are green, 19:59 and 21:30 red. On day 2 the hour
  // 20:30 is still red, as the land war opens on day 3.
  const Case cases[] = {
      {3, 19, 59, "ff0000"}, {3, 20, 0, "00ff00"}, {3, 21, 29, "00ff00"}, {3, 21, 30, "ff0000"}, {2, 20, 30, "ff0000"}};
  for (const Case& c : cases)
    EXPECT_EQ(CrossZongHengDaLuPage::TimeLine(c.day, 3, w, c.h, c.m).colour, c.colour) << c.h << ":" << c.m;
  // Start and end share the hour 20, so comparing hours alone would call 20:45 inside; the minutes
  // have to decide.
  EXPECT_EQ(CrossZongHengDaLuPage::TimeLine(3, 3, {20, 0, 20, 30}, 20, 45).colour, "ff0000");
  // Minutes are padded to two digits (20:05, not 20:5). On the opening day itself the text is just
  // the hours; one day earlier, in the next check, it names the day first.
  EXPECT_EQ(CrossZongHengDaLuPage::TimeLine(3, 3, {20, 5, 21, 30}, 12, 0).text, "开启时间：20:05-21:30");
  EXPECT_EQ(CrossZongHengDaLuPage::TimeLine(2, 3, w, 12, 0).text, "开服第3天 开启时间：20:00-21:30");
}

TEST_F(CrossHubTest, TheRewardPaneKeepsOneCellPerAwardId) {
  // The four awards collapse to three because 3250 is kept once. The pane below must agree: cell 3
  // is visible and cell 4 is not.
  EXPECT_EQ(CrossZongHengDaLuPage::RewardList().size(), 3u) << "3250 twice, 1003, 1006";
  CrossActivityView* v = Open(TabIndex::cross_activity_3);
  ASSERT_NE(v, nullptr);
  auto* page = dynamic_cast<CrossZongHengDaLuPage*>(v->GetPage(TabIndex::cross_activity_3));
  ASSERT_NE(page, nullptr);
  auto* text = v->GetNode<engine::Text>("zhdlTimeText");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetString(), "开启时间：20:00-21:30");
  EXPECT_FALSE(v->GetNode("zhdlShowRewardPane")->IsVisible());
  ASSERT_TRUE(h.Click(v->GetNode("showRewardBtn")));
  EXPECT_TRUE(v->GetNode("zhdlShowRewardPane")->IsVisible());
  EXPECT_TRUE(page->GetRewardCell(3)->IsVisible());
  EXPECT_FALSE(page->GetRewardCell(4)->IsVisible());
  // With the pane closed this button leads to the today tab. While the pane is open the click must
  // only hide it, so the tab index is checked as well: a click that got through would have moved
  // it.
  ASSERT_TRUE(h.Click(v->GetNode("btn_more")));
  EXPECT_FALSE(v->GetNode("zhdlShowRewardPane")->IsVisible()) << "a click outside hides it";
  EXPECT_EQ(v->GetShowIndex(), TabIndex::cross_activity_3) << "the layer took the click";
}

// Rows are walked in order and the first award with a given id wins. Here {0, 7} and {2, 1} come
// from the first row, the row without awards adds nothing, and the third row adds just {0, 8},
// since ids 7 and 1 are already taken.
TEST_F(CrossHubTest, TheRewardPaneDropsARepeatedIdWhateverItsType) {
  // Holds the replaced table for this test's scope, so the made-up rows do not reach the tests
  // that count on the shipped ones.
  ScopedNamedTable table("CrossZongHengDaLuActivityGuideCfg");
  table.Set(std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"([
    {"showAwards": [{"type": 0, "id": 7, "count": 1}, {"type": 2, "id": 1, "count": 100}]},
    {},
    {"showAwards": [{"type": 3, "id": 7, "count": 5}, {"type": 0, "id": 8, "count": 1}, {"type": 2, "id": 1, "count": 50}]}
  ])")));
  std::vector<std::pair<int, int>> got;
  for (const AwardRecord& a : CrossZongHengDaLuPage::RewardList()) got.emplace_back(a.type, *a.id);
  EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{0, 7}, {2, 1}, {0, 8}}))
      << "the second id 7 goes though its type differs";
}

TEST_F(CrossHubTest, TheSportsCardsGlowInsideTheirWindowAndTheRulesScrollInTheirPane) {
  // The clock is moved before the window opens, so the cards are built at 15:10 and show their
  // glow without a later refresh.
  Clock(15 * 3600 + 10 * 60);  // the battle royale's window of the shipped schedule
  CrossActivityView* v = Open(TabIndex::cross_activity_1);
  ASSERT_NE(v, nullptr);
  auto* page = dynamic_cast<CrossSportsPage*>(v->GetPage(TabIndex::cross_activity_1));
  ASSERT_TRUE(page && page->GetCards());
  // Cards count from 1, and the cast gives null for a cell of another class, which the assertion
  // catches before the glow is read.
  auto card = [&](int i) { return dynamic_cast<CrossSportsCell*>(page->GetCards()->GetItemAt(i)); };
  ASSERT_TRUE(card(1) && card(4) && card(5));
  EXPECT_TRUE(card(1)->HasGoEffect()) << "the battle royale runs";
  EXPECT_FALSE(card(4)->HasGoEffect()) << "the violent challenge opens at 22:00";
  EXPECT_FALSE(card(5)->HasGoEffect()) << "the cross tower opens at 16:00";

  auto* pane = v->GetNode<engine::ScrollView>("textMessagePane");
  ASSERT_TRUE(pane);
  auto* rules = dynamic_cast<engine::RichText*>(pane->GetInnerContainer()->GetChildByName("cross_sports_rules"));
  ASSERT_TRUE(rules) << "the rules are the pane's scrolled content";
  const double inner = pane->GetInnerContainerSize().height;
  // The content never gets lower than 107. The y axis points up, so a text placed at y equal to
  // the content's height hangs from its top edge.
  EXPECT_EQ(inner, std::max(107.0, rules->GetLaidOutSize().height));
  EXPECT_EQ(rules->GetPosition().y, inner);
  // The content sits at pane height minus content height when its top is in view. For example, a
  // pane 107 high over content 300 high puts it at -193; at 0 the bottom would show.
  EXPECT_EQ(pane->GetInnerContainerPosition().y, pane->GetContentSize().height - inner) << "scrolled to the top";
}

TEST_F(CrossHubTest, TheSportsTierLineFollowsTheScoreWhileThePageIsOpen) {
  RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_STEP_SCORE, 1200);
  CrossActivityView* v = Open(TabIndex::cross_activity_1);
  ASSERT_NE(v, nullptr);
  // Finds the first rich text among the pane's children. The two marker strings tell an absent
  // pane from a pane without text when a check fails.
  auto rich = [&](const char* pane) {
    engine::Node* p = v->GetNode(pane);
    if (!p) return std::string("<none>");
    for (const auto& c : p->GetChildren())
      if (auto* t = dynamic_cast<engine::RichText*>(c.get())) return test_support::RichPlain(t);
    return std::string("<no text>");
  };
  // Tiers from the top: 2000, 1500, 1000 (gold), 500, 100.
  EXPECT_EQ(rich("myDuanWeiText"), "我的段位：黄金");
  EXPECT_EQ(rich("myJiFenText"), "竞技积分：1200/1500") << "the next tier's threshold";
  // Crosses from gold to the top tier. There is one step and no flush, so the lines have to be
  // redrawn by the change of the score itself.
  RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_STEP_SCORE, 2000);
  h.Step();
  EXPECT_EQ(rich("myDuanWeiText"), "我的段位：王者") << "no flush needed";
  EXPECT_EQ(rich("myJiFenText"), "竞技积分：2000/2000") << "the top tier aims at its own threshold";
}

TEST_F(CrossHubTest, EachSportsCardHelpsWithItsOwnRulesAndTheLastTwoShowTheirRewards) {
  CrossActivityView* v = Open(TabIndex::cross_activity_1);
  ASSERT_NE(v, nullptr);
  auto* page = dynamic_cast<CrossSportsPage*>(v->GetPage(TabIndex::cross_activity_1));
  ASSERT_TRUE(page && page->GetCards());
  auto get = [](const char* module, const char* key, int n) { return Language::Get(module, key, n).value_or("?"); };
  // A card's number with the title and text its help must show. Card 1 takes its title from one
  // language module and its text from another, so the two are looked up separately.
  struct Help {
    int card;
    std::string title, text;
  };
  for (const Help& c : {Help{1, get("CrossService3v3", "Title", 1), Language::Text("ChiJi", "Desc")},
                        Help{3, get("CrossServerMatch", "help", 1), get("CrossServerMatch", "help", 2)},
                        Help{5, get("CrossActivity", "pataHelp", 1), get("CrossActivity", "pataHelp", 2)}}) {
    BaseRender* card = page->GetCards()->GetItemAt(c.card);
    ASSERT_NE(card, nullptr);
    // The button is looked up inside its own card, as the same name is used in each of them.
    ASSERT_TRUE(h.Click(card->FindDescendantByName("helpBtn"))) << "card " << c.card;
    h.Step();
    ASSERT_TRUE(DescTip::Instance);
    EXPECT_EQ(DescTip::Instance->GetTitle(), c.title) << "card " << c.card;
    EXPECT_EQ(DescTip::Instance->GetContent(), c.text) << "card " << c.card;
    // Closed before the next card is tried, so that the title and text read there cannot be left
    // over from this one.
    DescTip::Instance->Close();
    h.Step();
  }
  struct Rewards {
    int card;
    std::vector<int> items;
  };
  // Card 4 shows the violent challenge's showcase, card 5 the tower's.
  for (const Rewards& c :
       {Rewards{1, {}}, Rewards{2, {}}, Rewards{3, {}}, Rewards{4, {2075, 2073}}, Rewards{5, {2073, 2075}}}) {
    engine::Node* pane = page->GetCards()->GetItemAt(c.card)->FindDescendantByName("itemPane");
    ASSERT_NE(pane, nullptr);
    std::vector<int> shown;
    // Collects just the visible cells that hold an item, in child order. Cards 4 and 5 show the
    // same two items the other way round, so comparing the vectors also checks the order.
    for (const auto& n : pane->GetChildren())
      if (auto* cell = dynamic_cast<BaseCell*>(n.get()); cell && cell->IsVisible() && cell->GetItem())
        shown.push_back(cell->GetItem()->item_id);
    EXPECT_EQ(shown, c.items) << "card " << c.card;
  }
}

TEST_F(CrossHubTest, BothGoButtonsTeleportThroughThreeThirtyTwoAndClose) {
  struct Case {
    int tab;
    const char* button;
  };
  // The sent list keeps growing over the test, so each round compares its size with the one
  // before: 0 to 1 for the first button, 1 to 2 for the second.
  std::size_t before = 0;
  for (const Case c : {Case{TabIndex::cross_activity_2, "goBtn"}, Case{TabIndex::cross_activity_3, "zhdlGoBtn"}}) {
    // Opened again in each round, because the click on the go button closes the window.
    CrossActivityView* v = Open(c.tab);
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(h.Click(v->GetNode(c.button))) << c.button;
    h.Step(2);
    const auto sent = h.Sent<CSCommonSwitchTransmitScene>();
    ASSERT_EQ(sent.size(), before + 1) << c.button;
    EXPECT_EQ(sent.back().tele_id(), 332) << c.button;
    EXPECT_FALSE(v->IsOpen()) << c.button;
    before = sent.size();
  }
}

TEST_F(CrossHubTest, TheLandWarButtonsLeadToTheTodayTabAndTheLandWarWindow) {
  CrossActivityView* v = Open(TabIndex::cross_activity_3);
  ASSERT_NE(v, nullptr);
  ASSERT_TRUE(h.Click(v->GetNode("zhdlHelpBtn")));
  h.Step(3);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::CrossServiceZongHengDaLuView));
  // The land-war window is closed before the next click, so that the hub's own button is the one
  // tested.
  ViewManager::Instance->Close(ViewName::CrossServiceZongHengDaLuView);
  h.Step(2);
  ASSERT_TRUE(h.Click(v->GetNode("btn_more")));
  h.Step(2);
  // The button changes the tab inside the same window; unlike the go buttons it leaves the hub
  // open.
  EXPECT_EQ(v->GetShowIndex(), TabIndex::cross_activity_2);
  EXPECT_TRUE(v->IsOpen());
}

}  // namespace
