// The item recycle index and the bag's decompose tab over the shipped recycle table: which
// entries apply today, the sub-tabs, the order of the grid (held items first), the selection
// pane, and the requests of the two buttons with the four-symbol question.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bag.pb.h"
#include "config/config_manager.h"
#include "game/bag/bag_view.h"
#include "game/bag/decompose/decompose_ctrl.h"
#include "game/bag/decompose/decompose_item_cell.h"
#include "game/bag/decompose/decompose_page.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "item_process.pb.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"

namespace {

// The server days are fixed before a case runs because they decide which entries the index
// returns: type 3 is empty on day 10 and holds 3714 on day 999.
class DecomposePageTest : public InGameTest {
 protected:
  void SetUp() override {
    // The base set-up goes first, so the values below are laid over whatever state it leaves.
    InGameTest::SetUp();
    OtherData::Instance->open_server_day = 10;
    OtherData::Instance->combined_server_day = 0;
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 60);
    test_support::OpenEveryWindow();
  }
  // Keeps the order of the list, so a comparison with the result checks the order as well as the
  // membership.
  static std::vector<int> Ids(const std::vector<const RecycleEntry*>& list) {
    std::vector<int> out;
    for (const RecycleEntry* e : list) out.push_back(e->item_id);
    return out;
  }
  // The bag holds these (item id, count) stacks, one serial each (code = position + 1).
  void Bag(const std::vector<std::pair<int, int>>& stacks) {
    std::vector<ItemDataWrapper> list;
    // The position gives both the serial and the index: the second stack gets code 2 and index 1,
    // which is why Delete(2) removes the second stack.
    for (std::size_t i = 0; i < stacks.size(); ++i) {
      ItemRecord r;
      r.mutable_series()->set_date(8);
      r.mutable_series()->set_code(static_cast<std::uint32_t>(i + 1));
      r.set_item_id(stacks[i].first);
      r.set_num(stacks[i].second);
      r.set_index(static_cast<int>(i));
      list.push_back(ItemData::FromRecord(r));
    }
    // SetDataList replaces the whole bag, so a second call of Bag drops each stack it does not
    // list again.
    ItemData::Instance->SetDataList(list);
    // The list notice goes out on a later tick and not inside SetDataList, so frames have to run
    // before an open page can be checked.
    h.Step(2);
  }
  // Takes a stack away as the server does, by a pushed message. The date has to be the 8 that Bag
  // uses, since a serial is date and code together.
  void Delete(std::uint32_t code) {
    SCDeleteOneItem msg;
    msg.mutable_series()->set_date(8);
    msg.mutable_series()->set_code(code);
    h.Push(msg);
    h.Step(2);
  }
  // Gives null when the window or its decompose page is not there, so callers assert on the result
  // before they use it. A refused open is recorded as a failure but does not stop the case here.
  DecomposePage* Open() {
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::Bag, TabIndex::bag_decompose));
    h.Step(4);
    BagView* view = h.Window<BagView>(ViewName::Bag);
    return view ? dynamic_cast<DecomposePage*>(view->GetPage(TabIndex::bag_decompose)) : nullptr;
  }
  // Asks the open page for a sub-tab. The array holds the recycle type, not the position of the
  // tab: [4] selects type 4, which is the third tab.
  void Flush(const nlohmann::json& params) {
    ViewManager::Instance->FlushView(ViewName::Bag, TabIndex::bag_decompose, "tabbarIndex", params);
    h.Step(2);
  }
  // Holds the requests of the whole case, oldest first. Reading does not empty it, so the sizes
  // checked below add up from 1 to 3.
  std::vector<CSRecycleItem> Sent() { return h.Sent<CSRecycleItem>(); }
  DecomposeCtrl& ctrl() { return *DecomposeCtrl::Instance; }
};

TEST_F(DecomposePageTest, TheIndexReturnsATypesEntriesInIdOrderOnceTheirDaysAreReached) {
  EXPECT_EQ(Ids(ctrl().GetRecycleItemsByType(1)),
            (std::vector<int>{1001, 1007, 1021, 3701, 3702, 3703, 3705, 3712, 3713}));
  // God equipment: the circle pair that excludes the role does not matter to the index.
  EXPECT_EQ(Ids(ctrl().GetRecycleItemsByType(7)), (std::vector<int>{1631, 3708}));
  // Type 3 is empty only because of the day, as the step to day 999 shows. 99 checks that a number
  // without entries gives an empty list too.
  EXPECT_TRUE(ctrl().GetRecycleItemsByType(3).empty());
  EXPECT_TRUE(ctrl().GetRecycleItemsByType(99).empty());
  // The index is not rebuilt after this change, so the day has to be compared when the list is
  // asked for and not when the index is made.
  OtherData::Instance->open_server_day = 999;
  EXPECT_EQ(Ids(ctrl().GetRecycleItemsByType(3)), std::vector<int>{3714});
  ASSERT_NE(ctrl().GetRecycleEntry(3710), nullptr);
  EXPECT_EQ(ctrl().GetRecycleEntry(3710)->lowest_circle, 3);
  // An absent circle condition stays an empty optional and does not become 0, so code that reads
  // it has to test for a value first.
  EXPECT_FALSE(ctrl().GetRecycleEntry(3710)->circle.has_value());
}

TEST_F(DecomposePageTest, SubTabsAreTheLabelledTypesWithEntriesTodayAndHeldItemsListFirst) {
  Bag({{3702, 1}});
  DecomposePage* page = Open();
  ASSERT_NE(page, nullptr);
  // 3 opens later, 7, 8 and 15 are never offered, 9 and 10 carry no label.
  EXPECT_EQ(page->GetSubTabTypes(), (std::vector<int>{1, 2, 4}));
  // No sub-tab was asked for, so the first offered type is the current one.
  EXPECT_EQ(page->GetCurType(), 1);
  // The circle-bounded 3705 is left out; the held 3702 leads.
  EXPECT_EQ(Ids(page->GetShownList()), (std::vector<int>{3702, 1001, 1007, 1021, 3701, 3703, 3712, 3713}));
  // The selection follows the displayed order, so it starts on the held item and not on the lowest
  // id.
  EXPECT_EQ(page->GetSelectedItemId(), 3702);

  // Circle 5 brings 3705 into the list. It is not held, so it takes its id place between 3703 and
  // 3712.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 5);
  // Held entries keep the id order among themselves: 3702, then 3713, then the seven that are not
  // held.
  Bag({{3702, 1}, {3713, 2}});
  EXPECT_EQ(Ids(page->GetShownList()), (std::vector<int>{3702, 3713, 1001, 1007, 1021, 3701, 3703, 3705, 3712}));

  // Index 1 is the second row, the held 3713. Index 2 is 1001, which the bag does not hold, so
  // that row is grey.
  auto* cell = dynamic_cast<DecomposeItemCell*>(page->GetGrid()->GetCell(1));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->GetNameText()->GetString(), "白虎护符");
  EXPECT_FALSE(cell->IsGreyed());
  ASSERT_NE(cell->GetItemCell()->GetItem(), nullptr);
  EXPECT_EQ(cell->GetItemCell()->GetItem()->num, 2);
  EXPECT_TRUE(dynamic_cast<DecomposeItemCell*>(page->GetGrid()->GetCell(2))->IsGreyed());
}

TEST_F(DecomposePageTest, TheAskedSubTabIsSelectedAndATypeWithoutOneKeepsTheCurrent) {
  DecomposePage* page = Open();
  ASSERT_NE(page, nullptr);
  Flush(nlohmann::json::array({4}));
  EXPECT_EQ(page->GetCurType(), 4);
  EXPECT_EQ(Ids(page->GetShownList()), std::vector<int>{3707});
  // The index does have entries for type 7 (1631 and 3708), so it is the missing sub-tab and not
  // an empty list that keeps the page on 4.
  Flush(nlohmann::json::array({7}));
  EXPECT_EQ(page->GetCurType(), 4);
  EXPECT_EQ(page->GetSelectedItemId(), 3707);
}

TEST_F(DecomposePageTest, ThePaneShowsTheYieldsAndOwnedCountAndFollowsTheBag) {
  Bag({{3701, 1}, {3703, 4}});
  DecomposePage* page = Open();
  ASSERT_NE(page, nullptr);
  BagView* view = h.Window<BagView>(ViewName::Bag);
  // A node that is not found gives false just as a hidden one does, so the check never
  // dereferences null.
  auto shown = [&](const std::string& n) { return view->GetNode(n) && view->GetNode(n)->IsVisible(); };
  ASSERT_EQ(Ids(page->GetShownList()).front(), 3701);
  EXPECT_EQ(page->GetSelectedItemId(), 3701);
  // 3701 shows the first layout only, while 3703 below shows the third as well, so the layouts
  // have to be switched with each selection.
  EXPECT_TRUE(shown("layout_output_1"));
  EXPECT_FALSE(shown("layout_output_2"));
  EXPECT_FALSE(shown("layout_output_3"));
  EXPECT_EQ(view->GetNode<engine::Text>("txt_have_num")->GetString(), "拥有：1");

  page->GetGrid()->SelectCellByIndex(1);
  EXPECT_EQ(page->GetSelectedItemId(), 3703);
  EXPECT_TRUE(shown("layout_output_3"));
  // Output cells count from 0 and the layout nodes from 1, so cell 2 belongs to layout_output_3.
  ASSERT_NE(page->GetOutputCell(2)->GetItem(), nullptr);
  EXPECT_EQ(page->GetOutputCell(2)->GetItem()->item_id, 2074);
  EXPECT_EQ(view->GetNode<engine::Text>("txt_have_num")->GetString(), "拥有：4");
  // Item 2074 has no stack in the bag, so the 70 can only come from this role attribute. The same
  // bag is then sent again, so the check does not rely on the attribute change alone to redraw the
  // pane.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BIND_COIN, 70);
  Bag({{3701, 1}, {3703, 4}});
  EXPECT_EQ(view->GetNode<engine::Text>("txt_output_have_3")->GetString(), "70");

  // The last unit of the selected item goes: it moves behind the held items and the entry
  // now at its place is another, so the first entry is selected.
  Delete(2);
  // Code 2 was the 3703 stack with all four units. No longer held, 3703 goes back to its id place
  // between 3702 and 3712.
  EXPECT_EQ(Ids(page->GetShownList()), (std::vector<int>{3701, 1001, 1007, 1021, 3702, 3703, 3712, 3713}));
  EXPECT_EQ(page->GetSelectedItemId(), 3701);
  // Now nothing is held, so plain id order returns and 1001 leads. For an entry that is not held
  // the owned text is empty and its caption hidden, instead of a 0.
  Delete(1);
  EXPECT_EQ(page->GetSelectedItemId(), 1001);
  EXPECT_EQ(view->GetNode<engine::Text>("txt_have_num")->GetString(), "");
  EXPECT_FALSE(shown("txt_have_caption"));
}

TEST_F(DecomposePageTest, AHighFourSymbolItemAsksBeforeEitherButtonAndOthersGoAtOnce) {
  // 3712 is sent at once and 3713 asks first, so the two rows take the same buttons through both
  // paths.
  Bag({{3712, 1}, {3713, 1}});
  DecomposePage* page = Open();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(Ids(page->GetShownList()).front(), 3712);
  ASSERT_TRUE(h.Click("btn_decompose"));
  h.Step();
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0].recycle_type(), 1);
  EXPECT_EQ(Sent()[0].item_id(), 3712);
  // The mode tells the buttons apart: 1 comes from btn_decompose and 2 from btn_decompose_all.
  // Type and id come from the selection.
  EXPECT_EQ(Sent()[0].mode(), 1);

  page->GetGrid()->SelectCellByIndex(1);
  for (const char* button : {"btn_decompose", "btn_decompose_all"}) {
    SCOPED_TRACE(button);
    ASSERT_TRUE(h.Click(button));
    h.Step(3);
    // Still the one request for 3712: a click on 3713 opens the question and sends nothing.
    EXPECT_EQ(Sent().size(), 1u);
    ASSERT_NE(page->GetAlert(), nullptr);
    EXPECT_TRUE(page->GetAlert()->IsOpen());
    // The question has to be closed before the next round, or IsOpen would be true there without
    // the second button having done anything.
    page->GetAlert()->OnClickCancel();
    h.Step(2);
  }
  // Ticked "do not remind" and confirmed: asked no more while the client runs.
  ASSERT_TRUE(h.Click("btn_decompose_all"));
  h.Step(3);
  // The tick goes in before OK so that the confirmation finds it set.
  page->GetAlert()->SetIsNolongerTips(true);
  page->GetAlert()->OnClickOk();
  h.Step(2);
  ASSERT_EQ(Sent().size(), 2u);
  EXPECT_EQ(Sent()[1].item_id(), 3713);
  EXPECT_EQ(Sent()[1].mode(), 2);
  EXPECT_TRUE(page->IsSiXiangNoRemind());
  // This is the other button, so the tick has to hold for both and not just for the one it was
  // given through.
  ASSERT_TRUE(h.Click("btn_decompose"));
  h.Step(3);
  ASSERT_EQ(Sent().size(), 3u);
  EXPECT_EQ(Sent()[2].mode(), 1);
}

}  // namespace

// A rebuild redraws a row only when what it shows changed: each case changes one source of a
// shown row and the row must follow it.
TEST_F(DecomposePageTest, ARowFollowsItsHeldCountAndARebuiltIndexAcrossRebuilds) {
  Bag({{3701, 1}});
  DecomposePage* page = Open();
  ASSERT_NE(page, nullptr);
  // Fetches the cell anew at each use, so no cell pointer is kept across a rebuild of the grid.
  auto row = [&] { return dynamic_cast<DecomposeItemCell*>(page->GetGrid()->GetCell(0)); };
  ASSERT_NE(row(), nullptr);
  ASSERT_EQ(row()->Entry()->item_id, 3701);
  EXPECT_EQ(row()->GetOutputText(1)->GetString(), "x2");
  // Put is given the full path while GetServerConfig takes the short name. Both have to reach the
  // same table, or the swap below would change nothing.
  const std::string table_path = "scripts/config/server/config/" + std::string(DecomposeCtrl::kRecycleTable);
  // A copy and not a reference, so the shipped table is still there to restore after Put has
  // replaced it in the manager.
  const nlohmann::json shipped = *ConfigManager::Instance->GetServerConfig(DecomposeCtrl::kRecycleTable);
  const nlohmann::json select = {{"tabbarIndex", {1}}};
  // The last two fields are what row 0 must show after apply. The cases run in order on one page,
  // so the count of 3 from the first carries into the other two.
  struct Case {
    const char* change;
    std::function<void()> apply;
    int held;  // the count on the row's item
    const char* yield;
  } cases[] = {
      {"the held count grows",
       [&] {
         Bag({{3701, 3}});
       },
       3, "x2"},
      {"a rebuild with nothing changed", [&] { page->UpdateData(select); }, 3, "x2"},
      {"the index is read anew from a table with another yield",
       [&] {
         nlohmann::json t = shipped;
         // The first of addItems is what GetOutputText(1) shows, so the row has to go from x2 to
         // x7 while the held count stays 3.
         t[0]["1"]["3701"]["addItems"][0]["count"] = 7;
         ConfigManager::Instance->Put(table_path, std::make_shared<const nlohmann::json>(t));
         // The index reads the table and the page reads the index, so the order has to be table,
         // index, page. Without this call the row would still show the old yield.
         ctrl().IndexRecycleConfig();
         page->UpdateData(select);
       },
       3, "x7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    c.apply();
    ASSERT_NE(row(), nullptr);
    ASSERT_EQ(row()->Entry()->item_id, 3701);
    EXPECT_EQ(row()->GetOutputText(1)->GetString(), c.yield);
    const ItemDataWrapper* shown = row()->GetItemCell()->GetItem();
    // The -1 matches no case, so a row without an item fails the comparison instead of
    // dereferencing null.
    EXPECT_EQ(shown ? shown->num : -1, c.held);
  }
  // Restores the table and then the index built from it, so that neither keeps the yield of 7.
  ConfigManager::Instance->Put(table_path, std::make_shared<const nlohmann::json>(shipped));
  ctrl().IndexRecycleConfig();
}
