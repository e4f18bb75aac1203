/*
 * Runs the storage tab, where a bag grid and a storage grid exchange items by tap, double tap or
 * batch. InitPage builds the grids and subscribes; item changes and window flushes arrive through
 * UpdateData, and slot counts through OnAttrChange. The mode in more_model decides what a tap
 * does: 0 opens the item tip, 1 picks stored items to take out, 2 picks bag items to put in. Picks
 * are remembered by item series, so that a reloaded grid can be marked again. Moves go out through
 * BagItemHandler, and the grids follow the changes reported back.
 */
#include "game/bag/storage/storage_page.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/bag/bag_page_data.h"
#include "game/bag/bag_tip_calls.h"
#include "game/bag/item_data.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/object_event_type.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"

namespace {

using json = nlohmann::json;

std::int64_t Attr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

void FloatTip(std::string_view key) {
  if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->FloatingTopRightText(Language::Text("Bag", key));
}

engine::RefPtr<engine::Node> SelectMark(engine::Node* cell) {
  auto mark = engine::ImageView::Create("res/xui/bag/recycle_title_select.png");
  mark->SetName("select_effect");
  mark->SetContentSize({40, 40});
  mark->SetAnchorPoint({0.5, 0.5});
  // The anchor is the mark's centre, so an offset of 20 puts its 40 by 40 square flush with the
  // cell's far edges: in an 80 by 80 cell it is centred on 60, 60 and spans 40 to 80.
  mark->SetPosition(cell->GetContentSize().width - 20, cell->GetContentSize().height - 20);
  return mark;
}

// Folds no cell, no data and an item id of zero or less into one null, so callers need a single
// check for an empty slot.
const ItemDataWrapper* ItemOf(const BaseRender* cell) {
  const auto* item = cell ? cell->GetDataAs<ItemDataWrapper>() : nullptr;
  return item && item->item_id > 0 ? item : nullptr;
}

}  // namespace

// The lock state is read at each flush, so a change of lock shows once the cells are flushed
// again.
void BagStorageCell::OnFlush() {
  GridCell::OnFlush();
  SetGrey(BagPageData::StorageLockType() == BagPageData::kLocked);
}

void BagStorageCell::CreateSelectEffect() { AddChild(select_effect = SelectMark(this), 99); }

void StorageBagCell::CreateSelectEffect() { AddChild(select_effect = SelectMark(this), 99); }

// The count sits above the low 16 bits of the attribute: 0x00500003 gives 80. A negative value is
// raised to 0 before the shift.
int StoragePage::OpenStorageCells() {
  return static_cast<int>(std::max<std::int64_t>(0, Attr(OBJ_ATTR::ACTOR_STALL_GRID_COUNT)) >> 16);
}

int StoragePage::OpenBagCells() {
  return static_cast<int>(std::max<std::int64_t>(0, Attr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT)));
}

// Does nothing while view is null, so InitPage stores the window before it binds buttons.
void StoragePage::BindButton(std::string_view name, std::function<void()> fn) {
  if (!view) return;
  XUI::AddClickEventListener(view->GetNode(name), [fn = std::move(fn)](engine::Node*) { fn(); });
}

// The window must not be null, as it is used at once. A grid whose placeholder or parent layout is
// missing stays null while the rest of the page is still set up, hence the null checks on both
// grids elsewhere.
void StoragePage::InitPage(XuiBaseView* window) {
  view = window;
  engine::Node* parent = view->GetNode("layout_storage");
  auto make_grid = [&](const char* ph_name, const char* name, RenderFactory factory, int cells) {
    std::unique_ptr<BaseGrid> grid;
    const std::optional<XuiPlaceholder> area = view->GetPlaceholder(ph_name);
    if (!area || !parent) return grid;
    BaseGrid::Config cfg;
    cfg.col = kCols;
    cfg.row = kRows;
    cfg.w = area->w;
    cfg.h = area->h;
    cfg.cell_count = cells;
    cfg.itemRender = std::move(factory);
    grid = std::make_unique<BaseGrid>();
    grid->CreateCells(cfg);
    grid->SetGridName(name);
    grid->SetIsMultiSelect(true);
    // Multiple selection is allowed from the start but stays switched off until EnterMode enables
    // the side being picked from.
    grid->SetSelectEnabled(false);
    grid->GetView()->SetPosition(area->x, area->y);
    parent->AddChild(grid->GetView(), 5);
    return grid;
  };
  const double scale = 0.98;
  // The type_identity argument carries only the cell class, which lets both grids share one
  // factory body.
  auto factory = [scale](auto tag) {
    using Cell = typename decltype(tag)::type;
    return [scale] {
      auto cell = engine::MakeRef<Cell>();
      cell->SetScale(scale);
      return engine::RefPtr<BaseRender>(cell);
    };
  };
  // The bag grid starts with at least kCols * kRows cells, even when the role has fewer open.
  bag_grid = make_grid("ph_bag_grid_2", "storage_bag_grid", factory(std::type_identity<StorageBagCell>{}),
                       std::max(OpenBagCells(), kCols * kRows));
  if (bag_grid) {
    bag_grid->SetSelectCallBack([this](BaseRender* c) { OnTap(c, false); });
    bag_grid->SetDoubleTapCallBack([this](BaseRender* c) { OnDoubleTap(c, false); });
    ReloadBag();
    FlushBagCount();
    bag_grid->ExtendGrid(OpenBagCells());
    if (engine::Node* holder = view->GetNode("layout_storage_bag_page")) {
      // Created after ExtendGrid, so the pager is built over the final number of cells.
      bag_radio_ = std::make_unique<GridPageRadio>();
      bag_radio_->Create(holder, bag_grid.get());
    }
  }
  storage_grid = make_grid("ph_storage_grid", "storage_grid", factory(std::type_identity<BagStorageCell>{}),
                           BagPageData::StorageCells());
  if (storage_grid) {
    ReloadStorage();
    storage_grid->SetOpenCellCount(OpenStorageCells());
    FlushStorageCount();
    storage_grid->SetSelectCallBack([this](BaseRender* c) { OnTap(c, true); });
    storage_grid->SetDoubleTapCallBack([this](BaseRender* c) { OnDoubleTap(c, true); });
    if (engine::Node* holder = view->GetNode("layout_storage_page")) {
      storage_radio_ = std::make_unique<GridPageRadio>();
      storage_radio_->Create(holder, storage_grid.get());
    }
  }
  // An item change is put into the same JSON shape as a window flush, so UpdateData is the single
  // way in. A change in slot 12 goes under the key "12", and one without a slot under "999".
  if (ItemData::Instance) {
    item_list_event = ItemData::Instance->NotifyDataChangeCallBack([this](const BagItemChange& c) {
      json entry = {{"change_type", c.change_type}};
      entry["item_index"] = c.grid_index ? json(*c.grid_index) : json(nullptr);
      json params = json::object();
      params[std::to_string(c.grid_index.value_or(999))] = entry;
      UpdateData(json{{"baglist_change", params}});
    });
  }
  role_data_event = ScopedBinding(GlobalEventSystem::Bind(
      ObjectEventType::MAIN_ROLE_ATTR_CHANGE, [this](int key, std::int64_t, std::int64_t) { OnAttrChange(key); }));
  for (const char* name : {"btn_storage_cleanup", "btn_storage_cleanup_1"})
    BindButton(name, [] {
      BagPageData::SortStorage();
      // The storage_change key is the one UpdateData answers by reloading the storage grid and its
      // count.
      if (ViewManager::Instance)
        ViewManager::Instance->FlushView(ViewName::Bag, TabIndex::bag_storage, "storage_change");
    });
  for (const char* name : {"btn_bag_cleanup_2", "btn_bag_cleanup"})
    BindButton(name, [] {
      if (ItemData::Instance) ItemData::Instance->SortBagList();
    });
  BindButton("btn_more_output", [this] { EnterMode(1, false); });
  BindButton("btn_more_input", [this] { EnterMode(2, false); });
  BindButton("btn_switch_bag", [this] { EnterMode(2, true); });
  // A mask lies over the side not being picked from, so tapping it switches picking to that side.
  BindButton("mask_bag_panel", [this] { EnterMode(2, true); });
  BindButton("btn_switch_storage", [this] { EnterMode(1, true); });
  BindButton("mask_storage_panel", [this] { EnterMode(1, true); });
  BindButton("btn_storage_quit", [this] { LeaveMode(); });
  BindButton("btn_bag_quit", [this] { LeaveMode(); });
  BindButton("btn_storage_sure", [this] { ConfirmTakeOut(); });
  BindButton("btn_bag_sure", [this] { ConfirmPutIn(); });
  recored_select_items.clear();
  SetMode(0);
  BagPageData::SendStorageLockTypeReq();
}

// Changes only the button layouts and masks. Selection and recorded picks are left to EnterMode
// and LeaveMode, so calling this alone does not end a selection.
void StoragePage::SetMode(int mode) {
  more_model = mode;
  if (!view) return;
  const std::pair<const char*, int> rows[] = {
      {"normal_model_btn_layout", 0}, {"storage_model_layout", 1}, {"bag_model_layout", 2}};
  for (const auto& [name, m] : rows)
    if (engine::Node* n = view->GetNode(name)) n->SetVisible(m == mode);
  // The side that is not being picked from lies under its mask.
  if (engine::Node* mask = view->GetNode("mask_bag_panel")) mask->SetVisible(mode == 1);
  if (engine::Node* mask = view->GetNode("mask_storage_panel")) mask->SetVisible(mode == 2);
}

// Switching sides drops the picks, then disables and reloads the side being left: going from 1 to
// 2 resets the storage grid. Entering from normal mode skips this, since LeaveMode has already
// cleared both sides.
void StoragePage::EnterMode(int mode, bool switching) {
  SetMode(mode);
  if (switching) {
    // Must come before the reload, or RestoreSelection would mark the old picks again.
    recored_select_items.clear();
    if (mode == 2) {
      if (storage_grid) storage_grid->SetSelectEnabled(false);
      ReloadStorage();
    } else {
      if (bag_grid) bag_grid->SetSelectEnabled(false);
      ReloadBag();
    }
  }
  BaseGrid* picked = mode == 1 ? storage_grid.get() : bag_grid.get();
  if (picked) picked->SetSelectEnabled(true);
}

// As in EnterMode, the picks are emptied before the reloads so that no mark comes back. An "all"
// flush also ends here, so a full refresh cancels a selection in progress.
void StoragePage::LeaveMode() {
  SetMode(0);
  recored_select_items.clear();
  for (BaseGrid* g : {bag_grid.get(), storage_grid.get()})
    if (g) g->SetSelectEnabled(false);
  ReloadBag();
  ReloadStorage();
}

// Hands over the selected cells one item at a time and stays in the picking mode. Marks are not
// removed here; with the record emptied, the next reload clears them.
void StoragePage::ConfirmTakeOut() {
  if (!storage_grid) return;
  for (BaseRender* cell : storage_grid->GetSelectCells())
    if (const ItemDataWrapper* item = ItemOf(cell))
      BagItemHandler(EquipTip::HANDLE_TAKEOUT, *item, EquipTip::FROM_STORAGE_ON_BAG_STORAGE);
  recored_select_items.clear();
}

void StoragePage::ConfirmPutIn() {
  if (!bag_grid) return;
  for (BaseRender* cell : bag_grid->GetSelectCells())
    if (const ItemDataWrapper* item = ItemOf(cell))
      BagItemHandler(EquipTip::HANDLE_INPUT, *item, EquipTip::FROM_BAG_ON_BAG_STORAGE);
  recored_select_items.clear();
}

// The list is laid out by slot, so gaps stay empty: items in slots 0 and 5 leave 1 to 4 without
// data. Its length is the larger of the grid's cell count and the open count, and items outside it
// are skipped to keep the index in range.
void StoragePage::ReloadBag() {
  if (!bag_grid) return;
  const int cells = std::max(bag_grid->GetCellCount(), OpenBagCells());
  std::vector<std::any> list(static_cast<std::size_t>(cells));
  if (ItemData::Instance)
    for (const auto& [index, item] : ItemData::Instance->GetBagItemDataList())
      if (item && index >= 0 && index < cells) list[static_cast<std::size_t>(index)] = *item;
  bag_grid->SetDataList(std::move(list));
  RestoreSelection(bag_grid.get());
}

void StoragePage::ReloadStorage() {
  if (!storage_grid) return;
  storage_grid->SetDataList(BagPageData::StorageShowData(BagPageData::StorageCells()));
  RestoreSelection(storage_grid.get());
}

// Needs a grid that is not null. Picks are matched by series rather than slot, so a mark follows
// its item when sorting moves it; items without a series lose their mark.
void StoragePage::RestoreSelection(BaseGrid* grid) {
  grid->CancelAllSelect();
  if (recored_select_items.empty()) return;
  for (BaseRender* cell : grid->GetAllCell()) {
    const ItemDataWrapper* item = ItemOf(cell);
    if (!item || !item->series) continue;
    auto it = recored_select_items.find(*item->series);
    if (it != recored_select_items.end() && it->second) cell->SetSelect(true);
  }
}

void StoragePage::FlushBagCount() {
  const int items = ItemData::Instance ? ItemData::Instance->GetItemTotalNum() : 0;
  if (auto* t = view ? view->GetNode<engine::Text>("bagCountText") : nullptr)
    t->SetString("(" + std::to_string(items) + "/" + std::to_string(OpenBagCells()) + ")");
}

void StoragePage::FlushStorageCount() {
  if (auto* t = view ? view->GetNode<engine::Text>("storageCountText") : nullptr)
    t->SetString("(" + std::to_string(BagPageData::StorageItemCount()) + "/" + std::to_string(OpenStorageCells()) +
                 ")");
}

// The keys are tested one after another, so a single call may carry several of them.
void StoragePage::UpdateData(const nlohmann::json& param_t) {
  // Later storage pages are requested once, on the first update: with three pages, requests go out
  // for 2 and 3.
  if (is_first_open) {
    is_first_open = false;
    for (int page = 2; page <= BagPageData::StoragePages(); ++page) BagPageData::SendStorageListReq(page);
  }
  if (param_t.contains("all")) LeaveMode();
  if (auto it = param_t.find("baglist_change"); it != param_t.end() && it->is_object()) {
    for (const auto& [key, change] : it->items()) {
      const int type = change.is_object() ? change.value("change_type", 0) : 0;
      // A LIST change rebuilds the whole bag, while other kinds refresh just the cell of their
      // slot.
      if (type == ITEM_CHANGE_TYPE::LIST || !bag_grid) {
        ReloadBag();
        continue;
      }
      const int index = std::atoi(key.c_str());
      // The key 999 stands for no slot, so no cell is touched, but the count after the loop is
      // still refreshed.
      BaseRender* cell = key == "999" ? nullptr : bag_grid->GetCell(index);
      if (!cell) continue;
      ItemPtr now = ItemData::Instance ? ItemData::Instance->GetGridData(index) : nullptr;
      // A slot that is now empty gets an empty value, which removes the old item from the cell.
      cell->SetData(now ? std::any(*now) : std::any());
    }
    FlushBagCount();
  }
  if (param_t.contains("storage_list")) ReloadStorage();
  if (param_t.contains("storage_change")) {
    ReloadStorage();
    if (storage_grid) storage_grid->SetOpenCellCount(OpenStorageCells());
    FlushStorageCount();
  }
}

// Grid indexes start at 0 and cell_id at 1, so index 80 is sent as 81. The window is opened before
// the flush that hands it the cell.
void StoragePage::OpenBuyCell(int index) {
  if (!ViewManager::Instance) return;
  ViewManager::Instance->Open("ck_open_cell");
  ViewManager::Instance->FlushView("ck_open_cell", 0, "cell_id", json{{"type", 1}, {"cell_id", index + 1}});
}

// Relies on the grid having updated the cell's select state before the call, so refusing a tap
// means setting the selection back to false.
void StoragePage::OnTap(BaseRender* cell, bool storage_side) {
  if (!cell) return;
  // A storage slot that is not open yet leads to the window for opening it, whatever the mode.
  if (storage_side && storage_grid && !storage_grid->IsOpenCell(cell->GetIndex())) {
    cell->SetSelect(false);
    OpenBuyCell(cell->GetIndex());
    return;
  }
  const ItemDataWrapper* item = ItemOf(cell);
  if (!item) {
    cell->SetSelect(false);
    return;
  }
  if (more_model == 0) {
    BagOpenCellItemTip(*item, storage_side ? EquipTip::FROM_STORAGE_ON_BAG_STORAGE : EquipTip::FROM_BAG_ON_BAG_STORAGE);
    return;
  }
  BaseGrid* grid = storage_side ? storage_grid.get() : bag_grid.get();
  // Only the side being picked from has selection enabled, so taps on the other grid end here.
  if (!grid || !grid->IsSelectEnabled()) return;
  const int selected = static_cast<int>(grid->GetSelectCells().size());
  if (cell->IsSelect()) {
    if (!storage_side) {
      if (item->stdItem && ItemData::HasFlag(*item->stdItem, "denyStorage")) {
        cell->SetSelect(false);
        FloatTip("DenyStorage");
        return;
      }
      // The count of selected cells already includes this one. With 10 slots open and 8 in use,
      // two picks fit, and the third gives 2 < 3 and is refused.
      if (OpenStorageCells() - BagPageData::StorageItemCount() < selected) {
        cell->SetSelect(false);
        FloatTip("StorageFull");
        return;
      }
    } else {
      const int items = ItemData::Instance ? ItemData::Instance->GetItemTotalNum() : 0;
      // The same test in the other direction, against the free slots of the bag.
      if (OpenBagCells() - items < selected) {
        cell->SetSelect(false);
        FloatTip("BagFull");
        return;
      }
    }
  }
  // A deselected item is stored as false rather than erased, and RestoreSelection marks only true
  // entries. Refused picks returned earlier, so they are not recorded.
  if (item->series) recored_select_items[*item->series] = cell->IsSelect();
}

// Moves one item straight to the other side, in normal mode only; while picking, a double tap has
// no effect of its own.
void StoragePage::OnDoubleTap(BaseRender* cell, bool storage_side) {
  if (!cell || more_model != 0) return;
  if (storage_side && storage_grid && !storage_grid->IsOpenCell(cell->GetIndex())) {
    OpenBuyCell(cell->GetIndex());
    return;
  }
  const ItemDataWrapper* item = ItemOf(cell);
  if (!item) return;
  if (storage_side) {
    BagItemHandler(EquipTip::HANDLE_TAKEOUT, *item, EquipTip::FROM_STORAGE_ON_BAG_STORAGE);
  } else {
    BagItemHandler(EquipTip::HANDLE_INPUT, *item, EquipTip::FROM_BAG_ON_BAG_STORAGE);
  }
}

void StoragePage::OnAttrChange(int key) {
  if (key == OBJ_ATTR::ACTOR_STALL_GRID_COUNT) {
    if (storage_grid) storage_grid->SetOpenCellCount(OpenStorageCells());
    FlushStorageCount();
  } else if (key == OBJ_ATTR::ACTOR_BAG_GRID_COUNT) {
    FlushBagCount();
    if (bag_grid) {
      // The order matters: the grid grows first, ReloadBag then sizes its list from the new cell
      // count, and the pager is refreshed last so that it sees the extended grid.
      bag_grid->ExtendGrid(OpenBagCells());
      ReloadBag();
    }
    if (bag_radio_) bag_radio_->Refresh();
  }
}

// Both subscriptions call back into this page, so they end before anything they use is destroyed.
// The pagers were given raw grid pointers and therefore go before the grids.
void StoragePage::DeleteMe() {
  item_list_event.Reset();
  role_data_event = ScopedBinding();
  bag_radio_.reset();
  storage_radio_.reset();
  bag_grid.reset();
  storage_grid.reset();
  view = nullptr;
}
