#pragma once
// A paged grid: col x row cells a page, pages side by side (or stacked). Unlike the lists, the
// data list is indexed from 0 and a cell's `index` is its data index; pages count from 1.
// Replacing the data never calls the selection callback.
//
// A named grid names its cells "<grid name>_cell_<index>" so tests and the autopilot find them.
// Cells from the open-cell count on are closed (drawn locked by cells that care). Taps select
// one cell, or toggle cells under multiple selection; with selection switched off a tap only
// reports. With a double-tap listener, a second tap on the same cell within
// kDoubleTapSeconds goes to that listener instead of selecting again.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "game/common/base_render.h"
#include "game/common/grid_scroll.h"

class BaseGrid {
 public:
  enum class Direction { Horizontal, Vertical };
  struct Config {
    int col = 1;
    int row = 1;
    double w = 0;  // the grid's size; a cell takes w / col by h / row
    double h = 0;
    RenderFactory itemRender;
    Direction direction = Direction::Horizontal;
    int cell_count = 0;  // cells made at least (whole pages); more when the data needs them
  };
  using SelectCallBack = std::function<void(BaseRender* cell)>;
  using PageCallBack = std::function<void(BaseGrid* grid, int page)>;
  static constexpr double kDoubleTapSeconds = 0.4;

  BaseGrid() = default;
  ~BaseGrid();
  BaseGrid(const BaseGrid&) = delete;
  BaseGrid& operator=(const BaseGrid&) = delete;

  void CreateCells(const Config& config);
  engine::ScrollView* GetView() const { return view_.get(); }

  void SetDataList(std::vector<std::any> list);
  template <class T>
  void SetDataList(const std::vector<T>& rows) {
    SetDataList(std::vector<std::any>(rows.begin(), rows.end()));
  }
  const std::vector<std::any>& GetDataList() const { return data_list_; }
  // Replaces the row of one data index and flushes only its cell; an index outside the list
  // changes nothing.
  void SetDataAt(int index, std::any row);

  BaseRender* GetCell(int index) const;
  std::vector<BaseRender*> GetAllCell() const;
  int GetCellCount() const { return static_cast<int>(cells_.size()); }
  void SetSelectCallBack(SelectCallBack fn) { select_callback_ = std::move(fn); }
  // Marks the cell of the data index and calls the callback.
  void SelectCellByIndex(int index);
  // -1 when nothing is selected.
  int GetSelectIndex() const { return cur_index_; }

  void SetGridName(std::string name);
  const std::string& GetGridName() const { return grid_name_; }
  // -1 (the default) opens every cell; cells are made up to the count when it is larger.
  void SetOpenCellCount(int count);
  int GetOpenCellCount() const { return open_count_; }
  bool IsOpenCell(int index) const { return open_count_ < 0 || (index >= 0 && index < open_count_); }
  // Makes at least `count` cells (whole pages).
  void ExtendGrid(int count);
  // Drops the last page's cells; the first page always stays.
  void RemoveLastPage();

  void SetIsMultiSelect(bool on) { is_multi_select_ = on; }
  bool IsMultiSelect() const { return is_multi_select_; }
  // Off: a tap leaves every mark as it is and only calls the select callback.
  void SetSelectEnabled(bool on) { select_enabled_ = on; }
  bool IsSelectEnabled() const { return select_enabled_; }
  std::vector<BaseRender*> GetSelectCells() const;
  void CancelAllSelect();
  void SetDoubleTapCallBack(SelectCallBack fn) { double_tap_callback_ = std::move(fn); }
  // What a player's tap on the cell does (the touch path ends here).
  void OnCellTap(BaseRender* cell);

  int GetPageCount() const;
  int GetCurPageIndex() const { return cur_page_; }
  // Pages out of range are clamped; a change calls the page callback.
  void ChangeToPage(int page);
  void SetPageChangeCallBack(PageCallBack fn) { page_callback_ = std::move(fn); }

  // Where a data index sits: its page (from 1) and its row and column on the page (from 0).
  struct Place {
    int page, row, col;
  };
  Place PlaceOf(int index) const;

 private:
  void EnsureCells(int count);
  void Layout();
  void ScrollToPage();
  void NameCell(BaseRender* cell) const;
  void MarkOpen(BaseRender* cell) const;

  Config config_;
  std::string grid_name_;
  int open_count_ = -1;
  bool is_multi_select_ = false;
  bool select_enabled_ = true;
  SelectCallBack double_tap_callback_;
  int last_tap_index_ = -1;
  double last_tap_time_ = 0;
  engine::RefPtr<TapScrollView> view_;
  std::vector<std::any> data_list_;
  std::vector<engine::RefPtr<BaseRender>> cells_;
  SelectCallBack select_callback_;
  PageCallBack page_callback_;
  int cur_page_ = 1;
  int cur_index_ = -1;
};
