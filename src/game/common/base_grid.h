#pragma once
// A paged grid: col x row cells a page, pages side by side (or stacked). Unlike the lists, the
// data list is indexed from 0 and a cell's `index` is its data index; pages count from 1.
// Replacing the data never calls the selection callback.
#include <any>
#include <functional>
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

  BaseRender* GetCell(int index) const;
  std::vector<BaseRender*> GetAllCell() const;
  int GetCellCount() const { return static_cast<int>(cells_.size()); }
  void SetSelectCallBack(SelectCallBack fn) { select_callback_ = std::move(fn); }
  // Marks the cell of the data index and calls the callback.
  void SelectCellByIndex(int index);
  // -1 when nothing is selected.
  int GetSelectIndex() const { return cur_index_; }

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

  Config config_;
  engine::RefPtr<TapScrollView> view_;
  std::vector<std::any> data_list_;
  std::vector<engine::RefPtr<BaseRender>> cells_;
  SelectCallBack select_callback_;
  PageCallBack page_callback_;
  int cur_page_ = 1;
  int cur_index_ = -1;
};
