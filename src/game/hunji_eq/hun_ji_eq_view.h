/*
 * Connects two kinds of cell to the window that feeds them. HunJiEqView gives a HunJiPosRecord to
 * each HunJiEqCell and puts a list of HunJiAchievRow into a grid of HunJiAchievCell. A tap on a
 * position runs SelectPosition, which moves the selection frame and refills the grid. The cells
 * read their data but keep no copy of it in fields of their own.
 */
#pragma once
// The super-soul window: the eight positions, locked or open, and for the chosen one its
// achievements with their claim and go buttons; a preview panel of the eight shown items.
#include <memory>
#include <vector>

#include "engine/ref.h"
#include "game/common/base_cell.h"
#include "game/common/base_grid.h"
#include "game/common/base_render.h"
#include "game/common/layout_cell.h"
#include "game/common/xui_base_view.h"
#include "game/hunji_eq/hun_ji_eq_data.h"
#include "runtime/event_system.h"
#include "runtime/scoped_notify.h"

class HunJiEqCell : public BaseRender {
 public:
  // The mark does not exist before CreateChild; until then the answer is false.
  bool IsTipShown() const { return tipc_ && tipc_->IsVisible(); }
  BaseCell* GetItemCell() const { return cell_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
  // Left empty because select_bg_, switched in OnSelectChange, shows the selection.
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<engine::ImageView> select_bg_, tipc_, state_;
  engine::RefPtr<BaseCell> cell_;
};

class HunJiAchievCell : public LayoutCell {
 public:
  explicit HunJiAchievCell(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {600, 260}) {}

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

class HunJiEqView : public XuiBaseView {
 public:
  HunJiEqView();

  void SelectPosition(int i);
  int GetChosen() const { return chosen_; }
  BaseGrid* GetAchievList() const { return achiev_list_.get(); }
  HunJiEqCell* GetPosCell(int i) const;

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void RebuildPositions();
  void ShowPreview(bool on);

  // Position i is at index i - 1, here and in both cell lists.
  std::vector<HunJiPosRecord> positions_;
  std::vector<engine::RefPtr<HunJiEqCell>> pos_cells_;
  std::vector<engine::RefPtr<BaseCell>> preview_cells_;
  std::unique_ptr<BaseGrid> achiev_list_;
  engine::RefPtr<engine::Layout> preview_layer_;
  // Counts from 1; 0 before the first selection and after release.
  int chosen_ = 0;
  std::vector<EventHandle> handles_;
  ScopedNotify attr_token_;
};
