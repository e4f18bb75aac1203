// The battle royale: the controller's record and events, the enrolment window (counts, button,
// purchase, countdown, tier, the drop map) and the match's equipment and result windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bag.pb.h"
#include "cross_chiji.pb.h"
#include "engine/game_scene.h"
#include "engine/list_view.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/cross_activity_3v3/cross_service_3v3_data.h"
#include "game/cross_service_activity/cross_chiji/chi_ji_cfg.h"
#include "game/cross_service_activity/cross_chiji/chi_ji_ctrl.h"
#include "game/cross_service_activity/cross_chiji/chi_ji_view.h"
#include "game/cross_service_activity/cross_chiji/cross_chi_ji_views.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/role/role_data.h"
#include "item.pb.h"
#include "runtime/event_system.h"
#include "support/in_game_test.h"

namespace {

// The numbers of one record message, with defaults that leave 6 - 1 = 5 entries. Tests name just
// the fields they change. Designated initialisers must follow the declaration order in C++, so a
// new field's place here matters to the callers.
struct Info {
  int chiji = 1, v3 = 1, bought = 0, max = 6, used = 1, range = 5, need = 50, cur = 12, djs = 30, role3v3 = 4;
};

// Feeds the controller server messages and reads the windows back by node name, so record, events
// and display are tested along the path they take in play.
class ChiJiTest : public InGameTest {
 protected:
  ChiJiCtrl& ctrl() { return *ChiJiCtrl::Instance; }
  // Sends a whole record. The player's own numbers go into the nested part, while the match's
  // counts, the countdown and the 3v3's queue count sit beside it in the outer message.
  void RankInfo(const Info& i) {
    SCCrossEatChickenRankInfoIss msg;
    auto* m = msg.mutable_my_info();
    m->set_my_enroll_state_chiji(i.chiji);
    m->set_my_enroll_state_3v3(i.v3);
    m->set_today_buy_cnt(i.bought);
    m->set_today_max_cnt(i.max);
    m->set_today_used_cnt(i.used);
    m->set_my_drop_range(i.range);
    msg.set_need_join_max(i.need);
    msg.set_cur_match_player_cnt(i.cur);
    msg.set_djs(i.djs);
    msg.set_rolenum3v3(i.role3v3);
    h.Push(msg);
    h.Step();
  }
  // Opening makes the window ask for its record, but no answer comes by itself here; a test pushes
  // one with RankInfo.
  ChiJiView* OpenMain() {
    auto* v = h.Window<ChiJiView>(ViewName::ChiJiView);
    if (!v) return nullptr;
    v->Open();
    h.Step();
    return v;
  }
  // The marker keeps an absent node apart from an empty text, which the countdown test needs, as
  // it expects "" once the time is up.
  std::string Text(XuiBaseView* v, const char* name) {
    auto* t = v->GetNode<engine::Text>(name);
    return t ? t->GetString() : "<none>";
  }
  std::string Title(XuiBaseView* v, const char* name) {
    auto* b = v->GetNode<engine::Button>(name);
    return b ? b->GetTitleText() : "<none>";
  }
  // Adds a single item as the server would. Each call in the tests passes its own code in the
  // item's series, so the bag receives separate items and not the same one again.
  void BagAdd(int item_id, std::int64_t code) {
    SCAddOneItemToBag add;
    add.mutable_equip()->mutable_series()->set_date(3);
    add.mutable_equip()->mutable_series()->set_code(code);
    add.mutable_equip()->set_item_id(item_id);
    add.mutable_equip()->set_num(1);
    add.set_reason(ItemGetType::ScenePickup);  // picked up in the match
    h.Push(add);
    h.Step(2);  // the bag tells its listeners on the next tick
  }
};

TEST_F(ChiJiTest, TheRecordArrivesWholeAndThePatchesKeepWhatTheyDoNotCarry) {
  EXPECT_EQ(ctrl().GetHaveNum(), 0) << "before the record";
  // A patch before the record is dropped, without its event.
  int enrol_events = 0;
  // The binding stays for the whole test. The final count of 1 therefore also proves that the
  // early patch raised no event.
  ScopedBinding b(GlobalEventSystem::Bind(CrossServiceEvent::ChiJiEnrollStateChange, [&](int) { ++enrol_events; }));
  SCCrossEatChickenEnrollStateIss early;
  early.set_my_enroll_state_chiji(2);
  h.Push(early);
  SCCrossEatChickenDropRangeIss early_range;
  early_range.set_my_drop_range(3);
  h.Push(early_range);
  h.Step();
  EXPECT_FALSE(ctrl().GetMyInfo());
  EXPECT_EQ(enrol_events, 0);

  // The 3v3's queue count is stored before either event fires, main data first.
  std::vector<std::string> order;
  // Each listener notes the 3v3 count it sees at the moment it is called. Were the count stored
  // after the first event, that entry would not read "main 7"; the vector also fixes the order of
  // the two events.
  ScopedBinding m(GlobalEventSystem::Bind(CrossServiceEvent::ChiJiMainDataChange, [&] {
    order.push_back("main " + std::to_string(CrossService3v3Data::Instance->GetPiPeiRoleNumInfo().value_or(-1)));
  }));
  ScopedBinding v(GlobalEventSystem::Bind(CrossServiceEvent::CrossService3v3DataChange, [&] {
    order.push_back("3v3 " + std::to_string(CrossService3v3Data::Instance->GetPiPeiRoleNumInfo().value_or(-1)));
  }));
  RankInfo({.chiji = 1, .v3 = 2, .bought = 0, .max = 6, .used = 1, .range = 5, .role3v3 = 7});
  EXPECT_EQ(order, (std::vector<std::string>{"main 7", "3v3 7"}));
  // Entries left are the day's maximum less those used: 6 - 1 = 5.
  EXPECT_EQ(ctrl().GetHaveNum(), 5);
  EXPECT_EQ(ctrl().need_join_max, 50);
  EXPECT_EQ(ctrl().cur_match_player_cnt, 12);

  // A purchase raises the day's allowance; the states and the range stay.
  SCCrossEatChickenTimesChange times;
  times.set_today_buy_cnt(1);
  times.set_today_max_cnt(7);
  h.Push(times);
  h.Step();
  ASSERT_TRUE(ctrl().GetMyInfo());
  EXPECT_EQ(ctrl().GetHaveNum(), 6);
  EXPECT_EQ(ctrl().GetMyInfo()->my_enroll_state_chiji, 1);
  EXPECT_EQ(ctrl().GetMyInfo()->my_enroll_state_3v3, 2);
  EXPECT_EQ(ctrl().GetMyInfo()->my_drop_range, 5);

  // The reverse of the purchase patch: the states change and the counts must stay, so the maximum
  // raised to 7 is checked once more.
  SCCrossEatChickenEnrollStateIss state;
  state.set_my_enroll_state_chiji(2);
  state.set_my_enroll_state_3v3(1);
  state.set_remind_state(9);
  h.Push(state);
  h.Step();
  EXPECT_EQ(enrol_events, 1);
  EXPECT_EQ(ctrl().GetMyInfo()->today_max_cnt, 7) << "the counts stay";
}

TEST_F(ChiJiTest, ProgressAndResultAreReplacedWholeAndTheResultOpensItsWindow) {
  SCEatChickenProgressIss p;
  p.set_kill_cnt(2);
  p.set_alive_cnt(40);
  p.set_range_id(4);
  p.set_rest_time(20);
  h.Push(p);
  // Leaves out the range and the remaining time on purpose. The stored range must go from 4 to 0,
  // since progress is not merged the way the patches to the player's record are.
  SCEatChickenProgressIss q;
  q.set_kill_cnt(3);
  q.set_alive_cnt(37);
  h.Push(q);
  h.Step();
  ASSERT_TRUE(ctrl().warInfo);
  EXPECT_EQ(ctrl().warInfo->alive_cnt, 37);
  EXPECT_EQ(ctrl().warInfo->range_id, 0) << "replaced whole";
  // The result opens its window by itself; nothing in the test asks for it.
  SCEatChickenResultIss r;
  r.set_my_rank(1);
  r.set_kill_cnt(3);
  r.set_my_score(120);
  h.Push(r);
  h.Step();
  ASSERT_TRUE(ctrl().warResult);
  EXPECT_EQ(ctrl().warResult->my_score, 120);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::CrossChiJiResultView));
}

// First checks the mapping from state to title and enabled flag on its own, then the same states
// on the open window with the operation each click sends.
TEST_F(ChiJiTest, TheEnrolButtonFollowsTheStateAndSendsTheOperation) {
  EXPECT_EQ(ChiJiView::Button(0).title, "报 名");
  EXPECT_FALSE(ChiJiView::Button(0).enabled);
  EXPECT_TRUE(ChiJiView::Button(1).enabled);
  EXPECT_EQ(ChiJiView::Button(2).title, "取 消");
  EXPECT_FALSE(ChiJiView::Button(7).enabled) << "an unknown state is not enrolment";

  ChiJiView* v = OpenMain();
  ASSERT_NE(v, nullptr);
  // Exactly one request goes out on opening; a second would mean the window asks twice for the
  // same record.
  EXPECT_EQ(h.Sent<CSCrossEatChickenRankInfoReq>().size(), 1u);
  RankInfo({});
  // Players matched so far over the number needed, and below it the entries left over the day's
  // maximum: 12/50 and 5/6.
  EXPECT_EQ(Text(v, "curResignNum"), "12/50");
  EXPECT_EQ(Text(v, "myNum"), "5/6");
  EXPECT_FALSE(v->GetNode("btn_add")->IsVisible());
  ASSERT_TRUE(h.Click(v->GetNode("btn_go")));
  // The state changes while the window is open, so the button has to follow the event. The same
  // button then sends 2 to cancel where it first sent 1 to enrol.
  SCCrossEatChickenEnrollStateIss state;
  state.set_my_enroll_state_chiji(2);
  h.Push(state);
  h.Step();
  EXPECT_EQ(Title(v, "btn_go"), "取 消");
  ASSERT_TRUE(h.Click(v->GetNode("btn_go")));
  const auto ops = h.Sent<CSCrossEatChickenJoinOperReq>();
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[0].join_operate(), 1);
  EXPECT_EQ(ops[1].join_operate(), 2);
}

TEST_F(ChiJiTest, WithoutEntriesTheButtonBuysAtTheRisingPrice) {
  ChiJiView* v = OpenMain();
  ASSERT_NE(v, nullptr);
  // All 6 entries are used and two purchases made, so the next one is the third.
  RankInfo({.bought = 2, .max = 6, .used = 6});
  EXPECT_EQ(Text(v, "myNum"), "0/6");
  EXPECT_TRUE(v->GetNode("btn_add")->IsVisible());
  ASSERT_TRUE(h.Click(v->GetNode("btn_go")));
  Alert* alert = v->GetBuyAlert();
  ASSERT_NE(alert, nullptr) << "no entries: the enrol button buys";
  EXPECT_TRUE(alert->IsOpen());
  EXPECT_NE(alert->GetLableString().find("40"), std::string::npos) << "third purchase: 20 + 2 x 10";
  // A click that buys must not enrol as well: with no entry left, the player has nothing to enrol
  // with.
  EXPECT_TRUE(h.Sent<CSCrossEatChickenJoinOperReq>().empty());
  alert->OnClickOk();
  h.Step();
  EXPECT_EQ(h.Sent<CSCrossEatChickenBuyTimes>().size(), 1u);
  // Today's purchases used up: sent at once, the server's refusal tells the player.
  RankInfo({.bought = 3, .max = 6, .used = 6});
  // Closed first, so that the check below shows that this click did not open the question again.
  alert->Close();
  ASSERT_TRUE(h.Click(v->GetNode("btn_add")));
  EXPECT_EQ(h.Sent<CSCrossEatChickenBuyTimes>().size(), 2u);
  EXPECT_FALSE(alert->IsOpen());
  // An allowance restored later keeps the buy button shown while the window is loaded.
  RankInfo({.max = 6, .used = 1});
  EXPECT_TRUE(v->GetNode("btn_add")->IsVisible());
}

// Covers the three ways the countdown can go: a value of 0 that never starts it, a restart by a
// second message, and the run down to zero that clears the text and ends the timer.
TEST_F(ChiJiTest, TheCountdownRunsOnOneTimerAndStopsEmptyAtZero) {
  ChiJiView* v = OpenMain();
  ASSERT_NE(v, nullptr);
  RankInfo({.djs = 0});
  EXPECT_EQ(Text(v, "text_djs"), "");
  EXPECT_FALSE(v->CountdownRunning());
  RankInfo({.djs = 3});
  EXPECT_NE(Text(v, "text_djs").find(Language::Text("ChiJi", "enterDJS")), std::string::npos);
  EXPECT_TRUE(v->CountdownRunning());
  // A second push restarts from its value; a second timer would count down twice as fast.
  SCCrossEatChickenMatchCntIss cnt;
  cnt.set_cur_match_player_cnt(13);
  cnt.set_djs(3);
  h.Push(cnt);
  h.Step();
  EXPECT_EQ(Text(v, "curResignNum"), "13/50");
  // Just over two of the three seconds, so the second tick has surely run and one second is left.
  // With two timers, four ticks would have passed and the text would already be empty.
  h.Advance(2.05);
  EXPECT_NE(Text(v, "text_djs"), "") << "one second left";
  h.Advance(1.0);
  EXPECT_EQ(Text(v, "text_djs"), "");
  EXPECT_FALSE(v->CountdownRunning());
}

// The scores sit on the edges of the rows: 100 and 499 both belong to the first tier, and 1999
// still to the one below the top. Below 100 there is no row, and a fixed name stands in.
TEST_F(ChiJiTest, TheTierIsTheFirstRowHoldingTheScoreBoundsIncluded) {
  struct Case {
    std::int64_t score;
    const char* name;
  } cases[] = {{99, "暂无"}, {100, "青铜"}, {499, "青铜"}, {1999, "钻石"}, {2000, "王者"}};
  for (const Case& c : cases) EXPECT_EQ(ChiJiView::TierName(c.score), c.name) << c.score;
  // The window shows the role's score and its tier, and follows the score.
  RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_STEP_SCORE, 450);
  ChiJiView* v = OpenMain();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(Text(v, "myJifen"), "450");
  EXPECT_EQ(Text(v, "myLevelName"), "青铜");
  // The texts are read without a step in between, so the window has to update inside the attribute
  // change itself and not on a later frame.
  RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_STEP_SCORE, 2000);
  EXPECT_EQ(Text(v, "myJifen"), "2000");
  EXPECT_EQ(Text(v, "myLevelName"), "王者");
}

TEST_F(ChiJiTest, AMapTouchPicksTheRangeWhereItEndsOrIsCancelledAndNothingOutsideTheMap) {
  // Column by column: 1..3 the left column top to bottom, 7..9 the right one.
  struct Case {
    double x, y;
    std::optional<int> range;
  } cases[] = {{600, 470, 7},
               {10, 10, 3},
               {312, 238, 5},
               {10, 477, 1},
               {10, 0, std::nullopt},
               {-1, 200, std::nullopt},
               {624, 200, std::nullopt},
               {300, 478, std::nullopt},
               {300, -5, std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(ChiJiView::RangeAt(c.x, c.y, 624, 477), c.range) << c.x << "," << c.y;

  ChiJiView* v = OpenMain();
  ASSERT_NE(v, nullptr);
  // Starts from range 1, so both picks below, 7 and 5, ask for a range other than the current one.
  RankInfo({.range = 1});
  engine::Node* map = v->GetNode("img_bg");
  ASSERT_NE(map, nullptr);
  // A touch on the right column's top area, through the input dispatcher.
  const engine::Vec2 at = map->ConvertToWorldSpace({600, 470});
  ASSERT_TRUE(h.Click(map)) << "the map takes touches";
  // Taken after the click above, since that click is itself a touch on the map and may have sent a
  // pick.
  const std::size_t before = h.Sent<CSCrossEatChickenSetDropRangeReq>().size();
  auto& input = engine::GameScene::Current()->Input();
  input.TouchBegan(7, at);
  input.TouchEnded(7, at);
  const auto sent = h.Sent<CSCrossEatChickenSetDropRangeReq>();
  ASSERT_EQ(sent.size(), before + 1);
  EXPECT_EQ(sent.back().drop_range_id(), 7);
  // Moving picks nothing; a touch cancelled on the map picks where it was.
  const engine::Vec2 centre = map->ConvertToWorldSpace({312, 238});
  input.TouchBegan(8, centre);
  // One unit to the right stays within the middle tile. Still nothing may be sent: the pick waits
  // for the touch to end or be cancelled.
  input.TouchMoved(8, {centre.x + 1, centre.y});
  EXPECT_EQ(h.Sent<CSCrossEatChickenSetDropRangeReq>().size(), before + 1);
  input.TouchCancelled(8);
  const auto cancelled = h.Sent<CSCrossEatChickenSetDropRangeReq>();
  ASSERT_EQ(cancelled.size(), before + 2);
  EXPECT_EQ(cancelled.back().drop_range_id(), 5);
}

// Ranges run down the columns, so going from 1 to 5 is one column right and one row down: x grows
// by 208 and y drops by 159.
TEST_F(ChiJiTest, TheRangeShownHidesItsTileAndMovesTheMarkerByColumnAndRow) {
  ChiJiView* v = OpenMain();
  ASSERT_NE(v, nullptr);
  engine::Node* marker = v->GetNode("selectArea");
  ASSERT_NE(marker, nullptr);
  RankInfo({.range = 1});
  // The later position is compared with this one, so the check does not depend on where the layout
  // puts the marker.
  const engine::Vec2 start = marker->GetPosition();
  SCCrossEatChickenDropRangeIss r;
  r.set_my_drop_range(5);
  h.Push(r);
  h.Step();
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(v->GetNode("map_fore_" + std::to_string(i))->IsVisible(), i != 5) << i;
  EXPECT_DOUBLE_EQ(marker->GetPosition().x, start.x + 208);
  EXPECT_DOUBLE_EQ(marker->GetPosition().y, start.y - 159);
  EXPECT_EQ(Text(v, "text_cur_drop"), ChiJiCfg::Read().RangeName(5).value_or("?"));
  EXPECT_EQ(v->GetDropList()->GetCurSelectIndex(), 5);
  // Showing a range also selects its row in the drop list. That selection must not be taken for
  // the player's choice, or each update from the server would be answered with a new request.
  EXPECT_TRUE(h.Sent<CSCrossEatChickenSetDropRangeReq>().empty()) << "showing sends nothing";
  // A range the table lacks: "--", nothing else moved.
  r.set_my_drop_range(12);
  h.Push(r);
  h.Step();
  EXPECT_EQ(Text(v, "text_cur_drop"), "--");
  EXPECT_FALSE(v->GetNode("map_fore_5")->IsVisible());
  // Picking a row of the drop list asks for it and folds the list.
  ASSERT_TRUE(h.Click(v->GetNode("toggle_on")));
  EXPECT_TRUE(v->GetNode("layout_drop_select")->IsVisible());
  // Stands for the player's own choice, so exactly one request with range 2 goes out and the list
  // folds again.
  v->GetDropList()->SelectIndex(2);
  EXPECT_FALSE(v->GetNode("layout_drop_select")->IsVisible());
  const auto sent = h.Sent<CSCrossEatChickenSetDropRangeReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].drop_range_id(), 2);
}

// The panel collects what is added to the bag while it is open. For each slot it keeps the item
// with the highest level, in whatever order the items arrive.
TEST_F(ChiJiTest, TheEquipmentPanelKeepsTheBestLevelPerSlotAndStartsEmpty) {
  EXPECT_FALSE(CrossChiJiEquipView::Entry(2075)) << "outside the table";
  ASSERT_TRUE(CrossChiJiEquipView::Entry(2549));
  EXPECT_EQ(CrossChiJiEquipView::Entry(2549)->index, 8);
  // The bag gets its size and an empty item list before the panel opens, so the items added later
  // are the first ones it holds.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 60);
  h.Push(SCRoleBagItemList{});
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::CrossChiJiEquipView));
  h.Step(2);
  auto* v = h.Window<CrossChiJiEquipView>(ViewName::CrossChiJiEquipView);
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(v->IsCollapsed());
  BagAdd(2526, 1);
  // Item 2525 belongs to the same slot but has a lower level than 2526, so arriving later does not
  // let it take the place.
  BagAdd(2525, 2);
  ASSERT_TRUE(v->Shown(1));
  EXPECT_EQ(v->Shown(1)->item_id, 2526) << "2525 after 2526 keeps level 3";
  EXPECT_EQ(v->Shown(1)->level, 3);
  // Reads the number drawn on the cell and not the panel's record, so the two are checked
  // separately.
  const auto level_text = [&](int slot) {
    auto* t =
        dynamic_cast<engine::Text*>(v->GetCell(slot)->GetChildByName("chiji_equip_level_" + std::to_string(slot)));
    return t ? t->GetString() : std::string("(none)");
  };
  EXPECT_EQ(level_text(1), "3") << "the cell's top-left text is the kept level";
  BagAdd(2530, 3);
  BagAdd(2532, 4);
  EXPECT_EQ(v->Shown(2)->item_id, 2532) << "a higher level replaces";
  EXPECT_EQ(level_text(2), "3") << "level 1 gave way to level 3";
  // This item is not in the equipment table, so it goes into the bag without filling a slot; slots
  // 3 to 8 stay empty.
  BagAdd(2075, 5);
  for (int s = 3; s <= 8; ++s) EXPECT_FALSE(v->Shown(s)) << s;
  EXPECT_TRUE(v->GetCell(1)->IsVisible());
  EXPECT_FALSE(v->GetCell(3)->IsVisible());
  // Reopening empties the slots, whatever the bag still holds.
  v->Close();
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::CrossChiJiEquipView));
  h.Step();
  for (int s = 1; s <= 8; ++s) {
    EXPECT_FALSE(v->Shown(s)) << s;
    EXPECT_FALSE(v->GetCell(s)->IsVisible()) << s;
  }
  // The toggles fold and unfold the panel.
  ASSERT_TRUE(h.Click(v->GetNode("toggle_2")));
  EXPECT_FALSE(v->IsCollapsed());
  EXPECT_TRUE(v->GetNode("layout_content")->IsVisible());
}

// Adds the match's end to the base fixture: a pushed result brings up the result window, and the
// tests read that.
class ChiJiResultTest : public ChiJiTest {
 protected:
  // Returns null when the window is absent or not yet loaded, as its texts can be read only after
  // loading. The kill count is fixed at 3; rank and score are what the tests vary.
  CrossChiJiResultView* Result(int rank, int score) {
    SCEatChickenResultIss r;
    r.set_my_rank(rank);
    r.set_kill_cnt(3);
    r.set_my_score(score);
    h.Push(r);
    h.Step(3);
    auto* v = h.Window<CrossChiJiResultView>(ViewName::CrossChiJiResultView);
    return v && v->IsLoaded() ? v : nullptr;
  }
};

TEST_F(ChiJiResultTest, ThePlaceKillsAndScoreShowWithThePlacesText) {
  // Leaves 6 - 1 = 5 entries, so the button offers another match. With none left it would read as
  // a plain confirmation, as the next test shows.
  RankInfo({.max = 6, .used = 1});
  CrossChiJiResultView* v = Result(1, 120);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(Text(v, "text_myRank"), "第1名");
  EXPECT_EQ(Text(v, "text_myKill"), "击杀3名");
  EXPECT_EQ(Text(v, "text_jifen"), "积分+120");
  EXPECT_EQ(Text(v, "text_rank"), Language::Get("ChiJi", "isNumOne", 1).value_or("?"));
  EXPECT_EQ(Text(v, "txt_btn_title"), Language::Text("ChiJi", "againTxt") + "(10)");
  v->Close();
  h.Step();
  // The texts differ by place: the winner gets the first and fourth place the second. A score of 0
  // still shows with its plus sign.
  v = Result(4, 0);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(Text(v, "text_rank"), Language::Get("ChiJi", "isNumOne", 2).value_or("?"));
  EXPECT_EQ(Text(v, "text_jifen"), "积分+0");
}

TEST_F(ChiJiResultTest, TheTenthTickClosesTheWindowAndOpensTheEnrolment) {
  RankInfo({.max = 6, .used = 6});
  CrossChiJiResultView* v = Result(2, 50);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(Text(v, "txt_btn_title"), Language::Text("Common", "Confirm") + "(10)") << "no entries left";
  // The number in the title falls by one each second: 10 - 3 = 7.
  h.Advance(3.0);
  EXPECT_EQ(Text(v, "txt_btn_title"), Language::Text("Common", "Confirm") + "(7)");
  // Brings the total to 9.5 seconds, just short of the end, so the window must still be open; the
  // next half second completes the ten.
  h.Advance(6.5);
  EXPECT_TRUE(v->IsOpen());
  h.Advance(0.5);
  h.Step();
  EXPECT_FALSE(v->IsOpen()) << "at ten seconds";
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::ChiJiView));
  EXPECT_TRUE(h.Sent<CSCrossEatChickenJoinOperReq>().empty()) << "closing never enrols";
}

// Both halves click the same button and end back in the enrolment window's flow. The difference is
// the enrolment request, which goes out with 6 - 2 = 4 entries left and not with 0.
TEST_F(ChiJiResultTest, TheConfirmEnrolsAgainOnlyWhileEntriesLast) {
  RankInfo({.max = 6, .used = 2});
  CrossChiJiResultView* v = Result(3, 10);
  ASSERT_NE(v, nullptr);
  ASSERT_TRUE(h.Click(v->GetNode("btn_confirm")));
  h.Step();
  const auto ops = h.Sent<CSCrossEatChickenJoinOperReq>();
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].join_operate(), 1);
  EXPECT_FALSE(v->IsOpen());
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::ChiJiView));
  // The first half left the enrolment window open; closing it lets the second result start from
  // the same state.
  ViewManager::Instance->Close(ViewName::ChiJiView);
  RankInfo({.max = 6, .used = 6});
  v = Result(3, 10);
  ASSERT_NE(v, nullptr);
  ASSERT_TRUE(h.Click(v->GetNode("btn_confirm")));
  h.Step();
  // The count covers the whole test, so staying at 1 means that the second click sent nothing.
  EXPECT_EQ(h.Sent<CSCrossEatChickenJoinOperReq>().size(), 1u) << "no entry left: just back";
}

}  // namespace
