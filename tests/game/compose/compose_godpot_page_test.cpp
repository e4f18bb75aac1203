// The compose window's god-pot tab on the shipped tables: layer n is forge type 16 + n with four
// positions of five levels (attribute 4 worth 100 x n + 10 x position + level), a suit of
// attribute 4 worth 1000 x n at the top, layer 1 opening at level 10 of tracks 5-8 and layer 2
// at level 20 with every position of layer 1 at 5. Recycle group 1: 3801 (layer 1 position 1
// level 1, 10 of currency 1 a unit), 3802 (layer 2 position 1 level 1), 3803 (the whole of
// layer 1 at level 2, 5 of currencies 3 and 4).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/bag/item_data.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/compose/cell/godpot_cells.h"
#include "game/compose/compose_data.h"
#include "game/compose/compose_view.h"
#include "game/compose/godpot/compose_godpot_page.h"
#include "game/role/role_data.h"
#include "item.pb.h"
#include "item_process.pb.h"
#include "support/compose_msgs.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"

namespace {

// One bag stack as a test writes it. The Bag helper adds the serial from the stack's place in the
// list.
struct Stack {
  int item_id;
  int num;
};

// A test fills the data singletons, opens the compose window on its god-pot tab, and reads rows,
// ticks and yields back from the page. Data written after opening reaches the page only once the
// view is flushed and stepped.
class ComposeGodpotPageTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    // The compose window could otherwise be held back by its opening conditions, and Open would
    // have no page to return.
    test_support::OpenEveryWindow();
  }
  // Writes to the model without telling the window, so a test with the page open follows it with
  // FlushView. Positions not named keep their stored level.
  void Layer(int type, std::vector<std::pair<int, int>> pos_lv) {
    SlotForgeReport r{type, {}};
    for (const auto& [pos, lv] : pos_lv) r.entries.push_back({pos, pos, 0, lv});
    ComposeData::Instance->SetGodPotData(r);
  }
  // Sets tracks 5 to 8 together, the ones the layers' conditions look at. With ten stars a step,
  // (1, 10) is level 10 and (3, 10) is level 30.
  void TracksAt(int step, int star) {
    h.Push(test_support::ComposeTracks({{5, step, star}, {6, step, star}, {7, step, star}, {8, step, star}}));
    h.Step();
  }
  // The bag holds these stacks in cells 0, 1, ... (added one by one, so unsorted); serials
  // {9, 1..n}.
  void Bag(const std::vector<Stack>& stacks) {
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 200);
    ItemData::Instance->SetDataList({});
    for (std::size_t i = 0; i < stacks.size(); ++i) {
      ItemRecord r;
      r.mutable_series()->set_date(9);
      // The serial code is the index plus one, so a later change can address a stack by its place:
      // code 1 is the first stack listed.
      r.mutable_series()->set_code(static_cast<std::uint32_t>(i + 1));
      r.set_item_id(stacks[i].item_id);
      r.set_num(stacks[i].num);
      ItemData::Instance->AddOneItem(ItemData::FromRecord(r), 0);
    }
    h.Step();
  }
  // Also sets view, which is null until this has run. It may return null, so callers assert on the
  // result before using the page. The checks inside are EXPECT because GoogleTest's ASSERT macros
  // work only in functions that return void.
  ComposeGodpotPage* Open(int sub = 1) {
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::Compose, TabIndex::compose_godpot));
    h.Step(8);
    view = h.Window<ComposeView>(ViewName::Compose);
    ComposeGodpotPage* page = view ? view->GetGodPotPage() : nullptr;
    EXPECT_TRUE(page && page->GetView());
    if (page && sub == 2) {
      EXPECT_TRUE(h.Click(page->GetTabbar()->GetToggle(2)));
      h.Step();
    }
    return page;
  }
  // The rows are held as std::any, and the cast by value throws if a row is of another type.
  static std::vector<GodPotLayerRow> Layers(ComposeGodpotPage* page) {
    std::vector<GodPotLayerRow> out;
    for (const auto& row : page->GetLayerList()->GetDataList()) out.push_back(std::any_cast<GodPotLayerRow>(row));
    return out;
  }
  static std::vector<GodPotSuitRow> Suits(ComposeGodpotPage* page) {
    std::vector<GodPotSuitRow> out;
    for (const auto& row : page->GetSuitList()->GetDataList()) out.push_back(std::any_cast<GodPotSuitRow>(row));
    return out;
  }
  // The value of attribute 4 in the total.
  static double TotalAttack(ComposeGodpotPage* page) {
    // The pointer form of any_cast gives null for a row of another type, so mixed rows are
    // skipped. Without attribute 4 the result is 0.
    for (const auto& row : page->GetAttrList()->GetDataList())
      if (const auto* a = std::any_cast<RoleData::AttrStr>(&row); a && a->type == 4) return a->value;
    return 0;
  }
  // Reads the selection in the page's data, while Marks reads what the cells show. Comparing the
  // two catches a cell that was not refreshed.
  static std::vector<bool> Ticks(ComposeGodpotPage* page) {
    std::vector<bool> out;
    for (const auto& d : page->GetDecomposeItems()) out.push_back(d.is_selected);
    return out;
  }
  static std::vector<bool> Marks(ComposeGodpotPage* page) {
    std::vector<bool> out;
    for (std::size_t i = 0; i < page->GetDecomposeItems().size(); ++i) {
      auto* cell = dynamic_cast<GodPotDecomposeRender*>(page->GetGrid()->GetCell(static_cast<int>(i)));
      // A missing cell, or one of another type, counts as unmarked, so it fails against a ticked
      // item and does not crash the test.
      out.push_back(cell && cell->GetMark()->IsVisible());
    }
    return out;
  }
  // The index counts from 0 in the order of GetDecomposeItems, the same order Ticks and Marks
  // report.
  bool Tap(ComposeGodpotPage* page, int index) { return h.Click(page->GetGrid()->GetCell(index)); }

  ComposeView* view = nullptr;
};

TEST_F(ComposeGodpotPageTest, WithoutGodPotDataLayersOneAndTwoAreClosedAndNothingCounts) {
  ComposeGodpotPage* page = Open();
  ASSERT_TRUE(page);
  const std::vector<GodPotLayerRow> layers = Layers(page);
  // Layers 1 and 2 are listed without any stored data, but with empty position info and both
  // conditions false.
  ASSERT_EQ(layers.size(), 2u);
  for (const GodPotLayerRow& l : layers) {
    EXPECT_FALSE(l.is_cur_open) << l.ty;
    EXPECT_FALSE(l.match_cond1 || l.match_cond2) << l.ty;
    EXPECT_TRUE(l.godpot_info.empty());
  }
  EXPECT_EQ(layers[0].ty, 17);
  EXPECT_EQ(layers[1].ty, 18);
  const std::vector<GodPotSuitRow> suits = Suits(page);
  ASSERT_EQ(suits.size(), 2u);
  EXPECT_FALSE(suits[0].is_top || suits[1].is_top);
  EXPECT_EQ(page->GetAttrList()->GetCount(), 0);
  EXPECT_EQ(page->GetPowerBar()->GetNumber(), 0);
  EXPECT_TRUE(view->GetTabbar()->GetToggle(TabIndex::compose_godpot)->IsVisible());
  // The chosen sub-tab's title is the light one; choosing the other swaps them.
  ASSERT_TRUE(page->GetTabbar() && page->GetTabbar()->GetCount() == 2);
  // The titles are read afresh on each call, so one lambda serves before and after the tap.
  // Toggles count from 1.
  auto titles = [page] {
    std::vector<engine::Color3B> out;
    for (int i = 1; i <= 2; ++i) out.push_back(page->GetTabbar()->GetToggle(i)->GetTitleColor());
    return out;
  };
  const engine::Color3B light{0xff, 0xf9, 0x99}, dim{0xbd, 0xaa, 0x93};
  EXPECT_EQ(titles(), (std::vector<engine::Color3B>{light, dim}));
  ASSERT_TRUE(h.Click(page->GetTabbar()->GetToggle(2)));
  EXPECT_EQ(titles(), (std::vector<engine::Color3B>{dim, light}));
}

TEST_F(ComposeGodpotPageTest, AnUpperLayerIsListedClosedOnceTheOneBelowBeganAndOpenOnceItsConditionsHold) {
  Layer(17, {{1, 5}, {2, 5}, {3, 5}, {4, 5}});
  Layer(18, {{1, 0}, {2, 0}, {3, 0}, {4, 0}});
  Layer(19, {{1, 0}});
  TracksAt(3, 10);  // level 30: layers 1-3 by their compose condition
  ComposeGodpotPage* page = Open();
  ASSERT_TRUE(page);
  EXPECT_EQ(Layers(page).size(), 2u) << "layer 2 has no position above 0 yet";

  // A single position at level 1 is enough to list the layer above. It stays closed, because
  // opening needs layer 2 at 5 throughout.
  Layer(18, {{1, 1}});
  ViewManager::Instance->FlushView(ViewName::Compose, TabIndex::compose_godpot, "all");
  h.Step(2);
  std::vector<GodPotLayerRow> layers = Layers(page);
  ASSERT_EQ(layers.size(), 3u);
  EXPECT_EQ(layers[2].ty, 19);
  EXPECT_FALSE(layers[2].is_cur_open) << "layer 2 is not all at 5";
  EXPECT_EQ(Suits(page).size(), 2u) << "a closed upper layer shows no suit";

  Layer(18, {{1, 5}, {2, 5}, {3, 5}, {4, 5}});
  ViewManager::Instance->FlushView(ViewName::Compose, TabIndex::compose_godpot, "all");
  h.Step(2);
  layers = Layers(page);
  ASSERT_EQ(layers.size(), 3u);
  EXPECT_TRUE(layers[2].is_cur_open);
  EXPECT_EQ(Suits(page).size(), 3u);
  // Its cell now shows the four positions under the third layer's title.
  auto* cell = dynamic_cast<GodPotUpLvRender*>(page->GetLayerList()->GetItemAt(3));
  // List items count from 1, so item 3 is the row at layers[2].
  ASSERT_TRUE(cell);
  EXPECT_TRUE(cell->GetPanel(1).root->IsVisible());
}

TEST_F(ComposeGodpotPageTest, TheFirstBuildScrollsToTheLastOpenLayerAfterAFifthOfASecondAndLaterBuildsDoNot) {
  Layer(17, {{1, 5}, {2, 5}, {3, 5}, {4, 5}});
  Layer(18, {{1, 5}, {2, 5}, {3, 5}, {4, 5}});
  // Layer 3 is open with one position begun, which also lists layer 4. Layer 4 stays closed, so
  // the last open layer is not the last row, and the scroll target can be told from the list's
  // end.
  Layer(19, {{1, 1}, {2, 0}, {3, 0}, {4, 0}});
  Layer(20, {{1, 0}});
  TracksAt(3, 10);
  ComposeGodpotPage* page = Open();
  ASSERT_TRUE(page);
  ASSERT_EQ(Layers(page).size(), 4u);
  engine::ListView* list = page->GetLayerList()->GetView();
  const engine::Vec2 top = list->GetInnerContainerPosition();
  h.Advance(0.1);
  EXPECT_EQ(list->GetInnerContainerPosition(), top) << "not before 0.2 s";
  // 0.1 + 0.15 = 0.25 seconds have now passed, just over the delay of 0.2.
  h.Advance(0.15);
  const engine::Vec2 scrolled = list->GetInnerContainerPosition();
  EXPECT_NE(scrolled, top) << "layer 3, the last open one, is brought up";
  // The list is put back at the top so that a second automatic scroll would be visible. The half
  // second that follows is well past the delay.
  page->GetLayerList()->JumpToTop();
  ViewManager::Instance->FlushView(ViewName::Compose, TabIndex::compose_godpot, "all");
  h.Step(2);
  h.Advance(0.5);
  EXPECT_EQ(list->GetInnerContainerPosition(), top) << "a later build leaves the list where it is";
}

TEST_F(ComposeGodpotPageTest, ALayersSuitJoinsTheTotalOnlyWithAllFourPositionsAtTheirTop) {
  TracksAt(1, 10);
  Layer(17, {{1, 5}, {2, 5}, {3, 5}, {4, 4}});
  ComposeGodpotPage* page = Open();
  ASSERT_TRUE(page);
  // Layer 1 gives 100 + 10 x position + level: 115, 125 and 135 for three positions at 5, and 144
  // for position 4 at level 4, together 519.
  const double positions = 115 + 125 + 135 + 144;
  EXPECT_EQ(TotalAttack(page), positions);
  EXPECT_FALSE(Suits(page)[0].is_top);
  const std::int64_t power_below = page->GetPowerBar()->GetNumber();

  Layer(17, {{4, 5}});
  ViewManager::Instance->FlushView(ViewName::Compose, TabIndex::compose_godpot, "all");
  h.Step(2);
  // The last level adds 1 and completes the layer, which brings in the suit's 1000: 519 + 1 + 1000
  // = 1520.
  EXPECT_EQ(TotalAttack(page), positions + 1 + 1000);
  EXPECT_TRUE(Suits(page)[0].is_top);
  EXPECT_GT(page->GetPowerBar()->GetNumber(), power_below);
}

TEST_F(ComposeGodpotPageTest, AnItemBeyondTheGodPotStaysUnchosenUntilSelectAllWhichOutlivesTheRelease) {
  Layer(17, {{1, 1}, {2, 1}, {3, 1}, {4, 0}});
  // 3801 asks position 1 at 1 (reached), 3803 the whole layer at 2 (not), 3802 a layer with no data.
  Bag({{3801, 2}, {3803, 1}, {3802, 1}, {1001, 1}});
  ComposeGodpotPage* page = Open(2);
  ASSERT_TRUE(page);
  ASSERT_EQ(page->GetDecomposeItems().size(), 3u) << "only recycle group 1";
  // The order is 3801, 3803, 3802. An item is ticked when its level is already reached, and also
  // when its layer has no data. 3803 is left off because it asks for layer 1 at level 2
  // throughout.
  EXPECT_EQ(Ticks(page), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(Marks(page), Ticks(page));
  EXPECT_EQ(page->GetChosenIds(), (std::vector<int>{3801, 3802}));
  // Two 3801 at 10 each give 20 of the first currency, and one 3802 gives 10 of the second. 3803
  // is not ticked, so its two currencies stay at 0.
  EXPECT_EQ(page->GetYields(), (std::array<std::int64_t, 4>{20, 10, 0, 0}));

  // The checkbox overrides the level rule and ticks 3803 as well, which adds its 5 and 5 to the
  // yields.
  ASSERT_TRUE(h.Click(view->GetNode("layout_godpot_checkbox")));
  h.Step();
  EXPECT_EQ(Ticks(page), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(page->GetYields(), (std::array<std::int64_t, 4>{20, 10, 5, 5}));
  EXPECT_TRUE(view->GetNode("img_godpot_checkhook")->IsVisible());

  view->Close();
  // Closing alone keeps the widgets for the release delay. Going one second past it forces the
  // next Open to build new ones.
  h.Advance(view->release_delay_time + 1);
  ASSERT_FALSE(view->GetRootNode()) << "the window let its widgets go";
  page = Open(2);
  ASSERT_TRUE(page);
  // The new widgets show the hook again, so the choice is kept apart from them and is applied when
  // the panel is rebuilt.
  EXPECT_TRUE(page->IsCheckHook());
  EXPECT_TRUE(view->GetNode("img_godpot_checkhook")->IsVisible());
  EXPECT_EQ(Ticks(page), (std::vector<bool>{true, true, true}));

  ASSERT_TRUE(h.Click(view->GetNode("layout_godpot_checkbox")));
  h.Step();
  EXPECT_EQ(Ticks(page), (std::vector<bool>{true, false, true})) << "off again: the rule";
}

TEST_F(ComposeGodpotPageTest, StacksOfOneIdTickTogetherAndTheYieldsAreCountedAgainFromTheSelection) {
  Bag({{3801, 5}, {3802, 1}, {3801, 3}});
  ComposeGodpotPage* page = Open(2);
  ASSERT_TRUE(page);
  // One id counted once, at its first stack: 5 x 10.
  EXPECT_EQ(page->GetYields()[0], 50);
  EXPECT_EQ(page->GetChosenIds(), (std::vector<int>{3801, 3802}));

  // Taps the second stack of 3801, not the one the yields were counted from. The tick belongs to
  // the id, so both stacks go off.
  ASSERT_TRUE(Tap(page, 2));  // the stack of 3
  h.Step(2);
  EXPECT_EQ(Ticks(page), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(Marks(page), Ticks(page)) << "the stack of 5 follows";
  EXPECT_EQ(page->GetYields()[0], 0);
  EXPECT_EQ(page->GetChosenIds(), (std::vector<int>{3802}));

  ASSERT_TRUE(Tap(page, 1));  // 3802 off too: nothing chosen
  h.Step(2);
  EXPECT_TRUE(page->GetChosenIds().empty());
  EXPECT_EQ(page->GetYields(), (std::array<std::int64_t, 4>{0, 0, 0, 0}));

  ASSERT_TRUE(Tap(page, 0));  // the stack of 5 back on
  h.Step(2);
  EXPECT_EQ(Ticks(page), (std::vector<bool>{true, false, true}));
  // Tapping the stack of 5 ticks the stack of 3 with it, yet the yield is 50 and not 80, since
  // only the first stack of an id is counted.
  EXPECT_EQ(page->GetYields()[0], 50);
  EXPECT_EQ(page->GetChosenIds(), (std::vector<int>{3801}));
}

TEST_F(ComposeGodpotPageTest, TwoTapsFlushedInOneFrameBothCount) {
  Bag({{3801, 5}, {3802, 1}});
  ComposeGodpotPage* page = Open(2);
  ASSERT_TRUE(page);
  ASSERT_TRUE(Tap(page, 0));
  // There is no Step between the two taps, so both fall in one frame. The second must build on the
  // first one's result; starting from the old selection would leave one item ticked.
  ASSERT_TRUE(Tap(page, 1));
  h.Step(2);
  EXPECT_EQ(Ticks(page), (std::vector<bool>{false, false}));
  EXPECT_TRUE(page->GetChosenIds().empty());
  EXPECT_EQ(page->GetYields(), (std::array<std::int64_t, 4>{0, 0, 0, 0}));
}

TEST_F(ComposeGodpotPageTest, DecomposeSendsTheChosenIdsAsTheyStandWithoutAQuestion) {
  Bag({{3801, 5}, {3801, 3}, {3802, 1}});
  ComposeGodpotPage* page = Open(2);
  ASSERT_TRUE(page);
  ASSERT_TRUE(h.Click(view->GetNode("btn_godpot_decompose")));
  // This tap clears both stacks of 3801 and the next clears 3802, so the second press of the
  // button is made with nothing chosen.
  ASSERT_TRUE(Tap(page, 0));
  ASSERT_TRUE(Tap(page, 2));
  h.Step(2);
  ASSERT_TRUE(h.Click(view->GetNode("btn_godpot_decompose")));
  // Sent at the tap: no question comes between.
  const auto sent = h.Sent<CSItemBatchRecycle>();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].group(), 1);
  // Two stacks of 3801 give one id in the request. Ids are sent without amounts.
  EXPECT_EQ(std::vector<int>(sent[0].item_ids().begin(), sent[0].item_ids().end()), (std::vector<int>{3801, 3802}));
  EXPECT_EQ(sent[1].item_ids_size(), 0) << "an empty choice is sent too";
}

TEST_F(ComposeGodpotPageTest, ACurrencyChangeRebuildsTheUpgradePanelAndAFrameOfBagChangesBuildsEachPanelOnce) {
  Bag({{3801, 1}, {3611, 1}, {1001, 1}});
  ComposeGodpotPage* page = Open();
  ASSERT_TRUE(page);
  // Opening the window already builds the panels, so the counts are compared with these starting
  // values and not with zero.
  const int one = page->GetPanelOneBuilds(), two = page->GetPanelTwoBuilds();
  RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_SUPFURNACE2, 77);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, 77);
  h.Step(2);
  // Two attributes changed in one frame, yet the upgrade panel was built once, and the decompose
  // panel not at all.
  EXPECT_EQ(page->GetPanelOneBuilds(), one + 1);
  EXPECT_EQ(page->GetPanelTwoBuilds(), two);
  EXPECT_EQ(view->GetNode<engine::Text>("txt_godpot_coin_2")->GetString(), "77");

  // 50 changes of a recycle item, a material and an unrelated item in one frame.
  for (int i = 0; i < 50; ++i)
    ItemData::Instance->BagItemNumChange(ItemSeries(9, static_cast<std::uint32_t>(i % 3 + 1)), 2 + i);
  h.Step(3);
  // The count is one more than after the currency change, so the fifty bag changes were gathered
  // into a single build.
  EXPECT_EQ(page->GetPanelOneBuilds(), one + 2);
  EXPECT_EQ(page->GetPanelTwoBuilds(), two + 1) << "built although its sub-tab is hidden";
}

TEST_F(ComposeGodpotPageTest, AGodPotPositionOutsideOneToFourIsDropped) {
  Layer(17, {{0, 3}, {1, 2}, {5, 4}, {-2, 1}});
  const std::map<int, SlotForgeEntry>* stored = ComposeData::Instance->GetGodPotDataByType(17);
  ASSERT_TRUE(stored);
  // Only position 1 is left of the four sent. Zero, negative and too large positions are dropped
  // without rejecting the rest of the report.
  ASSERT_EQ(stored->size(), 1u);
  EXPECT_EQ(stored->begin()->first, 1);
}

// A plain TEST is enough, because ReadRecycleGroup is static and works on the JSON alone, without
// a running game.
TEST(ComposeGodpotRecycleGroup, ReadsPositionAndWholeLayerRowsAndSkipsMalformedOnes) {
  const nlohmann::json record = nlohmann::json::parse(R"({
    "10": {"superFurnaceLevelForClient": [2, 3, 4], "addItems": [1, 0, 2, 3, 9]},
    "11": {"superFurnaceLevelForClient": [1, 0, 2]},
    "12": {"addItems": [1]},
    "13": {"superFurnaceLevelForClient": [1, 2]},
    "x": {"superFurnaceLevelForClient": [1, 1, 1]}})");
  const auto rows = ComposeGodpotPage::ReadRecycleGroup(&record);
  // Rows 12, 13 and x are skipped: one has no level triple, one has only two numbers, and one has
  // a key that is not a number.
  ASSERT_EQ(rows.size(), 2u);
  const GodPotRecycleRow& a = rows.at(10);
  EXPECT_EQ(std::tuple(a.layer, a.position, a.level), std::tuple(2, 3, 4));
  EXPECT_EQ(a.add_items, (std::array<std::int64_t, 4>{1, 0, 2, 3})) << "four currencies, the rest ignored";
  // Row 11 has no addItems and is still kept, with four zeros. Missing yields do not make a row
  // malformed.
  EXPECT_EQ(rows.at(11).add_items, (std::array<std::int64_t, 4>{}));
  // A null record reads as an empty group, so a caller need not test for a missing table first.
  EXPECT_TRUE(ComposeGodpotPage::ReadRecycleGroup(nullptr).empty());
}

}  // namespace
