// The warehouse tab and its dialogs on the road's role: the two grids, the batch modes and
// their refusals, the cell-buying dialog and the password lock dialogs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/bag_view.h"
#include "bag.pb.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/bag/bag_page_data.h"
#include "game/bag/item_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "item.pb.h"
#include "game/bag/storage/storage_page.h"
#include "game/bag/storage/storage_views.h"
#include "game/common/colours.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/login/find_node.h"
#include "game/role/role_data.h"
#include "support/in_game_test.h"

// Drives the warehouse tab of the bag window and its dialogs with taps, typed text and pushed
// server messages, then checks the widgets and the requests the client sent. Role attributes set
// how many cells are open, FillBag hands bag items straight to the item model, and PushStorage
// delivers warehouse items as a server message. The steps after each action let the game run
// before anything is read. Sent requests pile up over a whole test, so a check made after several
// actions counts all of them or compares with an earlier count.
class StoragePageTest : public InGameTest {
 protected:
  // The checks here are EXPECTs, because a fatal assertion cannot be used in a function that
  // returns a value. A failed open can therefore return null, and callers assert on the result
  // before using it.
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
    // Half a second lets the page turn finish, so the cell is in place before it is tapped.
    h.Advance(0.5);
    return grid->GetCell(index);
  }
  // A warehouse of `n` records in cells 0..n-1 of page 1, answered as the server does.
  void PushStorage(int n, int item_id = 1001) {
    SCStorageList msg;
    // The list itself has storage id 0; the page an item belongs to is given by the storage id of
    // its own record, 1 here.
    msg.set_storage_id(0);
    for (int i = 0; i < n; ++i) {
      StorageItemRecord* r = msg.add_storage_list();
      // Warehouse items use series date 9 and bag items from FillBag use 8, so the two sets never
      // share a series even though the codes of both start at 1.
      r->mutable_item()->mutable_series()->set_date(9);
      r->mutable_item()->mutable_series()->set_code(static_cast<std::uint32_t>(i + 1));
      r->mutable_item()->set_item_id(item_id);
      r->mutable_item()->set_num(1);
      r->set_storage_id(1);
      r->set_cell(i);
    }
    h.Push(msg);
    h.Step(3);
  }
  // Hands the model n items of one id in bag cells 0 to n-1, with series (8, 1), (8, 2) and so on.
  // No message is involved, so this also works before the bag window is open.
  void FillBag(int n, int item_id = 2001) {
    std::vector<ItemDataWrapper> list;
    for (int i = 0; i < n; ++i) {
      ItemRecord r;
      r.mutable_series()->set_date(8);
      r.mutable_series()->set_code(static_cast<std::uint32_t>(i + 1));
      r.set_item_id(item_id);
      r.set_num(1);
      r.set_index(i);
      list.push_back(ItemData::FromRecord(r));
    }
    ItemData::Instance->SetDataList(list);
    h.Step(3);
  }
  // Joins the segments of all top-right messages, so a refusal is found by its words wherever it
  // stands among them.
  std::string TopRightText() {
    std::string out;
    for (const engine::RichText* t : SysMsgCtrl::Instance->GetTopRightTexts())
      for (const auto& seg : t->GetElements()) out += seg.text;
    return out;
  }
};

TEST_F(StoragePageTest, ClosedWarehouseCellOpensTheBuyingDialogAndTheKeypadMovesItsTarget) {
  // The warehouse's open-cell count sits above the low 16 bits of this attribute, so 50 is shifted
  // up by 16. Cells 0 to 49 are then open and cell 50 is the first closed one.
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
  // cell_id counts from one, so the tapped cell 57 becomes target 58. With 50 cells open that
  // means buying 58 - 50 = 8.
  EXPECT_EQ(dialog->cell_id, 58);
  EXPECT_EQ(dialog->GetNode<engine::Text>("lbl_open_num")->GetString(), "8");
  // Cells 51 to 58 are price entries 26 to 33: five at 350 and three at 400.
  EXPECT_EQ(dialog->GetNode<engine::Text>("lbl_consume")->GetString(), "2950");

  ASSERT_TRUE(h.Click(dialog->GetNode("img9_open_num")));
  NumKeypad* pad = dialog->GetKeypad();
  ASSERT_NE(pad, nullptr);
  EXPECT_TRUE(pad->IsVisible());
  EXPECT_EQ(pad->GetNum(), 8);
  // The keypad starts from the 8 already shown, and the first digit replaces it instead of making
  // 83. Confirming 3 moves the target to 50 + 3 = 53.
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
  // Mode 1 takes items out and allows selection in the warehouse grid; mode 2 puts items in and
  // allows it in the bag grid; mode 0 allows neither. The six taps enter both batch modes from
  // normal, switch between them in both directions and leave each by its own quit button.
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
  // The page is put into mode 2 before the tab is left, so the 0 at the end shows a real reset and
  // not a mode that never changed.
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
  // The status window can still be fetched after it has closed itself, so the test can check that
  // it is closed as well as that the other one opened.
  auto* protect = h.Window<BagCkProtectView>(StorageViews::Protect);
  auto* set = h.Window<BagCkEncryptionView>(StorageViews::Encryption);
  ASSERT_TRUE(protect && set);
  EXPECT_FALSE(protect->IsOpen());
  EXPECT_TRUE(set->IsOpen());
}

// With a password set the status dialog names the lock state (red while locked, green while
// let out) and its buttons lead to the unlock dialogs or lock the warehouse again.
TEST_F(StoragePageTest, TheStatusDialogNamesTheLockAndItsButtonsLeadOn) {
  // The state arrives as the server's message, so the client's own handler stores it before the
  // dialog is opened.
  auto lock_state = [this](int state) {
    SCStoragLockType msg;
    msg.set_lock_type(state);
    h.Push(msg);
    h.Step(2);
  };
  auto colour = [](const COLOR3B& c) { return engine::Color3B{c.r, c.g, c.b}; };
  auto open = [this] {
    ViewManager::Instance->Open(StorageViews::Protect);
    h.Step(3);
    return h.Window<BagCkProtectView>(StorageViews::Protect);
  };
  // Reports whether the window is open and also closes it, so it can be asked just once per
  // opening. The closing keeps one dialog from standing in the way of the next tap.
  auto shows = [](std::string_view name) {
    XuiBaseView* v = ViewManager::Instance->GetView(name);
    const bool open = v && v->IsOpen();
    if (open) v->Close();
    return open;
  };
  // Each row gives a lock state with the text and colour that name it and the caption btn_lsjs
  // must carry: temporary unlocking while locked, restoring the protection while unlocked.
  const struct {
    int state;
    const char* type;
    COLOR3B type_colour;
    const char* lsjs;
  } cases[] = {{BagPageData::kLocked, "已加锁", COLOR3B::RED, "临时解锁"},
               {BagPageData::kUnlocked, "已临时解锁", COLOR3B::GREEN, "恢复保护"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    lock_state(c.state);
    BagCkProtectView* protect = open();
    ASSERT_TRUE(protect && protect->IsOpen());
    auto* type = protect->GetNode<engine::Text>("lbl_type");
    auto* lsjs = protect->GetNode<engine::Button>("btn_lsjs");
    ASSERT_TRUE(type && lsjs);
    EXPECT_EQ(type->GetString(), c.type);
    EXPECT_EQ(type->GetTextColor(), colour(c.type_colour));
    EXPECT_EQ(lsjs->GetTitleText(), c.lsjs);
    // The second turn still sees requests from the first, so the count is taken before the tap and
    // only the growth is checked.
    const std::size_t locks = h.Sent<CSStorageLockReq>().size();
    ASSERT_TRUE(h.Click(lsjs));
    h.Step(2);
    // The same button does two things. While locked it opens the temporary unlock dialog and sends
    // nothing; while unlocked it opens no dialog and sends request type 2 at once.
    EXPECT_EQ(shows(StorageViews::TempUnlock), c.state == BagPageData::kLocked);
    const auto sent = h.Sent<CSStorageLockReq>();
    if (c.state == BagPageData::kUnlocked) {
      ASSERT_EQ(sent.size(), locks + 1);
      EXPECT_EQ(sent.back().req_type(), 2);
      // A password that the request does not need is sent as "0", not as an empty string.
      EXPECT_EQ(sent.back().password(), "0");
      EXPECT_EQ(sent.back().n_password(), "0");
    } else {
      EXPECT_EQ(sent.size(), locks);
    }
    // These two buttons lead to their dialogs in both lock states, so they are tapped in each
    // turn.
    for (const auto& [button, dialog] :
         {std::pair{"btn_qxbh", StorageViews::Unlock}, std::pair{"btn_xgmm", StorageViews::ResetPassword}}) {
      ASSERT_TRUE(h.Click(protect->GetNode(button))) << button;
      h.Step(2);
      EXPECT_TRUE(shows(dialog)) << button;
    }
    protect->Close();
    h.Step();
  }
}

TEST_F(StoragePageTest, EveryPasswordBoxMasksItsInput) {
  for (std::string_view name :
       {StorageViews::Encryption, StorageViews::TempUnlock, StorageViews::Unlock, StorageViews::ResetPassword}) {
    ViewManager::Instance->Open(name);
    h.Step(3);
    XuiBaseView* dialog = ViewManager::Instance->GetView(name);
    ASSERT_NE(dialog, nullptr) << name;
    int boxes = 0;
    // Walks all nodes of the layout instead of naming the boxes, so an edit box added later is
    // checked too.
    for (const auto& [node_name, record] : dialog->GetNodeList()) {
      auto* box = dynamic_cast<engine::EditBox*>(record.node.get());
      if (!box) continue;
      ++boxes;
      EXPECT_TRUE(box->IsPasswordMode()) << name << " " << node_name;
    }
    // Without this, a dialog in which no edit box was found would pass with nothing checked.
    EXPECT_GT(boxes, 0) << name;
    dialog->Close();
    h.Step();
  }
}

TEST_F(StoragePageTest, BuyingDialogSendsTheTargetForTheWarehouseAndTheExtraCellsForTheBag) {
  SetAttr(OBJ_ATTR::ACTOR_STALL_GRID_COUNT, std::int64_t{50} << 16);
  SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 60);
  struct Case {
    int type, cell_id;
  };
  // One dialog serves both purposes and the type picks the request. The warehouse sends the target
  // itself, 58; the bag sends the difference from its 60 open cells, 64 - 60 = 4.
  for (const Case& c : {Case{BagCkOpenCellView::kStorage, 58}, Case{BagCkOpenCellView::kBag, 64}}) {
    ViewManager::Instance->Open(StorageViews::OpenCell);
    // The type and target reach the dialog as flush values after the open, so both calls are
    // needed before it can be confirmed.
    ViewManager::Instance->FlushView(StorageViews::OpenCell, 0, "cell_id", {{"type", c.type}, {"cell_id", c.cell_id}});
    h.Step(3);
    auto* dialog = h.Window<BagCkOpenCellView>(StorageViews::OpenCell);
    ASSERT_TRUE(dialog && dialog->IsOpen());
    ASSERT_TRUE(h.Click(dialog->GetNode("btn_OK")));
    // The dialog closes on the tap itself; no server answer is pushed here.
    EXPECT_FALSE(dialog->IsOpen());
  }
  const auto cells = h.Sent<CSStorageBuyCell>();
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(cells[0].cell_id(), 58);
  const auto bag = h.Sent<CSExpandBagReq>();
  ASSERT_EQ(bag.size(), 1u);
  EXPECT_EQ(bag[0].expand_num(), 4);
}

TEST_F(StoragePageTest, TakeOutStopsAtTheFreeBagCells) {
  // 150 bag cells with 148 filled leave two free, so two of the three warehouse items can be
  // chosen and the third is refused.
  SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 150);
  SetAttr(OBJ_ATTR::ACTOR_STALL_GRID_COUNT, std::int64_t{100} << 16);
  FillBag(148);
  BagView* view = OpenStorage();
  ASSERT_NE(view, nullptr);
  PushStorage(3);
  BaseGrid* grid = view->GetStoragePage()->GetStorageGrid();
  ASSERT_TRUE(h.Click(view->GetNode("btn_more_output")));
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(h.Click(grid->GetCell(i)));
    h.Advance(0.5);  // apart, so no tap is a double tap
  }
  EXPECT_TRUE(grid->GetCell(0)->IsSelect());
  EXPECT_TRUE(grid->GetCell(1)->IsSelect());
  EXPECT_FALSE(grid->GetCell(2)->IsSelect());
  EXPECT_NE(TopRightText().find("不能取出更多物品"), std::string::npos) << TopRightText();
  // One given back, the third goes in; the confirm takes out the two chosen.
  ASSERT_TRUE(h.Click(grid->GetCell(0)));
  h.Advance(0.5);
  ASSERT_TRUE(h.Click(grid->GetCell(2)));
  EXPECT_TRUE(grid->GetCell(2)->IsSelect());
  // One request goes out for each selected cell, here 1 and 2, not one for the whole batch.
  ASSERT_TRUE(h.Click(view->GetNode("btn_storage_sure")));
  EXPECT_EQ(h.Sent<CSMoveItemToBagFromStorage>().size(), 2u);
}

TEST_F(StoragePageTest, ItemsThatMayNotBeStoredCannotBePickedForPutIn) {
  SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 40);
  SetAttr(OBJ_ATTR::ACTOR_STALL_GRID_COUNT, std::int64_t{100} << 16);
  FillBag(1, 1502);  // denyStorage
  BagView* view = OpenStorage();
  ASSERT_NE(view, nullptr);
  BaseGrid* grid = view->GetStoragePage()->GetBagGrid();
  ASSERT_TRUE(h.Click(view->GetNode("btn_more_input")));
  ASSERT_TRUE(h.Click(grid->GetCell(0)));
  EXPECT_FALSE(grid->GetCell(0)->IsSelect());
  EXPECT_NE(TopRightText().find("当前物品不能放进仓库"), std::string::npos);
  // Outside the batch mode a double tap still hands it over.
  ASSERT_TRUE(h.Click(view->GetNode("btn_bag_quit")));
  // The wait keeps the earlier tap on this cell from pairing with the next one as a double tap.
  h.Advance(0.5);
  // Two taps with no time between them count as a double tap.
  ASSERT_TRUE(h.Click(grid->GetCell(0)));
  ASSERT_TRUE(h.Click(grid->GetCell(0)));
  EXPECT_EQ(h.Sent<CSMoveItemToStorageFromBag>().size(), 1u);
}

// The server's answers to a put-in and to a stack change in the warehouse redraw its grid.
TEST_F(StoragePageTest, APutInLandsInTheFirstFreeCellAndAStackChangeRedrawsItsCount) {
  SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 40);
  SetAttr(OBJ_ATTR::ACTOR_STALL_GRID_COUNT, std::int64_t{100} << 16);
  FillBag(1, 2001);
  BagView* view = OpenStorage();
  ASSERT_NE(view, nullptr);
  // Two items fill cells 0 and 1, so the first free index is 2.
  PushStorage(2);
  BaseGrid* bag_grid = view->GetStoragePage()->GetBagGrid();
  BaseGrid* storage_grid = view->GetStoragePage()->GetStorageGrid();
  h.Advance(0.5);
  ASSERT_TRUE(h.Click(bag_grid->GetCell(0)));
  ASSERT_TRUE(h.Click(bag_grid->GetCell(0)));
  const auto sent = h.Sent<CSMoveItemToStorageFromBag>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].item_series().code(), 1u);
  // The series FillBag gave to the one bag item. It stays the same when the item changes sides, so
  // it identifies the item in the warehouse grid.
  const ItemSeries put(8, 1);
  // Searches every cell by series, so it does not depend on where the item lands. The pointer
  // leads into a cell's data, so the search is run again after each push instead of keeping an old
  // result across a redraw.
  auto shown = [&]() -> const ItemDataWrapper* {
    for (BaseRender* cell : storage_grid->GetAllCell()) {
      const auto* item = cell->GetDataAs<ItemDataWrapper>();
      if (item && item->series && *item->series == put) return item;
    }
    return nullptr;
  };
  EXPECT_EQ(shown(), nullptr) << "nothing moves before the answer";

  SCStorageAddItem added;
  // The answer repeats the storage id from the request, so the test holds for whichever page the
  // client chose.
  added.set_storage_id(sent[0].storage_id());
  added.mutable_item()->mutable_series()->set_date(8);
  added.mutable_item()->mutable_series()->set_code(1);
  added.mutable_item()->set_item_id(2001);
  added.mutable_item()->set_num(1);
  h.Push(added);
  h.Step(3);
  BagData& data = BagCtrl::Instance->Bag();
  EXPECT_EQ(data.GetStorageItemIndexBySeries(put), 2) << "after the two held cells";
  EXPECT_EQ(data.GetStoragePageCount(sent[0].storage_id()), 3);
  ASSERT_NE(shown(), nullptr);
  EXPECT_EQ(shown()->num, 1);

  SCStoragItemNumchange stack;
  stack.mutable_item_series()->set_date(8);
  stack.mutable_item_series()->set_code(1);
  // The message carries the new total, not a difference: a stack of 1 becomes 6, not 7.
  stack.set_item_change_num(6);
  h.Push(stack);
  h.Step(3);
  ASSERT_NE(shown(), nullptr);
  EXPECT_EQ(shown()->num, 6);
}

TEST_F(StoragePageTest, LockedWarehouseGreysEveryCellUntilTheUnlockAnswer) {
  BagView* view = OpenStorage();
  ASSERT_NE(view, nullptr);
  PushStorage(2);
  SCStoragLockType locked;
  locked.set_lock_type(BagPageData::kLocked);
  h.Push(locked);
  h.Step(3);
  BaseGrid* grid = view->GetStoragePage()->GetStorageGrid();
  // Samples the two filled cells, the empty one after them and the last cell of the grid, since
  // the lock greys cells whether or not they hold an item.
  for (int i : {0, 1, 2, 399}) EXPECT_TRUE(static_cast<GridCell*>(grid->GetCell(i))->IsGrey()) << i;
  SCStoragLockType unlocked;
  unlocked.set_lock_type(BagPageData::kUnlocked);
  h.Push(unlocked);
  h.Step(3);
  for (int i : {0, 1, 2, 399}) EXPECT_FALSE(static_cast<GridCell*>(grid->GetCell(i))->IsGrey()) << i;
}

TEST_F(StoragePageTest, OnlyTheFirstUpdateAsksForTheOtherFifteenPages) {
  auto pages_asked = [&] {
    int n = 0;
    // Requests for page 1 are left out. Pages 2 to 16 make the fifteen expected below.
    for (const CSStorageListReq& r : h.Sent<CSStorageListReq>()) n += r.storage_id() >= 2 ? 1 : 0;
    return n;
  };
  BagView* view = OpenStorage();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(pages_asked(), 15);
  // With no release delay the closed window is not kept for reuse, so the second open starts from
  // a new one. The total must stay at 15, which means that the pages already asked for are
  // remembered outside the window. The old view pointer must not be used after this.
  view->release_delay_time = 0;
  view->Close();
  h.Step(3);
  OpenStorage();
  EXPECT_EQ(pages_asked(), 15);
}

TEST_F(StoragePageTest, SettingAPasswordSendsItAsTyped) {
  ViewManager::Instance->Open(StorageViews::Encryption);
  h.Step(3);
  auto* set = h.Window<BagCkEncryptionView>(StorageViews::Encryption);
  ASSERT_TRUE(set && set->IsOpen());
  // The leading zero shows that the password travels as text; turned into a number and back it
  // would become "123".
  set->GetNode<engine::EditBox>("edit_password_0_0")->SetText("0123");
  set->GetNode<engine::EditBox>("edit_passwordconfirm_0_0")->SetText("0124");
  ASSERT_TRUE(h.Click(set->GetNode("btn_OK")));  // they differ: nothing
  EXPECT_TRUE(h.Sent<CSStorageLockReq>().empty());
  set->GetNode<engine::EditBox>("edit_passwordconfirm_0_0")->SetText("0123");
  ASSERT_TRUE(h.Click(set->GetNode("btn_OK")));
  const auto sent = h.Sent<CSStorageLockReq>();
  ASSERT_EQ(sent.size(), 1u);
  // Request type 3 sets a first password; there is no second one to send, so n_password is "0".
  EXPECT_EQ(sent[0].req_type(), 3);
  EXPECT_EQ(sent[0].password(), "0123");
  EXPECT_EQ(sent[0].n_password(), "0");
  EXPECT_TRUE(set->IsOpen());  // until the lock-state answer
}

TEST_F(StoragePageTest, TheUnlockRemoveAndChangeDialogsSendTheirPasswordsAsTyped) {
  auto dialog = [&](std::string_view name) {
    ViewManager::Instance->Open(name);
    h.Step(3);
    XuiBaseView* v = ViewManager::Instance->GetView(name);
    EXPECT_TRUE(v && v->IsOpen()) << name;
    return v;
  };
  auto type = [](XuiBaseView* v, const char* box, const char* text) {
    auto* edit = v->GetNode<engine::EditBox>(box);
    // A fatal assertion in a lambda leaves only the lambda, so a missing box fails the test but
    // the lines after the call still run.
    ASSERT_TRUE(edit) << box;
    edit->SetText(text);
  };
  XuiBaseView* reset = dialog(StorageViews::ResetPassword);
  ASSERT_TRUE(reset);
  // The three boxes take the current password, the new one and the new one again.
  type(reset, "edit_password_0_0", "0123");
  type(reset, "edit_npassword_0_0", "4567");
  type(reset, "edit_npassword2_0_0", "4568");
  ASSERT_TRUE(h.Click(reset->GetNode("btn_OK")));  // the new ones differ: nothing, and it stays
  EXPECT_TRUE(h.Sent<CSStorageLockReq>().empty());
  EXPECT_TRUE(reset->IsOpen());
  type(reset, "edit_npassword2_0_0", "4567");
  ASSERT_TRUE(h.Click(reset->GetNode("btn_OK")));
  h.Step(2);
  // Unlike the dialog that sets a first password, this one closes after sending without waiting
  // for an answer.
  EXPECT_FALSE(reset->IsOpen());

  XuiBaseView* temp = dialog(StorageViews::TempUnlock);
  ASSERT_TRUE(temp);
  type(temp, "edit_password_0_0", "4567");
  ASSERT_TRUE(h.Click(temp->GetNode("btn_OK")));
  h.Step(2);
  XuiBaseView* remove = dialog(StorageViews::Unlock);
  ASSERT_TRUE(remove);
  type(remove, "edit_password_0_0", "4567");
  ASSERT_TRUE(h.Click(remove->GetNode("btn_OK")));
  h.Step(2);
  EXPECT_FALSE(temp->IsOpen());
  EXPECT_FALSE(remove->IsOpen());

  const auto sent = h.Sent<CSStorageLockReq>();
  ASSERT_EQ(sent.size(), 3u);
  // The rows follow the order in which the dialogs were confirmed: 4 changes the password and is
  // the only one here with a real n_password, 1 unlocks for a time, 5 removes the password. The
  // refused first tap adds no request, so there are three.
  const struct {
    int req_type;
    const char* password;
    const char* n_password;
  } want[] = {{4, "0123", "4567"}, {1, "4567", "0"}, {5, "4567", "0"}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(sent[i].req_type(), want[i].req_type) << i;
    EXPECT_EQ(sent[i].password(), want[i].password) << i;
    EXPECT_EQ(sent[i].n_password(), want[i].n_password) << i;
  }
}
