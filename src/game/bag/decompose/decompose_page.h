#pragma once
// The bag window's decompose tab: one sub-tab per recycle type with entries today, a grid of
// the decomposable items (held ones first), the selected item with what one unit yields, and
// the decompose and decompose-all buttons. The server decomposes; the tab follows the bag.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ref.h"
#include "game/common/base_cell.h"
#include "game/common/base_grid.h"
#include "game/common/tab_page.h"
#include "game/common/tabbar.h"
#include "game/common/view_ptr.h"
#include "runtime/scoped_notify.h"

class Alert;
struct RecycleEntry;

class DecomposePage : public TabPage {
 public:
  // Recycle types the tab never offers (god equipment has its own tab).
  static constexpr int kNeverOffered[] = {7, 8, 15};
  static constexpr int kBaguaType = 4;
  static constexpr int kAtlasType = 2;

  DecomposePage();
  ~DecomposePage() override;

  void InitPage(XuiBaseView* view) override;
  // "tabbarIndex" {type} selects that type's sub-tab; the list is rebuilt from the top.
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  void OnClickDecompose(int mode);

  const std::vector<int>& GetSubTabTypes() const { return types_; }
  int GetCurType() const { return cur_type_; }
  const std::vector<const RecycleEntry*>& GetShownList() const { return shown_; }
  std::optional<int> GetSelectedItemId() const { return selected_item_; }
  BaseGrid* GetGrid() const { return grid_.get(); }
  Tabbar* GetTabbar() const { return tabbar_.get(); }
  BaseCell* GetSelectedCell() const { return sel_cell_.get(); }
  BaseCell* GetOutputCell(int k) const;  // k from 1
  Alert* GetAlert() const { return alert_.get(); }
  bool IsSiXiangNoRemind() const { return sixiang_no_remind_; }

 private:
  void SelectSubTab(int tab);
  void RebuildList(bool to_top);
  void SelectEntry(int index);
  void OnBagChange();
  void FlushSelectPane();
  void Send(int mode);

  XuiBaseView* view_ = nullptr;
  std::vector<int> types_;  // sub-tab k (from 1) shows types_[k - 1]
  std::map<int, int> tab_of_type_;
  int cur_type_ = 0;
  std::vector<const RecycleEntry*> shown_;
  int selected_index_ = -1;
  std::optional<int> selected_item_;
  // Lives as long as the page object, past every release of the tab's widgets.
  bool sixiang_no_remind_ = false;

  std::unique_ptr<Tabbar> tabbar_;
  std::unique_ptr<BaseGrid> grid_;
  engine::RefPtr<BaseCell> sel_cell_;
  std::array<engine::RefPtr<BaseCell>, 3> out_cells_;
  ViewPtr<Alert> alert_;
  ScopedNotify bag_token_;
};
