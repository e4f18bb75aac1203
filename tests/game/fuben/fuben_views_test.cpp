// The material dungeon list and the result windows, on the shipped tables: preselection by the
// task guide, prices and counters, the double sweep, the blessing bubble, the clear award's
// countdown and claims, the sweep strip and the night fight's cells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bag.pb.h"
#include "core/scene_event_type.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/game_scene.h"
#include "engine/text.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/language.h"
#include "fuben.pb.h"
#include "game/bag/item_data.h"
#include "game/common/obj_attr.h"
#include "game/common/colours.h"
#include "game/common/strip_offset.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_data.h"
#include "game/fuben/fuben_view/fuben_award_result_views.h"
#include "game/fuben/fuben_view/material_fb_list_view.h"
#include "game/goddess_blessing/goddess_blessing_data.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/guide_view.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "game/task/task_data.h"
#include "scene.pb.h"
#include "time.pb.h"
#include "support/in_game_test.h"
#include "support/list_lead.h"
#include "support/offered_windows.h"
#include "support/scoped_named_table.h"

namespace {

// Compares the text's colour with the game's red channel by channel. A null text counts as not
// red.
bool IsRed(const engine::Text* t) {
  const COLOR3B r = COLOR3B::RED;
  return t && t->GetTextColor().r == r.r && t->GetTextColor().g == r.g && t->GetTextColor().b == r.b;
}

// Builds a bag item through the same conversion that server records take. The code is part of the
// item's series, and callers pass a different one for each item so that the entries stay distinct.
ItemDataWrapper Item(int id, std::uint32_t code, int num) {
  ItemRecord r;
  r.mutable_series()->set_date(12);
  r.mutable_series()->set_code(code);
  r.set_item_id(id);
  r.set_num(num);
  return ItemData::FromRecord(r);
}

// Builds the state of three dungeons with two entries each, of which the first has already used
// used_first. Entries(2) leaves dungeon 1 with 0 of 2, Entries(0) with 2 of 2.
SCMaterialFbDataIss Entries(int used_first) {
  SCMaterialFbDataIss msg;
  for (int i = 1; i <= 3; ++i) {
    auto* e = msg.add_fb_data_t();
    e->set_cfgindex(i);
    e->set_entertime(i == 1 ? used_first : 0);
    e->set_totaltime(2);
  }
  msg.set_total_rest_cnt(4);
  return msg;
}

// The tests put state into the data objects first, through pushed messages or direct calls, then
// open the list and check its nodes and requests. The order matters for the held tasks and the
// blessing flag, which are read at the opening. Later changes reach the open list through pushed
// messages and bag events.
class MaterialFbListTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
    // The award rows depend on the days since the server opened, so the day is fixed here and the
    // expected items belong to day 3.
    OtherData::Instance->open_server_day = 3;
  }
  // Opens the list by its name and gives it three frames to load. The result is the window
  // registered under that name, so tests can call this again after a close.
  MaterialFbListView* OpenList() {
    ViewManager::Instance->Open(ViewName::MaterialFbList);
    h.Step(3);
    return h.Window<MaterialFbListView>(ViewName::MaterialFbList);
  }
  // Replaces the whole task list with the given tasks, all still in progress. The list is rebuilt
  // and not extended, so tasks from an earlier call are gone.
  static void HoldTasks(std::vector<int> ids) {
    std::vector<TaskInfo> list;
    for (int id : ids) {
      TaskInfo t;
      t.task_id = id;
      t.task_state = TaskState::NotComplete;
      list.push_back(t);
    }
    TaskData::Instance->SetTaskList(list);
  }
  GuideTaskWndView* Arrow() { return GuideCtrl::Instance ? GuideCtrl::Instance->GetGuideTaskWndView() : nullptr; }
  // The arrow's window can stay open while its root is hidden, so both have to be checked before
  // the arrow counts as shown.
  bool ArrowShown() { return Arrow() && Arrow()->IsOpen() && Arrow()->GetRoot() && Arrow()->GetRoot()->IsVisible(); }
};

// The dungeon guide's second step frames a row of this list, found by its place.
TEST_F(MaterialFbListTest, TheTutorialFindsADungeonsRowByItsPlaceWhileTheListIsOpen) {
  MaterialFbListView* view = OpenList();
  ASSERT_TRUE(view && view->GetList());
  // The guide does not know the list's class: it takes the entry by its button type and asks the
  // element for a node by a piece of data, here the row's place counted from 1.
  const ClientCommonButtonDic::Entry* entry = ClientCommonButtonDic::Get(CommonButtonType::MATERIAL_FB_GRID);
  ASSERT_TRUE(entry && entry->element);
  EXPECT_EQ(entry->element->GetGuideNodeByData(1), view->GetList()->GetItemAt(1));
  EXPECT_EQ(entry->element->GetGuideNodeByData(2), view->GetList()->GetItemAt(2));
  EXPECT_NE(entry->element->GetGuideNodeByData(1), nullptr);
  EXPECT_EQ(entry->element->GetGuideNodeByData("1"), nullptr) << "a place is a number";
  // A place past the last row gives null and not the nearest row.
  EXPECT_EQ(entry->element->GetGuideNodeByData(99), nullptr);
}

TEST_F(MaterialFbListTest, AHeldGuidedTaskPreselectsItsDungeonWithTheArrowAndTheFirstEntryWins) {
  // Task 31 guides to dungeon 2, so the selection starts there and not on the first row.
  HoldTasks({31});
  MaterialFbListView* v = OpenList();
  ASSERT_TRUE(v && v->GetList());
  EXPECT_EQ(v->GetIndex(), 2);
  EXPECT_DOUBLE_EQ(test_support::FirstRowLead(v->GetList()), 1) << "the first dungeon sits 1 inside the list";
  EXPECT_TRUE(ArrowShown()) << "the arrow frames the enter button";
  // The arrow belongs to the guided dungeon: choosing another one hides it, and coming back to
  // dungeon 2 shows it again.
  ASSERT_TRUE(h.Click("material_fb_entry_3"));
  h.Step();
  EXPECT_EQ(v->GetIndex(), 3);
  EXPECT_FALSE(ArrowShown());
  ASSERT_TRUE(h.Click("material_fb_entry_2"));
  h.Step();
  EXPECT_TRUE(ArrowShown());
  ViewManager::Instance->Close(ViewName::MaterialFbList);
  h.Step();

  // Task 24 guides to dungeon 1 and task 31 to dungeon 2. With both held, one entry has to win,
  // and the task index tells which dungeon the guide chose.
  HoldTasks({24, 31});
  v = OpenList();
  EXPECT_EQ(v->GetIndex(), 1) << "task 24's entry comes first";
  EXPECT_EQ(v->GetTaskIndex(), 1);
}

TEST_F(MaterialFbListTest, NoEntriesLeftShowsARedCounterAndEnterStillSends) {
  // Both entries of dungeon 1 are used up, so the counter reads 2 minus 2 out of 2.
  h.Push(Entries(2));
  h.Step();
  MaterialFbListView* v = OpenList();
  ASSERT_TRUE(v);
  auto* rest = v->GetNode<engine::Text>("txt_rest_time");
  ASSERT_TRUE(rest);
  EXPECT_EQ(rest->GetString(), "0/2");
  EXPECT_TRUE(IsRed(rest));
  // The table's time is in seconds and is shown in minutes: 600 divided by 60 is 10.
  EXPECT_NE(v->GetNode<engine::Text>("txt_finish_time")->GetString().find("10"), std::string::npos) << "600 s";
  EXPECT_EQ(v->GetNode<engine::Text>("txt_cost")->GetString(), "材料副本令×2") << "the third entry's price";
  // The button does not check the counter itself. The request goes out with the selected dungeon's
  // index even at 0 entries.
  ASSERT_TRUE(h.Click("btn_enter"));
  const std::vector<CSEnterOneMaterialFbReq> sent = h.Sent<CSEnterOneMaterialFbReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].fb_index(), 1);
}

TEST_F(MaterialFbListTest, TheDoubleBoxSetsTheSweepRate) {
  h.Push(Entries(0));
  h.Step();
  MaterialFbListView* v = OpenList();
  ASSERT_TRUE(v);
  // Sweeps are sent before the box is ticked, while it is ticked and after it is cleared, which
  // must give the rates 1, 2 and 1. The rate is read at the press, not at the opening.
  ASSERT_TRUE(h.Click("btn_sweep"));
  ASSERT_TRUE(h.Click("img_check"));
  EXPECT_TRUE(v->GetNode("img_check_mark")->IsVisible());
  ASSERT_TRUE(h.Click("btn_sweep"));
  ASSERT_TRUE(h.Click("img_check"));
  ASSERT_TRUE(h.Click("btn_sweep"));
  std::vector<int> rates;
  for (const CSSweepMaterialFbReq& r : h.Sent<CSSweepMaterialFbReq>()) rates.push_back(r.sweep_mul_rate());
  EXPECT_EQ(rates, (std::vector<int>{1, 2, 1}));
}

TEST_F(MaterialFbListTest, OnlyTheEntryAndSweepItemsRecolourThePrices) {
  h.Push(Entries(0));
  h.Step();
  // An empty bag holds too few entry items, so the price starts red.
  ItemData::Instance->SetDataList({});
  MaterialFbListView* v = OpenList();
  ASSERT_TRUE(v);
  auto* cost = v->GetNode<engine::Text>("txt_cost");
  ASSERT_TRUE(IsRed(cost));
  // A change of another item leaves the colour as it was, even with the entry items now held.
  ItemData::Instance->AddOneItem(Item(2107, 1, 5), 0);
  ItemData::Instance->AddOneItem(Item(2108, 2, 5), 0);
  h.Step();
  // Replacing the bag does not recolour the price by itself. The price is redrawn when a change
  // event names an item it depends on.
  ItemData::Instance->SetDataList({Item(2107, 1, 5)});
  // The bag now covers the price, but the event names 2108, so the old red stays. The next event
  // differs just in the item, 2107, and that one clears it.
  GlobalEventSystem::Fire(BagItemEventType::DATA_CHANGE, BagItemChange{0, 2108, {}, {}, {}});
  EXPECT_TRUE(IsRed(cost));
  GlobalEventSystem::Fire(BagItemEventType::DATA_CHANGE, BagItemChange{0, 2107, {}, {}, {}});
  EXPECT_FALSE(IsRed(cost));
}

TEST_F(MaterialFbListTest, TheBubblesLinkOpensTheBlessingInPlaceOfTheList) {
  h.Push(Entries(0));
  h.Step();
  // The flag makes the bubble with the link appear, so it has to be set before the list opens.
  GoddessBlessingData::Instance->is_need_show_qipao = 1;
  MaterialFbListView* v = OpenList();
  ASSERT_TRUE(v);
  ASSERT_TRUE(h.Click(v->GetNode("go_text")));
  h.Step(3);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::GoddessBlessingView));
  EXPECT_FALSE(v->IsOpen());
}

// The dial the runs earn is turned from the list: its button opens the dial and carries the dot
// while a chance is owned.
TEST_F(MaterialFbListTest, TheDialButtonOpensTheDialAndShowsItsDotWhileAChanceIsOwned) {
  h.Push(Entries(0));
  h.Step();
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 1);
  MaterialFbListView* v = OpenList();
  ASSERT_TRUE(v);
  engine::Node* dot = v->GetNode("img_open_dial_remind");
  ASSERT_NE(dot, nullptr);
  EXPECT_FALSE(dot->IsVisible()) << "no chance yet";
  // The dot follows the owned count pushed by the server: 2 shows it and 0 hides it again, both
  // while the list stays open.
  SCMaterialFbRotateDataIss chances;
  chances.set_cur_cnt(2);
  h.Push(chances);
  h.Step(2);
  EXPECT_TRUE(dot->IsVisible());
  ASSERT_TRUE(h.Click(v->GetNode("btn_open_dial")));
  h.Step(3);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::MaterialRotate));
  // The dial is closed before the last chance is taken away, and the same dot node is read again
  // on the list.
  ViewManager::Instance->Close(ViewName::MaterialRotate);
  h.Step(2);
  chances.set_cur_cnt(0);
  h.Push(chances);
  h.Step(2);
  EXPECT_FALSE(dot->IsVisible()) << "the last chance used";
}

TEST_F(MaterialFbListTest, TheSingleAwardDungeonShowsOneCellAndClosingHidesTheBubbleForGood) {
  h.Push(Entries(0));
  h.Step();
  ASSERT_TRUE(GoddessBlessingData::Instance);
  GoddessBlessingData::Instance->is_need_show_qipao = 1;
  MaterialFbListView* v = OpenList();
  ASSERT_TRUE(v);
  EXPECT_TRUE(v->GetNode("layout_qipao")->IsVisible());
  EXPECT_EQ(v->GetNode<engine::Text>("txt_qipao_num")->GetString(), Language::Text("GoddessBlessing", "NumText2"))
      << "the bubble carries the blessing's own count text";
  // The cells are made once and reused. A dungeon with fewer awards hides the spare ones, which is
  // why the loop below counts visible cells and not the vector's size.
  ASSERT_EQ(v->GetAwardCells().size(), 3u) << "as many cells as dungeon 1's first row";
  ASSERT_TRUE(h.Click("material_fb_entry_3"));
  h.Step();
  int shown = 0;
  for (const auto& c : v->GetAwardCells()) shown += c->IsVisible() ? 1 : 0;
  EXPECT_EQ(shown, 1);
  // Closing the list sets the flag back to 0, so the second opening has no bubble although nothing
  // else changed.
  ViewManager::Instance->Close(ViewName::MaterialFbList);
  h.Step();
  EXPECT_EQ(GoddessBlessingData::Instance->is_need_show_qipao, 0);
  v = OpenList();
  EXPECT_FALSE(v->GetNode("layout_qipao")->IsVisible());
}

// A guide entry naming a dungeon the table lacks is passed over: the list keeps its own
// selection and the buttons send that dungeon's index.
TEST_F(MaterialFbListTest, AGuideEntryPastTheShippedDungeonsIsPassedOver) {
  h.Push(Entries(0));
  h.Step();
  ASSERT_EQ(FubenData::GetMaterialFbCfg().size(), 3u);
  // Task 56 guides to dungeon 4, while the table holds three. Without the check, the list would
  // select a row that does not exist.
  HoldTasks({56});
  // The capture has to begin before the list opens, because the warning is written during the
  // opening.
  engine::logging::Capture log(engine::logging::Level::Warn);
  MaterialFbListView* v = OpenList();
  ASSERT_TRUE(v);
  EXPECT_EQ(v->GetIndex(), 1);
  // A task index of 0 means that no guided dungeon was found, and the selection stays at 1.
  EXPECT_EQ(v->GetTaskIndex(), 0);
  EXPECT_FALSE(ArrowShown());
  EXPECT_EQ(v->GetNode<engine::Text>("txt_rest_time")->GetString(), "2/2") << "dungeon 1's panel is drawn";
  ASSERT_TRUE(h.Click("btn_enter"));
  const std::vector<CSEnterOneMaterialFbReq> sent = h.Sent<CSEnterOneMaterialFbReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].fb_index(), 1);
  int lines = 0;
  // The warning must appear once. A second line would mean that the guide entry is looked up again
  // at each redraw.
  for (const auto& line : log.Lines()) lines += line.text.find("dungeon 4") != std::string::npos ? 1 : 0;
  EXPECT_EQ(lines, 1);
}

// A row's level text reds only while the role's level is short of it; a met one keeps the
// layout's colour.
TEST_F(MaterialFbListTest, ARowsLevelTextIsRedOnlyWhileTheLevelIsShort) {
  // Level 30 is chosen to sit exactly on the second row's requirement.
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 30);
  MaterialFbListView* v = OpenList();
  ASSERT_TRUE(v && v->GetList());
  struct Case {
    int row;
    const char* text;
    bool red;
  };
  // The rows ask for level 1, level 30 and level 60 after one rebirth. Meeting a level exactly
  // counts as enough, so row 2 is not red and just row 3 is.
  for (const Case& c : {Case{1, "0转1级", false}, Case{2, "0转30级", false}, Case{3, "1转60级", true}}) {
    SCOPED_TRACE(c.row);
    BaseRender* cell = v->GetList()->GetItemAt(c.row);
    ASSERT_TRUE(cell);
    auto* lv = dynamic_cast<engine::Text*>(cell->FindDescendantByName("txt_lv"));
    ASSERT_TRUE(lv);
    EXPECT_EQ(lv->GetString(), c.text);
    EXPECT_EQ(IsRed(lv), c.red);
    if (!c.red) {
      EXPECT_EQ(lv->GetTextColor(), engine::Color3B{}) << "the layout's own colour, not green";
    }
  }
}

// The award cells show today's row of the selected dungeon: the item, its bind flag, no count.
TEST_F(MaterialFbListTest, TheAwardCellsShowTodaysRowsItemsBoundAndWithoutACount) {
  h.Push(Entries(0));
  h.Step();
  MaterialFbListView* v = OpenList();
  ASSERT_TRUE(v);
  // Collects item id and bind flag of each visible cell in order, so that a whole row of awards
  // can be compared at once. Hidden or empty cells are left out, and the missing count is checked
  // on the way.
  auto items = [&] {
    std::vector<std::pair<int, int>> out;
    for (const auto& c : v->GetAwardCells()) {
      if (!c->IsVisible() || !c->GetItem()) continue;
      out.emplace_back(c->GetItem()->item_id, c->GetItem()->is_bind);
      EXPECT_EQ(c->GetCountText()->GetString(), "") << "the cells show no count";
    }
    return out;
  };
  using Row = std::vector<std::pair<int, int>>;
  EXPECT_EQ(items(), (Row{{2505, 1}, {2427, 1}, {1003, 1}})) << "day 3";
  ASSERT_TRUE(h.Click("material_fb_entry_2"));
  h.Step();
  // Dungeon 2 has two awards, so the third cell from dungeon 1 must be gone from the result.
  EXPECT_EQ(items(), (Row{{2427, 1}, {1040, 1}}));
  ViewManager::Instance->Close(ViewName::MaterialFbList);
  h.Step();

  // Two rows that both hold today: the later one wins; a typed award shows its virtual item.
  ScopedNamedTable table("MaterialFubenCfg");
  // The rows are copied before they are changed, so the shipped table itself keeps its content.
  nlohmann::json rows = *table.Original();
  // Taken before the assignment below, which replaces the very node these awards come from.
  const nlohmann::json first_awards = rows[0]["fubenAwards"][0][0]["awards"];
  // On day 3 the conditions 1 to 9999 and 1 to 7 both hold, and 8 to 9999 does not. The second row
  // wins over the first, which gives item 1040 unbound and the virtual item of award type 3 bound.
  // Their counts, 5 and 9, must not appear in the cells.
  rows[0]["fubenAwards"][0] = nlohmann::json::array(
      {{{"cond", {1, 9999}}, {"awards", first_awards}},
       {{"cond", {1, 7}},
        {"awards",
         {{{"type", 0}, {"id", 1040}, {"count", 5}, {"bind", 0}},
          {{"type", 3}, {"id", 0}, {"count", 9}, {"bind", 1}}}}},
       {{"cond", {8, 9999}}, {"awards", {{{"type", 0}, {"id", 2427}, {"count", 1}, {"bind", 1}}}}}});
  table.Set(std::make_shared<const nlohmann::json>(rows));
  // The expected id is looked up, since the award has id 0 and names just its type.
  const std::optional<int> gold = RoleData::GetVirtualItemIdByAwarType(3);
  ASSERT_TRUE(gold && *gold > 0);
  v = OpenList();
  ASSERT_TRUE(h.Click("material_fb_entry_1"));
  h.Step();
  EXPECT_EQ(items(), (Row{{1040, 0}, {*gold, 1}}));
}

// Entry and sweep have separate prices: the entry needs item 2107 and the sweep of dungeon 2 needs
// item 2110. Each price has to look at its own item.
TEST_F(MaterialFbListTest, TheSweepSendsTheSelectedDungeonAndItsPriceReadsItsOwnItem) {
  h.Push(Entries(0));
  h.Step();
  ItemData::Instance->SetDataList({Item(2107, 1, 5), Item(2110, 2, 5)});
  MaterialFbListView* v = OpenList();
  ASSERT_TRUE(v);
  ASSERT_TRUE(h.Click("material_fb_entry_2"));
  h.Step();
  auto* sweep = v->GetNode<engine::Text>("txt_cost_2");
  ASSERT_TRUE(sweep);
  EXPECT_FALSE(IsRed(sweep));
  ASSERT_TRUE(h.Click("btn_sweep"));
  const std::vector<CSSweepMaterialFbReq> sent = h.Sent<CSSweepMaterialFbReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].fb_index(), 2);
  // Just the sweep's item is taken away, so a price that read the wrong item would turn the wrong
  // text red.
  ItemData::Instance->SetDataList({Item(2107, 1, 5)});
  GlobalEventSystem::Fire(BagItemEventType::DATA_CHANGE, BagItemChange{0, 2110, {}, {}, {}});
  EXPECT_TRUE(IsRed(sweep)) << "no sweep item left";
  EXPECT_FALSE(IsRed(v->GetNode<engine::Text>("txt_cost"))) << "the entry price still held";
}

// These tests show a result window by giving it data, directly or through a server message, and
// then let time, a press, a tap outside or a scene change act on it. The claims are read back from
// the sent requests as a list of rates, so both their number and their order are checked.
class FubenResultTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
    OtherData::Instance->open_server_day = 3;
  }
  // Seconds pass with the server answering the heartbeats, so the connection stays up.
  void Seconds(int n) {
    for (int i = 0; i < n; ++i) {
      const std::vector<CSHeartBeat> beats = h.Sent<CSHeartBeat>();
      if (beats.size() > answered_) {
        SCHeartBeat answer;
        answer.set_client_ms(beats.back().client_ms());
        h.Push(answer);
        answered_ = beats.size();
      }
      h.Advance(1.0);
    }
  }
  // Lists the rate of each claim sent so far, oldest first: 1 is the single award and 2 the double
  // one.
  std::vector<int> Claims() {
    std::vector<int> out;
    for (const CSFbActFetchAward& m : h.Sent<CSFbActFetchAward>()) out.push_back(m.rate());
    return out;
  }
  // How many heartbeats had been sent at the last answer. The harness keeps the sent requests, so
  // a larger total means that a new one is waiting. It is a member so that several calls of
  // Seconds continue the same count.
  std::size_t answered_ = 0;
};

// Three claims are expected in order: 1 when the countdown reaches its end, 2 from the double
// button, and 1 again from the close. The window does not remember an earlier claim when the scene
// changes.
TEST_F(FubenResultTest, TheClearAwardClaimsOnceWhenTheCountEndsAndAgainWhenTheSceneChangeClosesIt) {
  auto* v = FubenCtrl::Instance->GetAwardResultOneView();
  v->SetData(1);
  h.Step(3);
  ASSERT_TRUE(v->IsOpen());
  EXPECT_EQ(v->GetTime(), FubenAwardResultOneView::kCountdown);
  Seconds(30);
  EXPECT_EQ(Claims(), std::vector<int>{1});
  // A double claim neither closes the window nor keeps the close from claiming the single award.
  ASSERT_TRUE(h.Click("btn_double"));
  EXPECT_TRUE(v->IsOpen());
  // Auto-fight is switched on so that the last line can show that the close switched it off.
  Scene::Instance->GetMainRole()->SetIsAutoFight(true);
  GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, 1, 0);
  h.Step();
  EXPECT_FALSE(v->IsOpen());
  EXPECT_EQ(Claims(), (std::vector<int>{1, 2, 1}));
  EXPECT_FALSE(Scene::Instance->GetMainRole()->GetIsAutoFight());
}

TEST_F(FubenResultTest, TheClearAwardShowsBothRatesAndAReopeningRestartsTheCount) {
  auto* v = FubenCtrl::Instance->GetAwardResultOneView();
  v->SetData(2);
  h.Step(3);
  Seconds(5);
  // Five of the 30 seconds have passed. Giving the open window new data must leave the count at
  // 25, while a showing after a close starts from the full time.
  EXPECT_EQ(v->GetTime(), 25);
  v->SetData(2);
  EXPECT_EQ(v->GetTime(), 25) << "a shown window keeps its count";
  auto* cd = v->GetNode<engine::Text>("txt_cd");
  ASSERT_TRUE(cd);
  // Searching backwards from position 0 can match just at the start, so this checks that the text
  // begins with 25, whatever words follow.
  EXPECT_EQ(cd->GetString().rfind("25", 0), 0u);
  EXPECT_EQ(v->GetNode<engine::Text>("gold_text")->GetString(), "原地复活需要20元宝");
  // The double claim glows without end, at 0.8, on its button.
  engine::AnimSprite* glow = v->GetDoubleEffect();
  ASSERT_NE(glow, nullptr);
  EXPECT_EQ(glow->GetParent(), v->GetNode("btn_double"));
  EXPECT_TRUE(glow->IsEndless());
  EXPECT_DOUBLE_EQ(glow->GetScaleX(), 0.8);
  ViewManager::Instance->Close(ViewName::FubenAwardsResult1);
  h.Step();
  v->SetData(2);
  EXPECT_EQ(v->GetTime(), FubenAwardResultOneView::kCountdown);
}

// The arguments are the strip's width, the cell's size, the gap and the number of cells. Two cells
// take 80 + 38 + 80 = 198, and half of the remaining 202 is 101. One cell gives (400 - 80) / 2 =
// 160. Three or none start at 0.
TEST(StripOffset, RowsUnderThreeAreCentredLongerOnesStartLeft) {
  EXPECT_DOUBLE_EQ(StripOffset(400, 80, 38, 2), 101);
  EXPECT_DOUBLE_EQ(StripOffset(400, 80, 38, 1), 160);
  EXPECT_DOUBLE_EQ(StripOffset(400, 80, 38, 3), 0);
  EXPECT_DOUBLE_EQ(StripOffset(400, 80, 38, 0), 0);
}

// The sweep result and the second sweep-award list (which nothing in the game opens) behave
// alike: the items in a row, centred under three; a tap outside or a scene change closes them.
// Only the sweep result dims the screen and plays the window sound.
TEST_F(FubenResultTest, BothSweepListsShowTheirItemsCentredUnderThreeAndCloseOnATapOutside) {
  // One row for each window: its trace name, the name it is registered under, the view, the
  // placeholder that bounds the item row, and whether it dims the screen and plays the sound.
  struct Case {
    const char* name;
    std::string_view view_name;
    SweepAwardListView* view;
    const char* area;
    bool modal;
  } cases[] = {
      {"sweep result", ViewName::FubenAwardsResult2, FubenCtrl::Instance->GetAwardResultTwoView(), "ph_sweep_list",
       true},
      {"second list", ViewName::SweepSuccShow, FubenCtrl::Instance->GetSweepSuccShowView(), "ph_sweep_succ_list",
       false},
  };
  using Op = engine::HeadlessAudio::Op;
  const std::string sound = "res/audio/effect/4.mp3";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.view, nullptr);
    EXPECT_EQ(h.Window<SweepAwardListView>(c.view_name), c.view) << "registered by its name";
    h.Advance(1);  // the window sound holds back repeats for half a second
    // Clears the log so that the count below belongs to this opening alone. The same is done again
    // before the tap that closes the window.
    h.Audio().ClearCalls();
    c.view->SetData({Item(2505, 1, 3), Item(2427, 2, 1)});
    h.Step(3);
    ASSERT_TRUE(c.view->IsOpen());
    EXPECT_EQ(c.view->is_modal, c.modal);
    EXPECT_EQ(h.Audio().Count(Op::PlayEffect, sound), c.modal ? 1u : 0u);
    ASSERT_EQ(c.view->GetCellCount(), 2u);
    const std::optional<XuiPlaceholder> area = c.view->GetPlaceholder(c.area);
    ASSERT_TRUE(area);
    // The distance from one cell's left edge to the next is a cell plus the gap.
    const double step = BaseCell::kSize + SweepAwardListView::kGap;
    const double left = area->x + StripOffset(area->w, BaseCell::kSize, SweepAwardListView::kGap, 2);
    EXPECT_GT(left, area->x) << "two items stand centred";
    EXPECT_DOUBLE_EQ(c.view->GetCells()[0]->GetPosition().x, left);
    EXPECT_DOUBLE_EQ(c.view->GetCells()[1]->GetPosition().x, left + step);
    ASSERT_TRUE(c.view->GetCells()[0]->GetItem());
    EXPECT_EQ(c.view->GetCells()[0]->GetItem()->item_id, 2505);
    EXPECT_EQ(c.view->GetCells()[0]->GetItem()->num, 3);

    // Three items start at the left edge; the old cells go.
    c.view->SetData({Item(2505, 1, 1), Item(2505, 2, 1), Item(2427, 3, 1)});
    h.Step();
    ASSERT_EQ(c.view->GetCellCount(), 3u);
    EXPECT_DOUBLE_EQ(c.view->GetCells()[0]->GetPosition().x, area->x);
    EXPECT_DOUBLE_EQ(c.view->GetCells()[2]->GetPosition().x, area->x + 2 * step);

    // A tap on the screen's corner, outside the window, closes it.
    h.Advance(1);
    h.Audio().ClearCalls();
    h.TapAt({5, 5});
    h.Step();
    EXPECT_FALSE(c.view->IsOpen());
    EXPECT_EQ(h.Audio().Count(Op::PlayEffect, sound), c.modal ? 1u : 0u);

    // So does a scene change; the window sends nothing.
    c.view->SetData({Item(2505, 1, 1)});
    h.Step(2);
    ASSERT_TRUE(c.view->IsOpen());
    ASSERT_EQ(c.view->GetCellCount(), 1u);
    // The number of requests is taken just before the scene change, so that anything the closing
    // window sent would show as a difference.
    const std::size_t sent = h.SentIds().size();
    GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, 1, 0);
    h.Step();
    EXPECT_FALSE(c.view->IsOpen());
    EXPECT_EQ(h.SentIds().size(), sent);
  }
}

TEST_F(FubenResultTest, ANightFightWithoutAwardsHidesEveryCellAfterOneWithAwards) {
  SCNightFightRankInfoIss msg;
  msg.set_my_rank(4);
  msg.set_my_score(120);
  auto* row = msg.add_rank_data();
  row->set_name("s1.<b>甲</b>");
  row->set_score(300);
  row->set_lv(50);
  // Nine awards are sent for seven cells, so the last two must be dropped without writing past the
  // cells.
  for (int k = 0; k < 9; ++k) {
    auto* a = msg.add_awards_t();
    a->set_id(2505);
    a->set_count(k + 1);
  }
  h.Push(msg);
  h.Step(3);
  NightFightResultView* v = FubenCtrl::Instance->GetNightFightResultView();
  ASSERT_TRUE(v && v->IsOpen());
  int shown = 0;
  // A cell pointer may be null, so it is tested before its visibility is read.
  for (const auto& c : v->GetCells()) shown += c && c->IsVisible() ? 1 : 0;
  EXPECT_EQ(shown, NightFightResultView::kCells) << "awards past the seventh are not shown";
  EXPECT_EQ(v->GetNode<engine::Text>("name_1")->GetString(), "s1.<b>甲</b>") << "plain text, never markup";
  // The message has a single rank row, so the second line must be cleared and must not keep the
  // layout's sample text.
  EXPECT_EQ(v->GetNode<engine::Text>("name_2")->GetString(), "");
  // The same message is sent again without awards to the window already shown. The cells from the
  // first result are still there and have to be hidden one by one.
  msg.clear_awards_t();
  h.Push(msg);
  h.Step(2);
  shown = 0;
  for (const auto& c : v->GetCells()) shown += c && c->IsVisible() ? 1 : 0;
  EXPECT_EQ(shown, 0);
}

}  // namespace

namespace {

// Takes over the list fixture's set-up and helpers under a suite name of its own, for tests that
// go from the list into a run.
class MaterialRunTest : public MaterialFbListTest {};

// The award cells stand in their own area, clear of the claim buttons below them.
TEST_F(MaterialRunTest, TheClearAwardOverTheListTakesBothClaims) {
  h.Push(Entries(0));
  h.Step();
  ASSERT_TRUE(OpenList());
  ASSERT_TRUE(h.Click("btn_enter"));
  // The award window is shown directly on top of the list, which is still open, so its buttons
  // have to receive the presses and not the list beneath.
  FubenCtrl::Instance->GetAwardResultOneView()->SetData(1);
  h.Step(3);
  // Both buttons are pressed in the same showing: the free one sends rate 1, and it leaves the
  // window open so that the double one can still send rate 2.
  ASSERT_TRUE(h.Click("btn_free"));
  ASSERT_TRUE(h.Click("btn_double"));
  std::vector<int> rates;
  for (const CSFbActFetchAward& m : h.Sent<CSFbActFetchAward>()) rates.push_back(m.rate());
  EXPECT_EQ(rates, (std::vector<int>{1, 2}));
}

}  // namespace
