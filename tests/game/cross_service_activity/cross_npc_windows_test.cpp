// The cross NPC windows: the temple's boss choice, panel and exchange pages, the tower's floor
// lines and ranking fill, the gem shop's goods, strike line, limit and countdown.
#include <gtest/gtest.h>

#include "combine_server.pb.h"
#include "cross_activity.pb.h"
#include "scene.pb.h"
#include "engine/game_scene.h"
#include "engine/widgets.h"
#include "game/combine_server/combine_server_ctrl.h"
#include "game/combine_server/combine_shop_ids.h"
#include "game/combine_server/quick_buy_combine.h"
#include "game/common/alert.h"
#include "game/common/base_cell.h"
#include "game/common/language.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/cross_service_activity/corss_boss_temple/cross_boss_temple_views.h"
#include "game/cross_service_activity/corss_dayanta_pata/cross_server_pata_views.h"
#include "game/cross_service_activity/corss_gem_npc/cross_server_gem_npc_view.h"
#include "game/cross_service_activity/cross_activity/cross_activity_ctrl.h"
#include "game/common/obj_attr.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "game/time/time_ctrl.h"
#include "support/bag_item_msg.h"
#include "support/floated_texts.h"
#include "support/in_game_test.h"
#include "support/scoped_named_table.h"

namespace {

// Drives the temple, tower and gem shop windows inside a running game: a test opens a window,
// pushes a server message, steps the game, then reads widgets and the requests the client sent.
// Rules that need no window, such as a boss panel, a floor line or the ranking's padding, are
// called directly with hand-built records. The two fixture helpers build the temple and shop
// messages and step once, so the window has handled the data when they return. Role attributes and
// the chosen ranking floor live in shared singletons, so they are set before the window that reads
// them opens.
class CrossNpcTest : public InGameTest {
 protected:
  // Boss indices count from 1 in the order of the states, so {2, 1, 0} means boss 1 killed, boss 2
  // standing and boss 3 in state 0.
  void Temple(std::initializer_list<int> states, int handed_in = 0) {
    CSCrossServerBossTempleDataBack msg;
    int i = 0;
    for (int s : states) {
      auto* b = msg.mutable_data()->add_bosslist();
      b->set_index(++i);
      b->set_state(s);
    }
    msg.mutable_data()->set_totalhandin(handed_in);
    h.Push(msg);
    h.Step();
  }
  // A pair is the library row and the number already bought; the goods' own slot index stays
  // unset. djs is a server time in seconds from which the gem shop counts 600 s: now - 600 + 100
  // leaves 100 s.
  void Shop(int shop_id, int sub, std::initializer_list<std::pair<int, int>> goods, std::int64_t djs) {
    SCcommonShopData msg;
    auto* d = msg.mutable_shopdata();
    d->set_shopid(shop_id);
    d->set_shopsubidx(sub);
    d->set_djs(djs);
    for (auto [idx, bought] : goods) {
      auto* g = d->add_itemlist();
      g->set_shopidx(idx);
      g->set_mybuynum(bought);
    }
    h.Push(msg);
    h.Step();
  }
};

// State 2 is a killed boss, 1 a standing one, and 0 is neither. The first half checks the choice
// and panel rules on bare records, the second the same rules through the open window.
TEST_F(CrossNpcTest, TheTempleOpensOnTheStandingBossAndStepsWithItsEnds) {
  const std::vector<BossTempleBossRow> bosses = CrossBossTempleView::Bosses();
  ASSERT_EQ(bosses.size(), 3u);
  BossTempleRecord r{{{1, 2}, {2, 1}, {3, 0}}, 0};
  // With no boss shown yet the standing one is picked, here boss 2 by its state 1.
  EXPECT_EQ(CrossBossTempleView::BossToShow(r, std::nullopt, 3), 2);
  // The kill condition looks at the boss before the shown one: boss 2's is green because boss 1
  // has state 2, and boss 3's is not because boss 2 still has state 1.
  CrossBossTempleView::Panel p = CrossBossTempleView::PanelOf(2, r, bosses);
  EXPECT_EQ(p.kill_green, true) << "boss 1 killed";
  EXPECT_EQ(p.btn_state, 0);
  p = CrossBossTempleView::PanelOf(3, r, bosses);
  EXPECT_EQ(p.kill_green, false) << "boss 2 stands";
  EXPECT_EQ(p.btn_state, -1);
  EXPECT_FALSE(p.grey) << "state 0 leaves the colour";
  // The button state follows the shown boss: 1 when killed, 0 while it stands, -1 for boss 3 in
  // state 0. Boss 1 has no predecessor, so its kill line is empty.
  EXPECT_EQ(CrossBossTempleView::PanelOf(1, r, bosses).btn_state, 1);
  EXPECT_TRUE(CrossBossTempleView::PanelOf(1, r, bosses).kill_text.empty());
  EXPECT_TRUE(CrossBossTempleView::PanelOf(1, {{{1, 2}}, 0}, bosses).cond_green) << "0 needed, 0 handed in";
  // Boss 2 needs 50 items handed in and the limit is inclusive: 49 is short, 50 is enough.
  EXPECT_FALSE(CrossBossTempleView::PanelOf(2, {{}, 49}, bosses).cond_green);
  EXPECT_TRUE(CrossBossTempleView::PanelOf(2, {{}, 50}, bosses).cond_green);
  // With nobody standing, the boss on show stays; only a first choice falls back to the last of
  // the three.
  const BossTempleRecord all_killed{{{1, 2}, {2, 2}, {3, 2}}, 0};
  EXPECT_EQ(CrossBossTempleView::BossToShow(all_killed, 2, 3), 2) << "kept";
  EXPECT_EQ(CrossBossTempleView::BossToShow(all_killed, std::nullopt, 3), 3) << "the last boss at first";
  EXPECT_EQ(CrossBossTempleView::BossToShow({{{9, 1}}, 0}, 1, 3), 1) << "an index outside keeps the shown boss";

  auto* view = h.Window<CrossBossTempleView>(ViewName::CrossBossTempleView);
  ASSERT_NE(view, nullptr);
  view->Open();
  h.Step();
  EXPECT_EQ(h.Sent<CSCrossServerBossTempleReq>().size(), 1u);
  // Stepping needs the server's record. Before it arrives the call is refused and reports false.
  EXPECT_FALSE(view->Step(1)) << "nothing before a record";
  Temple({2, 1, 0});
  EXPECT_EQ(view->GetCurBossIndex(), 2);
  // The record put boss 2 on show, so one step forward is possible. It starts a slide, and a
  // second step is refused until the slide has ended, which 0.3 s is enough for.
  ASSERT_TRUE(view->Step(1));
  EXPECT_FALSE(view->Step(1)) << "no second step during the slide";
  h.Advance(0.3);
  EXPECT_FALSE(view->IsMoving());
  EXPECT_EQ(view->GetCurBossIndex(), 3);
  EXPECT_EQ(view->GetBtnState(), -1);
  // On boss 3 there is nothing further in the direction of Step(1), so the arrow goes and the step
  // is refused even though no slide runs.
  EXPECT_FALSE(view->GetNode("btn_left")->IsVisible());
  EXPECT_FALSE(view->Step(1)) << "the last boss";
}

TEST_F(CrossNpcTest, TheTempleMarksItsHandInItemsAtOneAndTenWhateverTheRates) {
  ScopedNamedTable keep("CrossBossTempleCfg");
  // Works on a copy of the shipped table with one key changed, so the item id and the other
  // settings the window reads stay valid.
  nlohmann::json table = *NamedTables::Get("CrossBossTempleCfg");
  // The rates are moved away from 1 and 10 to tell the two rules apart: with 10 items in the bag,
  // a mark that followed the rate of 20 would still be hidden.
  table["rate"] = nlohmann::json::array({3, 20});
  keep.Set(std::make_shared<const nlohmann::json>(table));
  const int item = table["itemId"].get<int>();
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 40);
  auto* view = h.Window<CrossBossTempleView>(ViewName::CrossBossTempleView);
  ASSERT_NE(view, nullptr);
  view->Open();
  h.Step();
  auto mark = [&](const char* name) { return view->GetNode(name) && view->GetNode(name)->IsVisible(); };
  EXPECT_EQ(view->GetNode<engine::Text>("text_myJY")->GetString(), "0");
  EXPECT_FALSE(mark("remind_1"));
  struct Case {
    int add;
    const char* count;
    bool ten;
  };
  std::uint32_t code = 500;
  // The cases build on each other: 9 items arrive, then 1 more under a new code, and the count
  // shown is the sum, 10. Swapping or dropping a case changes the expected numbers.
  for (const Case c : {Case{9, "9", false}, Case{1, "10", true}}) {
    SCAddOneItemToBag add = test_support::OneItemToBag(item, ++code, c.add);
    add.set_reason(1);
    h.Push(add);
    h.Step(2);
    EXPECT_EQ(view->GetNode<engine::Text>("text_myJY")->GetString(), c.count);
    EXPECT_TRUE(mark("remind_1")) << c.count;
    EXPECT_EQ(mark("remind_10"), c.ten) << c.count;
  }
}

// The same button is pressed outside and then inside the temple scene, so the scene is the only
// thing that decides between the error text and the exchange window.
TEST_F(CrossNpcTest, TheExchangeOpensOnlyInTheTempleAndPageOneGetsItsPricesBack) {
  auto* view = h.Window<CrossBossTempleView>(ViewName::CrossBossTempleView);
  ASSERT_NE(view, nullptr);
  view->Open();
  h.Step();
  ASSERT_TRUE(h.Click(view->GetNode("temple_btn_3")));
  h.Step();
  ASSERT_FALSE(test_support::FloatedErrorTexts().empty());
  EXPECT_EQ(test_support::FloatedErrorTexts().back(), Language::Text("CrossActivity", "BossExchangeError"));
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::CrossBossTempleExchangeView));

  SCEnterScene enter;
  enter.set_scene_id(CrossBossTempleView::kTempleScene);
  enter.set_pos_x(10);
  enter.set_pos_y(10);
  h.Push(enter);
  h.Step(2);
  ASSERT_EQ(Scene::Instance->GetSceneId(), CrossBossTempleView::kTempleScene);
  // The window may or may not survive the change of scene; it is opened again only if it did not,
  // so the click below has a visible button.
  if (!view->IsOpen()) {
    view->Open();
    h.Step();
  }
  // The first refusal has already left its text in the list, so the second click is judged by the
  // count not growing.
  const std::size_t floats = test_support::FloatedErrorTexts().size();
  ASSERT_TRUE(h.Click(view->GetNode("temple_btn_3")));
  h.Step(2);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::CrossBossTempleExchangeView)) << "in the temple";
  EXPECT_EQ(test_support::FloatedErrorTexts().size(), floats);

  auto* ex = h.Window<CrossBossTempleExchangeView>(ViewName::CrossBossTempleExchangeView);
  ASSERT_TRUE(ex && ex->GetPages() && ex->GetGoods());
  // The cell is fetched anew at each use, because switching pages may put another render in that
  // place.
  auto first = [&] { return ex->GetGoods()->GetItemAt(1); };
  // Page two puts a purchase title and price on the cells. Going there and back shows that page
  // one writes its own title and cost again instead of keeping what page two left.
  ASSERT_TRUE(h.Click(ex->GetPages()->GetItemAt(2)));
  h.Step(2);
  ASSERT_TRUE(h.Click(ex->GetPages()->GetItemAt(1)));
  h.Step(2);
  ASSERT_NE(first(), nullptr);
  EXPECT_EQ(dynamic_cast<engine::Button*>(first()->FindDescendantByName("btn_exchange"))->GetTitleText(), "兑 换");
  EXPECT_EQ(dynamic_cast<engine::Text*>(first()->FindDescendantByName("text_cost"))->GetString(), "10")
      << "the hand-in count of row 1";
}

TEST_F(CrossNpcTest, TheExchangeOutsideTheTempleRefusesAndItsPagesSwitchThePrices) {
  auto* view = h.Window<CrossBossTempleView>(ViewName::CrossBossTempleView);
  view->Open();
  h.Step();
  ASSERT_TRUE(h.Click(view->GetNode("temple_btn_3")));
  h.Step();
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::CrossBossTempleExchangeView)) << "scene 1 is no temple";
  // The neighbouring button hands in for the shown boss. With no record pushed that is boss 1, and
  // opr 2 marks a hand-in.
  ASSERT_TRUE(h.Click(view->GetNode("temple_btn_2")));
  const auto hand = h.Sent<CSCrossServerBossTempleHandIn>();
  ASSERT_EQ(hand.size(), 1u);
  EXPECT_EQ(hand[0].index(), 1);
  EXPECT_EQ(hand[0].opr(), 2);

  // Opened directly, past the button's scene check, which the window itself does not repeat. That
  // lets the pages be tested in scene 1.
  auto* ex = h.Window<CrossBossTempleExchangeView>(ViewName::CrossBossTempleExchangeView);
  ex->Open();
  h.Step();
  ASSERT_NE(ex->GetGoods(), nullptr);
  // Rows of the data list count from 0, while GetItemAt counts from 1, so type_of(0) and
  // GetItemAt(1) mean the same goods.
  auto type_of = [&](int row) {
    return std::any_cast<const BossTempleGoods&>(ex->GetGoods()->GetDataList()[row]).type;
  };
  EXPECT_EQ(type_of(0), 1);
  ASSERT_TRUE(h.Click(ex->GetPages()->GetItemAt(2)));
  h.Step();
  EXPECT_EQ(type_of(0), 2);
  EXPECT_EQ(type_of(1), 2);
  // The data switches with the page at once; the extra steps give the list time to build the cells
  // that are read next.
  h.Step(2);
  BaseRender* cell = ex->GetGoods()->GetItemAt(1);
  ASSERT_NE(cell, nullptr);
  auto* btn = dynamic_cast<engine::Button*>(cell->FindDescendantByName("btn_exchange"));
  ASSERT_NE(btn, nullptr);
  EXPECT_EQ(btn->GetTitleText(), "购 买");
  EXPECT_EQ(dynamic_cast<engine::Text*>(cell->FindDescendantByName("text_cost"))->GetString(), "30");
  ASSERT_TRUE(h.Click(btn));
  // Sent keeps earlier requests of the same type, so the hand-in is still entry 0 and the purchase
  // is entry 1. Both use one message and differ in opr: 2 hands in, 1 buys. Index 3 names the
  // goods, not its place on the page, which is 1.
  const auto buy = h.Sent<CSCrossServerBossTempleHandIn>();
  ASSERT_EQ(buy.size(), 2u);
  EXPECT_EQ(buy[1].index(), 3);
  EXPECT_EQ(buy[1].opr(), 1);
}

// The two numbers passed to ShowOf are the server's open day, 5, and the player's circle, 0. A
// line needs both reached, and a bound player is held to his own floor.
TEST_F(CrossNpcTest, TowerFloorsOpenByDayCircleAndBoundFloor) {
  using Cell = CrossServerPataNpcLevelCell;
  // Floor 0 as my_floor means no floor is bound; boss 1 marks the floor's boss as killed.
  const auto line = [](int floor, int my_floor, int day, int circle, int boss = 0) {
    return CrossPataLineData{floor, {floor, boss, 0}, {day, circle}, my_floor};
  };
  EXPECT_TRUE(Cell::ShowOf(line(2, 0, 1, 0), 5, 0).open);
  EXPECT_FALSE(Cell::ShowOf(line(2, 0, 1, 0), 5, 0).grey);
  EXPECT_TRUE(Cell::ShowOf(line(2, 2, 1, 0), 5, 0).open);
  EXPECT_FALSE(Cell::ShowOf(line(3, 2, 1, 0), 5, 0).open) << "bound to floor 2";
  EXPECT_EQ(Cell::ShowOf(line(3, 2, 1, 0), 5, 0).state_text, "") << "no day or circle text for another floor";
  // Day 7 is ahead of day 5 and circle 3 ahead of 0, so both conditions fail and only the day is
  // named.
  const Cell::Show day = Cell::ShowOf(line(4, 0, 7, 3), 5, 0);
  EXPECT_EQ(day.state_text, "第7日开放") << "the day before the circle";
  EXPECT_EQ(day.state_colour, "ff0000");
  // Day 3 has passed on day 5, which leaves the circle as the reason given.
  EXPECT_EQ(Cell::ShowOf(line(4, 0, 3, 3), 5, 0).state_text, "需要3转");
  // A killed boss greys the line even on the player's own floor, and the text points to the
  // ranking.
  const Cell::Show killed = Cell::ShowOf(line(2, 2, 1, 0, 1), 5, 0);
  EXPECT_TRUE(killed.grey);
  EXPECT_EQ(killed.state_text, "已击杀，可查看排行");
}

TEST_F(CrossNpcTest, EnteringAsksFirstOnlyWhileNoFloorIsBound) {
  // The open day is set before the window opens, because the floor lines compare it with their
  // table's day; floor 2 has to be open for the click to count.
  RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_NSERVER_OPENDAY, 5);
  auto* view = h.Window<CrossServerPataNpcView>(ViewName::CrossServerPataNpcView);
  view->Open();
  h.Step();
  EXPECT_EQ(h.Sent<CSReqGetCrossPataNpcData>().size(), 1u);
  SCCrossPataNpcViewData msg;
  // Seven entries are sent to a tower of five floors. The message leaves the player's floor unset,
  // which is the unbound state this test needs.
  for (int f = 1; f <= 7; ++f) msg.mutable_viewdata()->add_mydatalist()->set_floor(f);
  h.Push(msg);
  h.Step(2);
  ASSERT_NE(view->GetGrid(), nullptr);
  EXPECT_EQ(view->GetGrid()->GetCount(), 5) << "entries beyond the five floors get no line";
  auto* cell = dynamic_cast<CrossServerPataNpcLevelCell*>(view->GetGrid()->GetItemAt(2));
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(h.Click(cell->FindDescendantByName("layout_go")));
  h.Step();
  // The click only raises the question. Nothing may be sent until it is confirmed, and the
  // confirmation sends the floor of the clicked line and closes the window.
  ASSERT_NE(cell->GetAlert(), nullptr);
  EXPECT_TRUE(h.Sent<CSReqEnterCrossPataCopy>().empty());
  cell->GetAlert()->OnClickOk();
  h.Step();
  const auto sent = h.Sent<CSReqEnterCrossPataCopy>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].floor(), 2);
  EXPECT_FALSE(view->IsOpen());
}

TEST_F(CrossNpcTest, ABoundPlayerEntersHisFloorAtOnceAndSeesTheOthersGrey) {
  RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_NSERVER_OPENDAY, 5);
  auto* view = h.Window<CrossServerPataNpcView>(ViewName::CrossServerPataNpcView);
  ASSERT_NE(view, nullptr);
  view->Open();
  h.Step();
  SCCrossPataNpcViewData msg;
  for (int f = 1; f <= 5; ++f) {
    auto* d = msg.mutable_viewdata()->add_mydatalist();
    d->set_floor(f);
    // Rank 0 stands for no best place, so floor 2 shows 4 and the others show the text for none.
    d->set_rank(f == 2 ? 4 : 0);
  }
  msg.mutable_viewdata()->set_myfloor(2);
  h.Push(msg);
  h.Step(2);
  ASSERT_NE(view->GetGrid(), nullptr);
  auto line = [&](int f) { return view->GetGrid()->GetItemAt(f); };
  ASSERT_TRUE(line(2) && line(3));
  auto text = [](BaseRender* c, const char* name) {
    auto* t = dynamic_cast<engine::Text*>(c->FindDescendantByName(name));
    return t ? t->GetString() : std::string("<none>");
  };
  EXPECT_EQ(text(line(2), "text_old_rank"), "历史最佳名次：4");
  EXPECT_EQ(text(line(3), "text_old_rank"), "历史最佳名次：无") << "no best place";
  EXPECT_FALSE(line(3)->FindDescendantByName("layout_go")->IsTouchEnabled()) << "bound to floor 2";
  EXPECT_TRUE(line(2)->FindDescendantByName("layout_go")->IsTouchEnabled());
  // A floor's dot follows its own claim state only.
  SCCrossPataRankGetState states;
  auto* st = states.add_statelist();
  st->set_floor(3);
  st->set_state(1);
  h.Push(states);
  h.Step();
  for (int f = 1; f <= 5; ++f) {
    engine::Node* dot = line(f)->FindDescendantByName("img_remind");
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->IsVisible(), f == 3) << "floor " << f;
  }
  auto* cell = dynamic_cast<CrossServerPataNpcLevelCell*>(line(2));
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(h.Click(cell->FindDescendantByName("layout_go")));
  h.Step();
  // The cell still has no alert after the click, so the request below went out without a
  // confirmation.
  EXPECT_EQ(cell->GetAlert(), nullptr) << "no question for the bound floor";
  const auto sent = h.Sent<CSReqEnterCrossPataCopy>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].floor(), 2);
  EXPECT_FALSE(view->IsOpen());
}

TEST_F(CrossNpcTest, TheRankingsOwnLineShowsThePlaceItsAwardAndTheDamage) {
  // The ranking window takes its floor from this shared index. It is normally written by the click
  // on a floor line, so a test that opens the window directly must set it first.
  CrossActivityData::Instance->crossPataRankIndex = 2;
  auto* rank = h.Window<CrossServerPataRankView>(ViewName::CrossServerPataRankView);
  ASSERT_NE(rank, nullptr);
  rank->Open();
  h.Step();
  engine::Node* pane = rank->GetNode("itemPane");
  ASSERT_NE(pane, nullptr);
  // Collects item id and number from the award cells that are visible and filled. Hidden or empty
  // cells are skipped, so cells kept for reuse do not count as awards.
  auto own_items = [&] {
    std::vector<std::pair<int, int>> items;
    for (const auto& c : pane->GetChildren())
      if (auto* cell = dynamic_cast<BaseCell*>(c.get()); cell && cell->IsVisible() && cell->GetItem())
        items.emplace_back(cell->GetItem()->item_id, static_cast<int>(cell->GetItem()->num));
    return items;
  };
  auto text = [&](const char* name) { return rank->GetNode<engine::Text>(name)->GetString(); };
  struct Case {
    int place;
    std::int64_t hurt;
    const char* rank_text;
    std::vector<std::pair<int, int>> items;
  };
  // Floor 2 of the shipped tower rewards place 1 with five of item 2075 and places 2-10 with two.
  for (const Case& c : {Case{0, 0, "未上榜", {}}, Case{4, 35, "4", {{2075, 2}}}}) {
    SCCrossPataRankData msg;
    msg.mutable_rankdata()->set_myrank(c.place);
    msg.mutable_rankdata()->set_myhurt(c.hurt);
    h.Push(msg);
    h.Step();
    EXPECT_EQ(text("text_rank"), c.rank_text);
    EXPECT_EQ(text("text_hurt"), std::to_string(c.hurt) + "万");
    EXPECT_EQ(own_items(), c.items) << "place " << c.place;
  }
}

// Follows one floor from the click on its line to the claim, so the floor number has to survive
// the change of window through the shared index.
TEST_F(CrossNpcTest, AFloorsRankingFollowsThatFloorsClaimStateAndClaimsIt) {
  auto* floors = h.Window<CrossServerPataNpcView>(ViewName::CrossServerPataNpcView);
  auto* rank = h.Window<CrossServerPataRankView>(ViewName::CrossServerPataRankView);
  ASSERT_TRUE(floors && rank);
  floors->Open();
  h.Step();
  SCCrossPataNpcViewData view_data;
  for (int f = 1; f <= 5; ++f) view_data.mutable_viewdata()->add_mydatalist()->set_floor(f);
  h.Push(view_data);
  h.Step(2);
  ASSERT_TRUE(floors->GetGrid() && floors->GetGrid()->GetItemAt(3));
  // The click stores the floor, closes the floor window and opens the ranking, which then asks the
  // server for that floor.
  ASSERT_TRUE(h.Click(floors->GetGrid()->GetItemAt(3)->FindDescendantByName("layout_rank")));
  h.Step(2);
  EXPECT_EQ(CrossActivityData::Instance->crossPataRankIndex, 3);
  EXPECT_FALSE(floors->IsOpen());
  ASSERT_TRUE(rank->IsOpen());
  const auto asked = h.Sent<CSReqGetCrossPataRankData>();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].floor(), 3);

  auto* get = rank->GetNode<engine::Button>("btn_get");
  engine::Node* got = rank->GetNode("has_get");
  ASSERT_TRUE(get && got);
  SCCrossPataRankData ranking;
  // The ranking message names no floor in its own state field; the state is booked on the floor
  // being viewed, here 3.
  ranking.mutable_rankdata()->set_mygetstate(1);
  h.Push(ranking);
  h.Step();
  EXPECT_TRUE(get->IsVisible() && get->IsEnabled()) << "the ranking stores floor 3's state";
  ASSERT_TRUE(h.Click(get));
  h.Step();
  const auto claims = h.Sent<CSReqCrossPataGetAward>();
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0].type(), 1);
  EXPECT_EQ(claims[0].floor(), 3);

  // For the viewed floor, state 0 shows a disabled button, 1 an enabled one and 2 the stamp in its
  // place. The last case sends floor 1 alone: floor 3 had state 1 just before and now shows
  // nothing, so a new list replaces the old states as a whole.
  const struct {
    int floor, state;
    bool button, enabled, stamp;
  } cases[] = {{3, 0, true, false, false},
               {3, 2, false, false, true},
               {3, 1, true, true, false},
               {1, 1, false, false, false}};  // nothing for floor 3
  for (const auto& c : cases) {
    SCCrossPataRankGetState states;
    auto* s = states.add_statelist();
    s->set_floor(c.floor);
    s->set_state(c.state);
    h.Push(states);
    h.Step();
    EXPECT_EQ(get->IsVisible(), c.button) << c.floor << "/" << c.state;
    // A hidden button's enabled flag means nothing to the player, so it is compared only while the
    // button shows.
    if (c.button) {
      EXPECT_EQ(get->IsEnabled(), c.enabled) << c.floor << "/" << c.state;
    }
    EXPECT_EQ(got->IsVisible(), c.stamp) << c.floor << "/" << c.state;
  }
}

// A goods entry carries two numbers: shopidx finds its row in the library, index is its slot in
// the shop. The purchase has to send the slot, although the request's field is also called
// shopidx.
TEST_F(CrossNpcTest, BuyingGemGoodsNamesTheGoodsSlotInTheGemShop) {
  auto* view = h.Window<CrossServerGemNpcView>(ViewName::CrossServerGemNpcView);
  ASSERT_NE(view, nullptr);
  view->Open();
  h.Step();
  SCcommonShopData msg;
  auto* d = msg.mutable_shopdata();
  d->set_shopid(enCommonShop::enCommonShop_CrossDiamondPataShop);
  d->set_shopsubidx(1);
  // Starting the countdown now leaves the full time, so the window cannot close during the clicks.
  d->set_djs(TimeCtrl::ServerNowSeconds());
  auto* g = d->add_itemlist();
  g->set_shopidx(1);
  g->set_index(6);  // the slot differs from the library row
  h.Push(msg);
  h.Step(2);
  ASSERT_TRUE(view->GetGrid() && view->GetGrid()->GetItemAt(1));
  ASSERT_TRUE(h.Click(view->GetGrid()->GetItemAt(1)->FindDescendantByName("btn_buy")));
  h.Step(2);
  // The shop's button does not buy by itself; it opens the quick-buy window, and that window's
  // button sends the request with a number of 1.
  auto* quick = h.Window<QuickBuyCombine>(ViewName::QuickBuyCombine);
  ASSERT_TRUE(quick && quick->IsOpen());
  ASSERT_TRUE(h.Click(quick->GetNode("btn_qbc_buy")));
  h.Step();
  const auto buys = h.Sent<CSShopCommonBuy>();
  ASSERT_EQ(buys.size(), 1u);
  EXPECT_EQ(buys[0].shopid(), enCommonShop::enCommonShop_CrossDiamondPataShop);
  EXPECT_EQ(buys[0].shopidx(), 6);
  EXPECT_EQ(buys[0].num(), 1);
}

TEST_F(CrossNpcTest, TheRankingFillsToTwentyLines) {
  // Awards depend on the floor, so one is chosen before PlaceAward is asked.
  CrossActivityData::Instance->crossPataRankIndex = 1;
  // Builds a ranking of n players named r0, r1 and so on, which makes entry 4 of five players
  // "r4".
  const auto lines = [](int n) {
    CrossPataRankRecord r;
    for (int i = 0; i < n; ++i) r.rankList.push_back({"r" + std::to_string(i), 10});
    return CrossServerPataRankView::Lines(r);
  };
  EXPECT_EQ(lines(0).size(), 20u);
  EXPECT_EQ(lines(0)[0].userData.name, "虚位以待");
  // Players keep their places at the front and placeholders fill the rest: 5 names and 15 free
  // lines. A longer ranking is not cut, as 25 entries give 25 lines.
  const auto five = lines(5);
  ASSERT_EQ(five.size(), 20u);
  EXPECT_EQ(five[4].userData.name, "r4");
  EXPECT_EQ(five[5].userData.name, "虚位以待");
  EXPECT_EQ(lines(25).size(), 25u);
  EXPECT_FALSE(CrossServerPataRankView::PlaceAward(1).empty());
  EXPECT_TRUE(CrossServerPataRankView::PlaceAward(11).empty());
}

TEST_F(CrossNpcTest, TheGemShopKeepsItsOwnDataStrikesOnlyADifferentPriceAndClosesAtTheEnd) {
  auto* view = h.Window<CrossServerGemNpcView>(ViewName::CrossServerGemNpcView);
  ASSERT_NE(view, nullptr);
  view->Open();
  h.Step();
  const auto asked = h.Sent<CSShopCommonRefresh>();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].shopid(), enCommonShop::enCommonShop_CrossDiamondPataShop);
  // One reading of the server time serves all the pushes below, so their remaining times stay
  // relative to the same moment.
  const std::int64_t now = TimeCtrl::ServerNowSeconds();
  // 100 s remain. Goods 1 is bought up to its limit of 3, goods 9 is unknown to the library and
  // gets dropped, and goods 2 moves up to place 2.
  Shop(enCommonShop::enCommonShop_CrossDiamondPataShop, 1, {{1, 3}, {9, 0}, {2, 0}}, now - 600 + 100);
  ASSERT_NE(view->GetGrid(), nullptr);
  ASSERT_EQ(view->GetGrid()->GetCount(), 2) << "row 9 has no goods";
  // Both foreign messages carry a single goods entry, so a window that took either one over would
  // show a count of 1 instead of 2.
  Shop(3, 1, {{1, 0}}, now);
  EXPECT_EQ(view->GetGrid()->GetCount(), 2) << "another shop's data changes nothing";
  Shop(enCommonShop::enCommonShop_CrossDiamondPataShop, 0, {{1, 0}}, now);
  EXPECT_EQ(view->GetGrid()->GetCount(), 2) << "library 0 changes nothing";
  h.Step(2);
  BaseRender* full = view->GetGrid()->GetItemAt(1);
  BaseRender* one = view->GetGrid()->GetItemAt(2);
  ASSERT_TRUE(full && one);
  EXPECT_EQ(full->GetPosition().y, one->GetPosition().y) << "four goods to a row";
  EXPECT_GT(one->GetPosition().x, full->GetPosition().x);
  // The selection frame does not exist until its goods are selected, so its absence is tested as
  // null and not as hidden.
  EXPECT_EQ(full->FindDescendantByName("gem_goods_select"), nullptr);
  view->GetGrid()->SelectIndex(2);
  ASSERT_NE(one->FindDescendantByName("gem_goods_select"), nullptr) << "the selected goods wear the frame";
  EXPECT_TRUE(one->FindDescendantByName("gem_goods_select")->IsVisible());
  EXPECT_FALSE(dynamic_cast<engine::Button*>(full->FindDescendantByName("btn_buy"))->IsEnabled())
      << "limit 3, bought 3";
  // The old price is struck through only where it differs from the real one. Goods 1 has two
  // prices and gets the line; goods 2 has one, so the second price is hidden as well.
  EXPECT_NE(full->FindDescendantByName("showMoney")->GetChildByName(CrossServerGemNpcShopCell::kStrikeLine), nullptr);
  EXPECT_EQ(one->FindDescendantByName("showMoney")->GetChildByName(CrossServerGemNpcShopCell::kStrikeLine), nullptr)
      << "showCount = count: one price";
  EXPECT_FALSE(one->FindDescendantByName("needMoney")->IsVisible());

  // now - 600 + 1 leaves one second. The helper's single step both writes the countdown text and
  // runs it out, so the text is still there when the window is already closed.
  Shop(enCommonShop::enCommonShop_CrossDiamondPataShop, 1, {{1, 0}}, now - 600 + 1);
  EXPECT_FALSE(view->GetNode<engine::Text>("text_djs")->GetString().empty()) << "1 s left shows once";
  EXPECT_FALSE(view->IsOpen()) << "and closes on that step";
  view->Open();
  h.Step();
  // The 600 s ended 100 s ago. No countdown starts, so nothing closes the window and its text
  // stays empty.
  Shop(enCommonShop::enCommonShop_CrossDiamondPataShop, 1, {{1, 0}}, now - 700);
  EXPECT_TRUE(view->IsOpen()) << "a window already over stays open";
  EXPECT_TRUE(view->GetNode<engine::Text>("text_djs")->GetString().empty());
}

// A swipe must travel more than 50 to count: 50 does nothing, 51 steps. Moving left goes to the
// next boss, moving right to the previous one.
TEST_F(CrossNpcTest, ASwipeOnTheTempleStepsOnceLikeItsArrow) {
  auto* view = h.Window<CrossBossTempleView>(ViewName::CrossBossTempleView);
  ASSERT_NE(view, nullptr);
  view->Open();
  h.Step();
  Temple({2, 1, 0});
  ASSERT_EQ(view->GetCurBossIndex(), 2);
  engine::Node* pane = view->GetNode("clickPane");
  ASSERT_NE(pane, nullptr);
  const engine::Rect r = pane->GetBoundingBoxInWorld();
  // The touch begins in the middle of the pane in world coordinates, so it lands on the pane
  // wherever the layout puts it.
  const engine::Vec2 at{r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2};
  auto& input = engine::GameScene::Current()->Input();
  // The finger moves to `dx`, waits out any slide, then goes on to `then`.
  const struct {
    double dx, then;
    int boss;
  } cases[] = {{-50, -50, 2}, {-120, -400, 3}, {200, 400, 2}, {51, 51, 1}};
  for (const auto& c : cases) {
    input.TouchBegan(1, at);
    input.TouchMoved(1, {at.x + c.dx, at.y});
    // The slide ends while the finger is still down. The next move is therefore not blocked by the
    // slide, and only the once-per-touch rule can stop another step.
    h.Advance(0.3);
    input.TouchMoved(1, {at.x + c.then, at.y});
    input.TouchEnded(1, {at.x + c.then, at.y});
    h.Advance(0.3);
    EXPECT_EQ(view->GetCurBossIndex(), c.boss) << c.dx;
  }
}

}  // namespace
