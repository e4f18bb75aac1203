#pragma once
// A vertically scrolling grid of cells of one cell class, `col` cells a row, rows and cells
// addressed from 1 as in ListView. Replacing the data never calls the selection callback.
#include <any>
#include <concepts>
#include <functional>
#include <vector>

#include "engine/list_view.h"
#include "game/common/base_render.h"
#include "game/common/list_view.h"

// A scroll view that reports taps (touches that did not drag) in world space.
class TapScrollView : public engine::ScrollView {
 public:
  std::function<void(engine::Vec2 world)> on_tap;
  std::function<void(engine::Vec2 drag)> on_drag_end;  // start to end, world space
  void OnTouchEnded(const engine::Touch& t) override;
  const char* Kind() const override { return "TapScrollView"; }
};

// The cell of a flat index under a world point, among cells laid out in a grid.
BaseRender* HitCell(const std::vector<engine::RefPtr<BaseRender>>& cells, engine::Vec2 world);

class GridScroll {
 public:
  using SelectCallBack = std::function<void(BaseRender* cell, int index)>;

  GridScroll() = default;
  ~GridScroll();
  GridScroll(const GridScroll&) = delete;
  GridScroll& operator=(const GridScroll&) = delete;

  void Create(engine::Node* parent, double x, double y, double w, double h, int col, double cell_w, double cell_h,
              RenderFactory factory, int z = 0);
  engine::ScrollView* GetView() const { return view_.get(); }
  void SetSelectCallBack(SelectCallBack fn) { select_callback_ = std::move(fn); }

  void SetDataList(std::vector<std::any> list);
  // Rows of a type with == move a cell of DrawsFromRowAlone that already shows an equal row
  // to that row's place instead of drawing a cell anew.
  // Such rows are compared as they are given and a kept one is not copied again.
  template <class T>
  void SetDataList(const std::vector<T>& rows) {
    if constexpr (std::equality_comparable<T>) {
      if (view_ && factory_) {
        std::vector<std::size_t> entry;
        MatchCellsToEntries(cells_, rows.size(), SameRowAtOf(rows), kept_, entry);
        std::vector<std::any> old = std::move(data_list_);
        data_list_ = RowsAfterMatch(rows, entry, old);
        ApplyRows();
        return;
      }
    }
    SetRows(std::vector<std::any>(rows.begin(), rows.end()), nullptr);
  }
  const std::vector<std::any>& GetDataList() const { return data_list_; }

  void SelectIndex(int i);
  void ChangeToIndex(int i);
  int GetCurSelectIndex() const { return cur_index_; }
  // No cell selected; the callback is not called.
  void CancelSelect();
  void JumpToTop();
  // Brings the row of cell i to the top of the view, as near as the grid's height allows; a cell
  // out of range does nothing.
  void JumpToItem(int i);

  int GetCount() const { return static_cast<int>(data_list_.size()); }
  BaseRender* GetItemAt(int i) const;
  std::vector<BaseRender*> GetAllItems() const;

  // An overlay at the bottom of the view (a fade mask), above the cells.
  void SetTailMaskImg(engine::RefPtr<engine::Node> node) { AttachTailMask(view_.get(), tail_mask_, std::move(node)); }
  engine::Node* GetTailMask() const { return tail_mask_.get(); }

 private:
  void SetRows(std::vector<std::any> list, SameRowFn same);
  // After the match: the cells for the rows, drawn where not kept, and laid out.
  void ApplyRows();
  // The inner container sized for the cells; answers its height (the top of the first row).
  double SizeContainer();
  void Place(std::size_t i, double top);

  engine::RefPtr<TapScrollView> view_;
  RenderFactory factory_;
  int col_ = 1;
  double cell_w_ = 0, cell_h_ = 0;
  std::vector<std::any> data_list_;
  std::vector<char> kept_;  // per row: its cell already shows it
  std::vector<engine::RefPtr<BaseRender>> cells_;
  engine::RefPtr<engine::Node> tail_mask_;
  SelectCallBack select_callback_;
  int cur_index_ = 0;
};
