#pragma once
// The warehouse tab: the bag grid and the warehouse grid side by side, one-item moves by double
// tap, batch moves in a selection mode (1 take-out, 2 put-in), clean-ups, and the purchase of
// closed warehouse cells.
#include <memory>
#include <unordered_map>

#include "game/bag/bag_grid_cell.h"
#include "game/bag/bag_tab_page.h"
#include "game/common/base_grid.h"
#include "game/common/grid_page_radio.h"
#include "game/common/item_series.h"
#include "runtime/event_system.h"
#include "runtime/scoped_notify.h"

// The warehouse side's cell: grey while the warehouse is locked.
class BagStorageCell : public GridCell {
 public:
  const char* Kind() const override { return "BagStorageCell"; }

 protected:
  void OnFlush() override;
  void CreateSelectEffect() override;
};

// The bag side's cell.
class StorageBagCell : public GridCell {
 public:
  const char* Kind() const override { return "StorageBagCell"; }

 protected:
  void CreateSelectEffect() override;
};

class StoragePage : public BagTabPage {
 public:
  static constexpr int kCols = 5;
  static constexpr int kRows = 5;

  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  int GetMode() const { return more_model; }
  BaseGrid* GetBagGrid() const { return bag_grid.get(); }
  BaseGrid* GetStorageGrid() const { return storage_grid.get(); }
  // Open cells of each side (an attribute not yet received counts as 0).
  static int OpenStorageCells();
  static int OpenBagCells();

  bool is_first_open = true;
  int more_model = 0;
  std::unordered_map<ItemSeries, bool> recored_select_items;

 private:
  void SetMode(int mode);
  void EnterMode(int mode, bool switching);
  void LeaveMode();
  void ConfirmTakeOut();
  void ConfirmPutIn();
  void ReloadBag();
  void ReloadStorage();
  void RestoreSelection(BaseGrid* grid);
  void FlushBagCount();
  void FlushStorageCount();
  void OnTap(BaseRender* cell, bool storage_side);
  void OnDoubleTap(BaseRender* cell, bool storage_side);
  void OpenBuyCell(int index);
  void OnAttrChange(int key);
  void BindButton(std::string_view name, std::function<void()> fn);

  XuiBaseView* view = nullptr;
  std::unique_ptr<BaseGrid> bag_grid;
  std::unique_ptr<BaseGrid> storage_grid;
  std::unique_ptr<GridPageRadio> bag_radio_;
  std::unique_ptr<GridPageRadio> storage_radio_;
  ScopedNotify item_list_event;
  ScopedBinding role_data_event;
};
