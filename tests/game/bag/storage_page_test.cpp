// The warehouse tab and its dialogs on the road's role: the two grids, the batch modes and
// their refusals, the cell-buying dialog and the password lock dialogs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/text.h"
#include "game/bag/bag_view.h"
#include "game/bag/bag_windows.h"
#include "game/bag/storage/storage_page.h"
#include "game/bag/storage/storage_views.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/login/find_node.h"
#include "game/role/role_data.h"
#include "support/in_game_test.h"

class StoragePageTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    if (!ViewManager::Instance->GetView(ViewName::Bag)) windows_ = std::make_unique<BagWindows>();
  }
  void TearDown() override { windows_.reset(); }

  BagView* OpenStorage() {
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::Bag, TabIndex::bag_storage));
    h.Step(4);
    BagView* view = h.Window<BagView>(ViewName::Bag);
    EXPECT_TRUE(view && view->IsOpen() && view->GetStoragePage());
    return view;
  }
  void SetAttr(int key, std::int64_t value) { RoleData::Instance->SetAttr(key, value); }
  // Turns the grid to the cell's page so a tap reaches it.
  BaseRender* ShowCell(BaseGrid* grid, int index) {
    grid->ChangeToPage(grid->PlaceOf(index).page);
    h.Advance(0.5);
    return grid->GetCell(index);
  }

  std::unique_ptr<BagWindows> windows_;
};

TEST_F(StoragePageTest, ClosedWarehouseCellOpensTheBuyingDialogAndTheKeypadMovesItsTarget) {
  SetAttr(OBJ_ATTR::ACTOR_STALL_GRID_COUNT, std::int64_t{50} << 16);
  BagView* view = OpenStorage();
  ASSERT_NE(view, nullptr);
  BaseGrid* grid = view->GetStoragePage()->GetStorageGrid();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->GetCellCount(), 400);
  EXPECT_TRUE(grid->IsOpenCell(49));
  EXPECT_FALSE(grid->IsOpenCell(50));
  BaseRender* cell = ShowCell(grid, 57);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->GetName(), "storage_grid_cell_57");
  ASSERT_TRUE(h.Click(cell));
  h.Step(3);
  auto* dialog = h.Window<BagCkOpenCellView>(StorageViews::OpenCell);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->IsOpen());
  EXPECT_EQ(dialog->type, BagCkOpenCellView::kStorage);
  EXPECT_EQ(dialog->cell_id, 58);
  EXPECT_EQ(dialog->GetNode<engine::Text>("lbl_open_num")->GetString(), "8");

  ASSERT_TRUE(h.Click(dialog->GetNode("img9_open_num")));
  NumKeypad* pad = dialog->GetKeypad();
  ASSERT_NE(pad, nullptr);
  EXPECT_TRUE(pad->IsVisible());
  EXPECT_EQ(pad->GetNum(), 8);
  ASSERT_TRUE(h.Click(FindNamed(pad, "keypad_btn_3")));
  ASSERT_TRUE(h.Click(FindNamed(pad, "keypad_btn_ok")));
  EXPECT_EQ(dialog->cell_id, 53);
  EXPECT_EQ(dialog->GetNode<engine::Text>("lbl_open_num")->GetString(), "3");
}

TEST_F(StoragePageTest, ModesShowOneButtonRowAndShowingTheTabReturnsToNormal) {
  BagView* view = OpenStorage();
  ASSERT_NE(view, nullptr);
  StoragePage* page = view->GetStoragePage();
  auto row_shown = [&](const char* name) { return view->GetNode(name)->IsVisible(); };
  struct Step {
    const char* button;
    int mode;
  };
  for (const Step& s : {Step{"btn_more_output", 1}, Step{"btn_switch_bag", 2}, Step{"btn_switch_storage", 1},
                        Step{"btn_storage_quit", 0}, Step{"btn_more_input", 2}, Step{"btn_bag_quit", 0}}) {
    ASSERT_TRUE(h.Click(view->GetNode(s.button))) << s.button;
    EXPECT_EQ(page->GetMode(), s.mode) << s.button;
    EXPECT_EQ(row_shown("normal_model_btn_layout"), s.mode == 0) << s.button;
    EXPECT_EQ(row_shown("storage_model_layout"), s.mode == 1) << s.button;
    EXPECT_EQ(row_shown("bag_model_layout"), s.mode == 2) << s.button;
    EXPECT_EQ(page->GetStorageGrid()->IsSelectEnabled(), s.mode == 1) << s.button;
    EXPECT_EQ(page->GetBagGrid()->IsSelectEnabled(), s.mode == 2) << s.button;
  }
  ASSERT_TRUE(h.Click(view->GetNode("btn_more_input")));
  ASSERT_TRUE(h.Click(view->GetTabbar()->GetToggleByIndex(TabIndex::bag_bag)));
  h.Step(3);
  ASSERT_TRUE(h.Click(view->GetTabbar()->GetToggleByIndex(TabIndex::bag_storage)));
  h.Step(3);
  // The privilege gate refuses here, so the page is shown again by a direct open.
  ViewManager::Instance->Open(ViewName::Bag, TabIndex::bag_storage);
  h.Step(4);
  EXPECT_EQ(page->GetMode(), 0);
}

TEST_F(StoragePageTest, StatusDialogWithoutAPasswordHandsOverToSettingOne) {
  ViewManager::Instance->Open(StorageViews::Protect);
  h.Step(3);
  auto* protect = h.Window<BagCkProtectView>(StorageViews::Protect);
  auto* set = h.Window<BagCkEncryptionView>(StorageViews::Encryption);
  ASSERT_TRUE(protect && set);
  EXPECT_FALSE(protect->IsOpen());
  EXPECT_TRUE(set->IsOpen());
}

TEST_F(StoragePageTest, EveryPasswordBoxMasksItsInput) {
  for (std::string_view name :
       {StorageViews::Encryption, StorageViews::TempUnlock, StorageViews::Unlock, StorageViews::ResetPassword}) {
    ViewManager::Instance->Open(name);
    h.Step(3);
    XuiBaseView* dialog = ViewManager::Instance->GetView(name);
    ASSERT_NE(dialog, nullptr) << name;
    int boxes = 0;
    for (const auto& [node_name, record] : dialog->GetNodeList()) {
      auto* box = dynamic_cast<engine::EditBox*>(record.node.get());
      if (!box) continue;
      ++boxes;
      EXPECT_TRUE(box->IsPasswordMode()) << name << " " << node_name;
    }
    EXPECT_GT(boxes, 0) << name;
    dialog->Close();
    h.Step();
  }
}
