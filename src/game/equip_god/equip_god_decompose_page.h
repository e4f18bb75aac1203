/*
 * Keeps the widgets and the selection of one tab between InitPage and DeleteMe. UpdateData may run
 * only after InitPage has set the view and the grid; before that it does nothing.
 */
#pragma once
// The decompose tab: the god-equipment pieces of recycle type 7 in a grid, the selected piece
// with its first yield, and the one-unit decompose request.
#include <memory>
#include <optional>
#include <vector>

#include "engine/ref.h"
#include "game/common/base_cell.h"
#include "game/common/base_grid.h"
#include "game/common/tab_page.h"
#include "runtime/scoped_notify.h"

struct RecycleEntry;

class EquipGodDecomposePage : public TabPage {
 public:
  static constexpr int kRecycleType = 7;
  static constexpr double kRowHeight = 150;

  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  BaseGrid* GetGrid() const { return grid_.get(); }
  const std::vector<const RecycleEntry*>& GetList() const { return list_; }
  std::optional<int> GetSelectedItemId() const { return selected_item_; }
  BaseCell* GetSelectedCell() const { return sel_cell_.get(); }
  BaseCell* GetOutputCell() const { return out_cell_.get(); }

 private:
  void SelectEntry(BaseRender* cell);
  void FlushSelectPane();
  void OnDecompose();

  // Not owned. Null means the page is not set up, and the methods that draw check it first.
  XuiBaseView* view_ = nullptr;
  std::vector<const RecycleEntry*> list_;
  // Borrowed from the recycle list, never freed here; DeleteMe clears it.
  const RecycleEntry* selected_ = nullptr;
  // The id the request sends, set together with selected_.
  std::optional<int> selected_item_;
  std::unique_ptr<BaseGrid> grid_;
  engine::RefPtr<BaseCell> sel_cell_;
  engine::RefPtr<BaseCell> out_cell_;
  // Ties the bag callback, which captures this page, to the page's lifetime.
  ScopedNotify bag_token_;
};
