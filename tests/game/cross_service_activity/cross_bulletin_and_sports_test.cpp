// The cross bulletin follows the score; the reward bands' names; the sports page's tier line,
// card gates, gift tips and go effect; the common shop's request and data.
#include <gtest/gtest.h>

#include <algorithm>

#include "audio/audio_manager.h"
#include "combine_server.pb.h"
#include "engine/audio.h"
#include "cross_mojingwushuang.pb.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/gonggao_view.h"
#include "game/combine_server/combine_server_activi_type.h"
#include "game/combine_server/combine_server_ctrl.h"
#include "game/combine_server/combine_shop_ids.h"
#include "game/cross_activity_mojingwushuang/cross_activity_mo_jing_wu_shuang_views.h"
#include "game/cross_service_activity/cross_activity/cross_sports_page.h"
#include "other.pb.h"
#include "engine/list_view.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/compose/compose_item_ctrl.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/role/role_data.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/cross_service_activity/cross_activity/cross_activity_view.h"
#include "support/floated_texts.h"
#include "scene.pb.h"
#include "support/in_game_test.h"
#include "support/scoped_named_table.h"
#include "support/zone_scope.h"

namespace {

// Drives the bulletin purely by score messages and reads back whether the type 5 bulletin is open,
// so the tests never open or close it themselves.
class CrossBulletinTest : public InGameTest {
 protected:
  // The step after the push lets the message be handled, so Shown can be asked straight
  // afterwards.
  void Score(int s) {
    SCMoJunGongGaoInfo msg;
    msg.set_rolescore(s);
    h.Push(msg);
    h.Step();
  }
  // A bulletin that does not exist counts as not shown, which keeps the check from dereferencing
  // null.
  bool Shown() {
    GongGaoView* v = BossCtrl::Instance->GetGongGao(5);
    return v && v->IsOpen();
  }
};

// Walks the score through 1, 0, 0, -3 and 9. The last step matters as much as the first: a
// bulletin closed by a zero has to be able to open again.
TEST_F(CrossBulletinTest, AScoreAboveZeroOpensTheTypeFiveBulletinAndZeroClosesIt) {
  // The bulletin object exists before any score arrives. Without this check, the closed results
  // below would also pass for a bulletin that was never created.
  ASSERT_NE(BossCtrl::Instance->GetGongGao(5), nullptr);
  Score(1);
  EXPECT_TRUE(Shown());
  Score(0);
  EXPECT_FALSE(Shown());
  Score(0);
  EXPECT_FALSE(Shown()) << "a second 0 changes nothing";
  Score(-3);
  EXPECT_FALSE(Shown());
  Score(9);
  EXPECT_TRUE(Shown());
}

TEST_F(CrossBulletinTest, BandNamesTakeOnePlaceOrARange) {
  // Equal bounds collapse to a single place, so (1, 1) does not read as a range from 1 to 1, while
  // (4, 10) names both ends.
  EXPECT_EQ(CrossActivityMoJingWuShuangRewardCell::BandName(1, 1), "第1名");
  EXPECT_EQ(CrossActivityMoJingWuShuangRewardCell::BandName(4, 10), "第4-10名");
  EXPECT_EQ(CrossActivityMoJingWuShuangRewardView::Bands().size(), 3u);
}

// Follows the path a player takes: the rules window, its scrolled text, the reward window opened
// from it, and back to the rules.
TEST_F(CrossBulletinTest, TheRulesScrollInsideTheirPaneAndLeadToTheRankRewards) {
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::CrossActivityMoJingWuShuangView));
  h.Step(4);
  auto* rules = h.Window<CrossActivityMoJingWuShuangView>(ViewName::CrossActivityMoJingWuShuangView);
  ASSERT_TRUE(rules && rules->IsOpen());
  auto* pane = rules->GetNode<engine::ScrollView>("textPane");
  ASSERT_TRUE(pane);
  auto* text = dynamic_cast<engine::RichText*>(pane->GetInnerContainer()->GetChildByName("mjws_rules"));
  ASSERT_TRUE(text) << "the rules are the pane's scrolled content";
  std::string shown;
  // The laid-out text may be split into several placed pieces, so they are joined again before the
  // comparison. The result must equal the whole language text, with nothing dropped by the layout.
  for (const engine::RichText::Placed& p : text->GetPlaced()) shown += p.text;
  EXPECT_EQ(shown, Language::Text("CrossServiceMoJingWuShuang", "MoJingWuShuangMessage"));
  const double inner = pane->GetInnerContainerSize().height;
  // The content takes the text's height but at least 410, so a short text still fills that height.
  EXPECT_EQ(inner, std::max(410.0, text->GetLaidOutSize().height));
  EXPECT_EQ(text->GetPosition().y, inner) << "the text hangs from the content's top";
  EXPECT_EQ(pane->GetInnerContainerPosition().y, pane->GetContentSize().height - inner) << "scrolled to the top";

  // The rewards open on top of the rules and do not replace them: both windows are open until the
  // rewards' own button closes the rewards.
  ASSERT_TRUE(h.Click(rules->GetNode("seedBtn")));
  h.Step(4);
  auto* rewards = h.Window<CrossActivityMoJingWuShuangRewardView>(ViewName::CrossActivityMoJingWuShuangRewardView);
  ASSERT_TRUE(rewards && rewards->IsOpen());
  EXPECT_TRUE(rules->IsOpen());
  ASSERT_TRUE(h.Click(rewards->GetNode("goBtn")));
  h.Step(2);
  EXPECT_FALSE(rewards->IsOpen());
}

// First checks the shipped bands, then swaps in a single band with seven awards, because none of
// the checks on the shipped table reaches the limit of five cells.
TEST_F(CrossBulletinTest, TheRankRewardsListEveryBandInOrderWithAtMostFiveItems) {
  using Cell = CrossActivityMoJingWuShuangRewardCell;
  auto open = [this] {
    ViewManager::Instance->Open(ViewName::CrossActivityMoJingWuShuangRewardView);
    h.Step(4);
    return h.Window<CrossActivityMoJingWuShuangRewardView>(ViewName::CrossActivityMoJingWuShuangRewardView);
  };
  auto name = [](BaseRender* row) {
    auto* t = row ? dynamic_cast<engine::Text*>(row->FindDescendantByName("nameText")) : nullptr;
    return t ? t->GetString() : std::string("<none>");
  };
  // A null row and a cell that does not exist both count as not shown, so the checks can ask for
  // cells beyond the last award.
  auto shown = [](Cell* row, int n) { return row && row->GetItemCell(n) && row->GetItemCell(n)->IsVisible(); };
  auto* v = open();
  ASSERT_TRUE(v && v->GetList());
  ASSERT_EQ(v->GetList()->GetCount(), 3);
  auto* first = dynamic_cast<Cell*>(v->GetList()->GetItemAt(1));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(name(first), "第1名");
  // Item id and count for the first two cells of the first band; cell n is compared with entry n -
  // 1.
  const std::pair<int, int> want[] = {{2075, 5}, {2073, 3}};
  for (int n = 1; n <= 2; ++n) {
    ASSERT_TRUE(shown(first, n));
    ASSERT_NE(first->GetItemCell(n)->GetItem(), nullptr);
    EXPECT_EQ(first->GetItemCell(n)->GetItem()->item_id, want[n - 1].first);
    EXPECT_EQ(first->GetItemCell(n)->GetItem()->num, want[n - 1].second);
  }
  EXPECT_FALSE(shown(first, 3));
  EXPECT_EQ(name(v->GetList()->GetItemAt(2)), "第2-3名");
  EXPECT_EQ(name(v->GetList()->GetItemAt(3)), "第4-10名");
  v->Close();
  // The time let pass after closing makes the next open build the window anew, so its rows come
  // from the table set below.
  h.Advance(6);

  ScopedNamedTable keep("MoZunConfig");
  nlohmann::json band = nlohmann::json::parse(R"({"rankMin": 1, "rankMax": 5, "awards": []})");
  // Seven awards with consecutive ids, so the cells tell which ones were taken: the first five are
  // 2071 to 2075, and cell 5 must hold 2075.
  for (int id = 2071; id <= 2077; ++id) band["awards"].push_back({{"type", 0}, {"id", id}, {"count", 1}, {"bind", 1}});
  keep.Set(std::make_shared<const nlohmann::json>(nlohmann::json{{"RankAwards", nlohmann::json::array({band})}}));
  v = open();
  ASSERT_TRUE(v && v->GetList());
  ASSERT_EQ(v->GetList()->GetCount(), 1);
  auto* only = dynamic_cast<Cell*>(v->GetList()->GetItemAt(1));
  ASSERT_NE(only, nullptr);
  for (int n = 1; n <= 5; ++n) EXPECT_TRUE(shown(only, n)) << "cell " << n;
  // Cell 6 is expected not to exist at all, which is stronger than being hidden.
  EXPECT_EQ(only->GetItemCell(6), nullptr) << "seven awards show the first five";
  EXPECT_EQ(only->GetItemCell(5)->GetItem()->item_id, 2075);
}

using CrossSportsTest = InGameTest;

// The pairs sit on the edges: 99 has no tier and aims at 100, 100 is in the first tier and aims at
// 500. At 2000 there is no higher tier, so the target is the tier's own threshold. A score of
// 100,000 lies in none of the rows and gets the same line as a score below 100.
TEST_F(CrossSportsTest, TheTierLineNamesTheTierAndTheNextThreshold) {
  // Tiers from the top: 2000, 1500, 1000, 500, 100.
  const struct {
    std::int64_t score;
    const char* name;
    std::int64_t target;
  } cases[] = {{0, "暂无", 100},     {99, "暂无", 100},    {100, "青铜", 500},
               {1200, "黄金", 1500}, {2000, "王者", 2000}, {100000, "暂无", 100}};
  for (const auto& c : cases) {
    const CrossSportsPage::TierLine l = CrossSportsPage::Line(c.score);
    EXPECT_EQ(l.name, c.name) << c.score;
    EXPECT_EQ(l.target, c.target) << c.score;
  }
}

// The first argument is the gift's place, the second the number of tiers, and the tier is count -
// place + 1: place 2 of 5 gives 4. When that falls below 1, as for place 4 of 3 or any place in an
// empty table, there is no tier and the result is empty.
TEST_F(CrossSportsTest, GiftTipsReadTheTierFromTheBottomAndNothingPastTheTable) {
  EXPECT_EQ(CrossSportsPage::GiftTier(1, 5), 5);
  EXPECT_EQ(CrossSportsPage::GiftTier(2, 5), 4);
  EXPECT_EQ(CrossSportsPage::GiftTier(5, 5), 1);
  EXPECT_FALSE(CrossSportsPage::GiftTier(4, 3));
  EXPECT_FALSE(CrossSportsPage::GiftTier(1, 0));
}

// The days differ from card to card and do not rise with the card number, so they cannot be worked
// out from it. A number past the five cards gives an empty result and not a day.
TEST_F(CrossSportsTest, CardGatesFollowTheirOpenDays) {
  EXPECT_EQ(CrossSportsCell::OpenDay(3), 8);
  EXPECT_EQ(CrossSportsCell::OpenDay(5), 4);
  EXPECT_EQ(CrossSportsCell::OpenDay(1), 5);
  EXPECT_EQ(CrossSportsCell::OpenDay(2), 3);
  EXPECT_FALSE(CrossSportsCell::OpenDay(6));
}

using CombineShopTest = InGameTest;

// Covers both directions: a request going out with the shop's id, then the shop's data coming in,
// being stored and being announced by one event.
TEST_F(CombineShopTest, TheShopRequestCarriesItsIdAndTheDataReplacesTheLast) {
  CombineServerCtrl::Instance->Page4SendShopReq(enCommonShop::enCommonShop_CrossDiamondPataShop);
  const auto sent = h.Sent<CSShopCommonRefresh>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].shopid(), enCommonShop::enCommonShop_CrossDiamondPataShop);
  int fired = 0;
  // The binding ends with this scope, before the counter its lambda refers to goes away.
  ScopedBinding b(GlobalEventSystem::Bind(CombineServerActiviType::COMBINE_SERVER_SHOP, [&] { ++fired; }));
  SCcommonShopData msg;
  msg.mutable_shopdata()->set_shopid(3);
  msg.mutable_shopdata()->add_itemlist()->set_shopidx(2);
  h.Push(msg);
  h.Step();
  // One message must raise the event exactly once; a second firing would make listeners rebuild
  // the shop twice.
  EXPECT_EQ(fired, 1);
  ASSERT_TRUE(CombineServerData::Instance->shopData);
  EXPECT_EQ(CombineServerData::Instance->shopData->shopId, 3);
  ASSERT_EQ(CombineServerData::Instance->shopData->itemList.size(), 1u);
  // The second and third arguments travel as the item's index in the shop and the number to buy.
  CombineServerCtrl::Instance->Page4BuyItemReq(7, 2, 3);
  const auto buy = h.Sent<CSShopCommonBuy>();
  ASSERT_EQ(buy.size(), 1u);
  EXPECT_EQ(buy[0].shopidx(), 2);
  EXPECT_EQ(buy[0].num(), 3);
}

}  // namespace

namespace {

// Opens the hub straight on the sports tab and finds cards and go buttons by their node names, so
// the tests see what the page built and need no access to its list.
class CrossSportsPageTest : public InGameTest {
 protected:
  // The open day arrives as a server message here. The tests call this before opening the window,
  // so that the cards are built for the wanted day.
  void Day(int day) {
    SCOpenServerDays msg;
    msg.set_open_server_day(day);
    h.Push(msg);
    h.Step();
  }
  CrossActivityView* Open() {
    auto* view = h.Window<CrossActivityView>(ViewName::CrossActivityView);
    view->Open(TabIndex::cross_activity_1);
    h.Step(3);
    return view;
  }
  // Null when the page's layout is not there, when no node has the card's name, or when that node
  // is not a sports card. The tests assert it before asking for the glow.
  static CrossSportsCell* Card(CrossActivityView* view, int card) {
    engine::Node* root = view->GetNode("layout_cross_sports");
    return root
               ? dynamic_cast<CrossSportsCell*>(root->FindDescendantByName("cross_sports_card_" + std::to_string(card)))
               : nullptr;
  }
  // Searches in two steps, card first and button second, because the cards share the button's name
  // and a search from the root could find another card's.
  static engine::Button* Go(CrossActivityView* view, int card) {
    engine::Node* root = view->GetNode("layout_cross_sports");
    engine::Node* c = root ? root->FindDescendantByName("cross_sports_card_" + std::to_string(card)) : nullptr;
    return c ? dynamic_cast<engine::Button*>(c->FindDescendantByName("gotoBtn")) : nullptr;
  }
};

// Days 3 and 4 stand on either side of the tower's gate, 7 and 8 on either side of the league's.
// Days 4 and 7 also show that one gate opens without the other.
TEST_F(CrossSportsPageTest, TheLeagueOpensOnDayEightAndTheTowerOnDayFour) {
  const struct {
    int day;
    bool league, tower;
  } cases[] = {{3, false, false}, {4, false, true}, {7, false, true}, {8, true, true}};
  for (const auto& c : cases) {
    Day(c.day);
    CrossActivityView* view = Open();
    ASSERT_NE(Go(view, 3), nullptr);
    EXPECT_EQ(Go(view, 3)->IsEnabled(), c.league) << c.day;
    EXPECT_EQ(Go(view, 5)->IsEnabled(), c.tower) << c.day;
    view->Close();
    h.Step();
  }
}

TEST_F(CrossSportsPageTest, AGiftTipShiftsByItsPlaceAndTheJumpIsRefusedBeforeItsDay) {
  CrossActivityView* view = Open();
  auto* page = dynamic_cast<CrossSportsPage*>(view->GetPage(TabIndex::cross_activity_1));
  ASSERT_NE(page, nullptr);
  engine::Node* tip = view->GetNode("rewardTipsPane");
  ASSERT_NE(tip, nullptr);
  // Read before the first click, because the shift is measured from where the tip stands at rest.
  const double home = tip->GetPosition().x;
  // Gift 2 of five tiers shows tier 5 - 2 + 1 = 4, and its tip moves 110 to the right of the
  // resting place.
  ASSERT_TRUE(h.Click(page->GetGift(2)));
  h.Step();
  EXPECT_TRUE(tip->IsVisible());
  EXPECT_DOUBLE_EQ(tip->GetPosition().x, home + 110);
  EXPECT_TRUE(page->GetTipCell(1)->IsVisible()) << "the fourth tier has awards";
  ASSERT_TRUE(h.Click(view->GetNode("closePane")));
  h.Step();
  EXPECT_FALSE(tip->IsVisible());
  // Nothing has been done here to meet the jump's conditions, so the click has to end in the
  // floated refusal, and the bag must not open behind it.
  ASSERT_TRUE(h.Click(view->GetNode("btn_jump")));
  h.Step();
  const std::vector<std::string> floated = test_support::FloatedErrorTexts();
  EXPECT_NE(std::find(floated.begin(), floated.end(), "功能尚未开启"), floated.end());
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::Bag));
}

// The 3v3 card's first window is 19:00-20:30 (its `noshow` row); the league's is 21:00-22:00,
// whatever the row's weekdays; the first row, which lists the league second, does not count.
TEST_F(CrossSportsPageTest, TheGoEffectShowsOnlyInsideTheFirstWindowOfAnOpenCard) {
  // This fixture sets no zone of its own, and the windows are hours of the day, so without UTC the
  // result would depend on the machine's zone.
  test_support::ZoneScope zone("UTC");
  constexpr std::int64_t kMondayMidnight = 1'799'020'800;
  // Both ends of the window count, to the second: 20:30:00 still glows and 20:30:01 does not. This
  // differs from the land-war line, which turns red at its end minute. The last row shows that the
  // window alone is not enough, as card 2 opens on day 3.
  const struct {
    int day;
    int clock;  // seconds after midnight
    bool arena, league;
  } cases[] = {
      {8, 18 * 3600 + 59 * 60 + 59, false, false},  // a second before
      {8, 19 * 3600, true, false},                  // the start
      {8, 20 * 3600 + 30 * 60, true, false},        // the end, included
      {8, 20 * 3600 + 30 * 60 + 1, false, false},   // a second after
      {8, 12 * 3600, false, false},                 // inside the first row's league window
      {8, 21 * 3600 + 30 * 60, false, true},
      {2, 19 * 3600 + 30 * 60, false, false},  // inside the window, before the 3v3's open day
  };
  for (const auto& c : cases) {
    // Day and clock are both in place before the window opens, since the glow is read right after
    // the cards are built.
    Day(c.day);
    SCServerTime t;
    t.set_server_time(kMondayMidnight + c.clock);
    h.Push(t);
    h.Step();
    CrossActivityView* view = Open();
    ASSERT_NE(Card(view, 2), nullptr);
    ASSERT_NE(Card(view, 3), nullptr);
    EXPECT_EQ(Card(view, 2)->HasGoEffect(), c.arena) << c.day << " " << c.clock;
    EXPECT_EQ(Card(view, 3)->HasGoEffect(), c.league) << c.day << " " << c.clock;
    view->Close();
    h.Step();
    // The next case builds the window anew: its cards are new cells.
    h.Advance(6);
  }
}

// On day 30 the cards tried here are past their open days, so their buttons are enabled. Cards 1
// and 4 lead to the same teleport, 136, and card 5 to 418.
TEST_F(CrossSportsPageTest, AGoButtonTeleportsToItsNpcAndClosesTheHub) {
  Day(30);
  const struct { int card, tele_id; } cases[] = {{1, 136}, {4, 136}, {5, 418}};
  const std::string click = AudioManager::GetAudioEffectResPath(AudioEffect::ClickBtn);
  for (const auto& c : cases) {
    CrossActivityView* view = Open();
    engine::Button* go = Go(view, c.card);
    ASSERT_TRUE(go && go->IsEnabled()) << c.card;
    // The sent list also holds the earlier rounds' messages, so the count is taken before the
    // click and must grow by exactly one.
    const std::size_t before = h.Sent<CSCommonSwitchTransmitScene>().size();
    // Clears the sounds made while the window opened, so that the single click effect counted
    // below belongs to this button.
    h.Audio().ClearCalls();
    ASSERT_TRUE(h.Click(go));
    EXPECT_EQ(h.Audio().Count(engine::HeadlessAudio::Op::PlayEffect, click), 1u) << c.card;
    h.Step(2);
    const auto sent = h.Sent<CSCommonSwitchTransmitScene>();
    ASSERT_EQ(sent.size(), before + 1) << c.card;
    EXPECT_EQ(sent.back().tele_id(), c.tele_id) << c.card;
    EXPECT_FALSE(view->IsOpen()) << c.card;
    h.Advance(6);
  }
}

TEST_F(CrossSportsPageTest, TheCardsOpenAtTheirLeftEndBeforeHalfPastThreeAndAtTheRightEndFrom1531) {
  test_support::ZoneScope zone("UTC");
  constexpr std::int64_t kMondayMidnight = 1'799'020'800;
  // The switch goes by the minute: 15:30:59 still opens at the left end and 15:31:00 at the right.
  // The 9:00 and 23:00 rows show that each side holds far away from the switch as well.
  const struct {
    int clock;
    bool right;
  } cases[] = {{15 * 3600 + 30 * 60 + 59, false}, {15 * 3600 + 31 * 60, true}, {9 * 3600, false}, {23 * 3600, true}};
  for (const auto& c : cases) {
    SCServerTime t;
    t.set_server_time(kMondayMidnight + c.clock);
    h.Push(t);
    h.Step();
    CrossActivityView* view = Open();
    auto* page = dynamic_cast<CrossSportsPage*>(view->GetPage(TabIndex::cross_activity_1));
    ASSERT_TRUE(page && page->GetCards());
    auto* list = dynamic_cast<engine::ScrollView*>(page->GetCards()->GetView());
    ASSERT_NE(list, nullptr);
    // How much wider the cards are than the visible pane. Content 1500 wide in a pane of 1100
    // overflows by 400, so x = 0 shows the left end and x = -400 the right.
    const double overflow = list->GetInnerContainerSize().width - list->GetContentSize().width;
    // With no overflow both ends would be the same position, and the check below could not tell
    // them apart.
    ASSERT_GT(overflow, 0) << "five cards are wider than their pane";
    EXPECT_DOUBLE_EQ(list->GetInnerContainerPosition().x, c.right ? -overflow : 0.0) << c.clock;
    view->Close();
    h.Step();
    h.Advance(6);
  }
}

TEST_F(CrossSportsPageTest, TheJumpOpensTheGoldEquipmentComposeOnItsFirstEntryOnceTheRecipeAllows) {
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 3);
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 100);
  Day(8);
  // Puts the compose page on other indices first, so that reading 1 and 1 after the click proves
  // that the jump wrote them and that they were not there by default.
  ComposeItemCtrl::Instance->SetPage1Index(4);
  ComposeItemCtrl::Instance->SetPage2Index(3);
  CrossActivityView* view = Open();
  ASSERT_TRUE(h.Click(view->GetNode("btn_jump")));
  // Has to be read before the steps below, which let the bag open and show the page.
  EXPECT_EQ(ComposeItemCtrl::Instance->GetPage1Index(), 1) << "the compose page uses the link up when it shows";
  EXPECT_EQ(ComposeItemCtrl::Instance->GetPage2Index(), 1);
  h.Step(3);
  auto* bag = h.Window<XuiBaseView>(ViewName::Bag);
  ASSERT_TRUE(bag && bag->IsOpen());
  EXPECT_EQ(bag->GetShowIndex(), TabIndex::bag_goldEqCompose);
}

}  // namespace
