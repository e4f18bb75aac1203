/*
 * Builds a paged grid from a cell factory, fills it from a data list and turns drags and taps into
 * page changes and selection. CreateCells must come first, since no cell is made without the view
 * and the factory. Data then flows from SetDataList through EnsureCells, which only adds cells, to
 * Layout, which places them and scrolls to the current page. Touches arrive at the view, which
 * hit-tests the cells and calls OnClick; the handler installed on each cell leads back to
 * OnCellTap. A cell's position in the cell vector, its index and its data index are the same
 * number.
 */
#include "game/common/base_grid.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/status.h"

// Cells and view are reference counted and may outlive the grid, while their handlers capture it
// by bare pointer, so the handlers are cleared before the view leaves its parent.
BaseGrid::~BaseGrid() {
  for (auto& cell : cells_) cell->SetClickHandler(nullptr);
  if (view_) {
    view_->on_tap = nullptr;
    view_->on_drag_end = nullptr;
    view_->RemoveFromParent();
  }
}

void BaseGrid::CreateCells(const Config& config) {
  config_ = config;
  // Cells per page is a divisor throughout, so neither factor may be zero.
  config_.col = std::max(config_.col, 1);
  config_.row = std::max(config_.row, 1);
  view_ = engine::MakeRef<TapScrollView>();
  view_->SetDirection(config_.direction == Direction::Horizontal ? engine::ScrollView::Direction::Horizontal
                                                                 : engine::ScrollView::Direction::Vertical);
  view_->SetContentSize({config_.w, config_.h});
  view_->on_tap = [this](engine::Vec2 p) {
    if (BaseRender* cell = HitCell(cells_, p)) cell->OnClick();
  };
  // A drag turns one page in its direction; a short one springs back.
  view_->on_drag_end = [this](engine::Vec2 d) {
    const bool horizontal = config_.direction == Direction::Horizontal;
    // Positive means forward: a drag to the left when horizontal, upwards when vertical. With a
    // page 400 wide the threshold is 50, so a drag of -60 gives 60 and steps one page on, while
    // -40 steps nowhere.
    const double along = horizontal ? -d.x : d.y;
    const double page_len = horizontal ? config_.w : config_.h;
    const int step = std::abs(along) >= page_len / 8 ? (along > 0 ? 1 : -1) : 0;
    const int before = cur_page_;
    ChangeToPage(cur_page_ + step);
    // ChangeToPage does nothing when the page stays the same, as after a short drag or a drag past
    // the first or last page, so the view is scrolled back here.
    if (cur_page_ == before) ScrollToPage();
  };
  EnsureCells(config_.cell_count);
  Layout();
}

void BaseGrid::EnsureCells(int count) {
  if (!view_ || !config_.itemRender) return;
  const int per = config_.col * config_.row;
  // Rounds up to whole pages: with 12 cells a page, a count of 13 gives (13 + 11) / 12 = 2 pages
  // and 24 cells. A count of 0 still gives one page.
  const int pages = std::max(1, (count + per - 1) / per);
  const std::size_t want = static_cast<std::size_t>(pages * per);
  while (cells_.size() < want) {
    engine::RefPtr<BaseRender> cell = config_.itemRender();
    // Without this stop, a factory that returns null would keep the loop running forever, as the
    // count would never grow.
    if (!cell) break;
    cell->Build();
    // The index is the place the cell is about to take. It has to be set before NameCell and
    // MarkOpen, which both read it.
    cell->SetIndex(static_cast<int>(cells_.size()));
    cell->SetClickHandler([this](BaseRender* c) { OnCellTap(c); });
    NameCell(cell.get());
    MarkOpen(cell.get());
    view_->AddToContainer(cell);
    cells_.push_back(cell);
  }
}

// With 4 columns and 3 rows, index 17 is place 5 on its page: page 2, row 1, column 1.
BaseGrid::Place BaseGrid::PlaceOf(int index) const {
  const int per = config_.col * config_.row;
  const int on_page = index % per;
  return {index / per + 1, on_page / config_.col, on_page % config_.col};
}

int BaseGrid::GetPageCount() const {
  const int per = config_.col * config_.row;
  return std::max(1, (static_cast<int>(cells_.size()) + per - 1) / per);
}

void BaseGrid::Layout() {
  if (!view_) return;
  const double cw = config_.w / config_.col, ch = config_.h / config_.row;
  const bool horizontal = config_.direction == Direction::Horizontal;
  const int pages = GetPageCount();
  view_->SetInnerContainerSize(horizontal ? engine::Size{config_.w * pages, config_.h}
                                          : engine::Size{config_.w, config_.h * pages});
  // Positions are measured from the bottom, so rows and stacked pages are counted down from the
  // container's top edge.
  const double top = view_->GetInnerContainerSize().height;
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    const Place p = PlaceOf(static_cast<int>(i));
    const double page_x = horizontal ? (p.page - 1) * config_.w : 0;
    const double page_top = horizontal ? top : top - (p.page - 1) * config_.h;
    BaseRender* cell = cells_[i].get();
    const engine::Size s = cell->GetContentSize();
    // The anchor offset is added because a position refers to the anchor point. A cell 80 wide
    // with anchor 0.5 in column 1 of 100-wide slots lands at 100 + 10 + 40 = 150 on the first
    // page.
    const engine::Vec2 a = cell->GetAnchorPoint();
    // Centred in its slot.
    cell->SetPosition(page_x + p.col * cw + (cw - s.width) / 2 + a.x * s.width,
                      page_top - (p.row + 1) * ch + (ch - s.height) / 2 + a.y * s.height);
  }
  // The page count may have shrunk since the last layout. This correction does not call the page
  // callback.
  cur_page_ = std::clamp(cur_page_, 1, pages);
  ScrollToPage();
}

void BaseGrid::SetDataList(std::vector<std::any> list) {
  data_list_ = std::move(list);
  EnsureCells(std::max(config_.cell_count, static_cast<int>(data_list_.size())));
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    BaseRender* cell = cells_[i].get();
    if (i < data_list_.size()) {
      cell->SetData(data_list_[i]);
    } else if (cell->data.has_value()) {
      // Cells past the end of a shorter list stay in the grid and are emptied; those already empty
      // are not drawn again.
      cell->SetData(std::any());
    }
  }
  if (cur_index_ >= static_cast<int>(data_list_.size())) cur_index_ = -1;
  // Multiple marks belong to the owner, who restores them after a reload.
  for (std::size_t i = 0; i < cells_.size(); ++i) cells_[i]->SetSelect(static_cast<int>(i) == cur_index_);
  Layout();
}

void BaseGrid::SetDataAt(int index, std::any row) {
  // Both sizes are checked because there can be fewer cells than rows when the factory stops
  // returning cells.
  if (index < 0 || index >= static_cast<int>(data_list_.size()) || index >= static_cast<int>(cells_.size())) return;
  data_list_[static_cast<std::size_t>(index)] = std::move(row);
  cells_[static_cast<std::size_t>(index)]->SetData(data_list_[static_cast<std::size_t>(index)]);
}

BaseRender* BaseGrid::GetCell(int index) const {
  if (index < 0 || index >= static_cast<int>(cells_.size())) return nullptr;
  return cells_[static_cast<std::size_t>(index)].get();
}

std::vector<BaseRender*> BaseGrid::GetAllCell() const {
  std::vector<BaseRender*> out;
  for (const auto& cell : cells_) out.push_back(cell.get());
  return out;
}

void BaseGrid::SelectCellByIndex(int index) {
  BaseRender* cell = GetCell(index);
  if (!cell) return;
  engine::RefPtr<BaseRender> guard(cell);
  cur_index_ = index;
  for (std::size_t i = 0; i < cells_.size(); ++i) cells_[i]->SetSelect(static_cast<int>(i) == index);
  if (select_callback_) {
    // The callback runs from a copy, so it may replace or clear the stored one while it is
    // running.
    SelectCallBack fn = select_callback_;
    fn(cell);
  }
}

void BaseGrid::ChangeToPage(int page) {
  page = std::clamp(page, 1, GetPageCount());
  if (page == cur_page_) return;
  cur_page_ = page;
  ScrollToPage();
  if (page_callback_) {
    PageCallBack fn = page_callback_;
    fn(this, page);
  }
}

void BaseGrid::ScrollToPage() {
  if (!view_) return;
  const bool horizontal = config_.direction == Direction::Horizontal;
  const double inner_h = view_->GetInnerContainerSize().height;
  // Vertical offsets run from negative up to 0. With pages 300 high and an inner height of 900,
  // page 1 scrolls to -600 and page 3 to 0.
  view_->ScrollToPosition(horizontal ? engine::Vec2{-(cur_page_ - 1) * config_.w, 0}
                                     : engine::Vec2{0, config_.h - inner_h + (cur_page_ - 1) * config_.h},
                          0.2);
}

void BaseGrid::NameCell(BaseRender* cell) const {
  if (!grid_name_.empty()) cell->SetName(grid_name_ + "_cell_" + std::to_string(cell->GetIndex()));
}

void BaseGrid::MarkOpen(BaseRender* cell) const { cell->SetCellOpen(IsOpenCell(cell->GetIndex())); }

void BaseGrid::SetGridName(std::string name) {
  grid_name_ = std::move(name);
  for (const auto& cell : cells_) NameCell(cell.get());
}

void BaseGrid::ExtendGrid(int count) {
  const std::size_t before = cells_.size();
  EnsureCells(count);
  // Layout also scrolls to the current page, so it is skipped when no cell was added.
  if (cells_.size() != before) Layout();
}

void BaseGrid::RemoveLastPage() {
  const std::size_t per = static_cast<std::size_t>(config_.col * config_.row);
  if (cells_.size() <= per) return;
  // Three pages of 12 keep 24 cells.
  const std::size_t keep = (static_cast<std::size_t>(GetPageCount()) - 1) * per;
  while (cells_.size() > keep) {
    engine::RefPtr<BaseRender> cell = cells_.back();
    cells_.pop_back();
    cell->SetClickHandler(nullptr);
    DiscardCell(cell);
  }
  // A later data list does not grow the dropped page back.
  config_.cell_count = std::min(config_.cell_count, static_cast<int>(keep));
  if (cur_index_ >= static_cast<int>(cells_.size())) cur_index_ = -1;
  Layout();
}

void BaseGrid::SetOpenCellCount(int count) {
  // Any negative count is stored as -1, which opens all cells, while 0 closes them all. The count
  // is stored before ExtendGrid so that new cells are marked by it; the loop below updates the
  // existing ones.
  open_count_ = count < 0 ? -1 : count;
  if (open_count_ > 0) ExtendGrid(open_count_);
  for (const auto& cell : cells_) MarkOpen(cell.get());
}

std::vector<BaseRender*> BaseGrid::GetSelectCells() const {
  std::vector<BaseRender*> out;
  for (const auto& cell : cells_)
    if (cell->IsSelect()) out.push_back(cell.get());
  return out;
}

void BaseGrid::CancelAllSelect() {
  cur_index_ = -1;
  for (const auto& cell : cells_) cell->SetSelect(false);
}

void BaseGrid::OnCellTap(BaseRender* cell) {
  if (!cell) return;
  engine::RefPtr<BaseRender> guard(cell);
  const int index = cell->GetIndex();
  if (double_tap_callback_) {
    const double now = Status::NowTime;
    if (index == last_tap_index_ && now - last_tap_time_ <= kDoubleTapSeconds) {
      // Forgetting the cell makes a third quick tap start a new pair. Taps at 1.0, 1.3 and 1.5
      // seconds give one double tap, then a single one.
      last_tap_index_ = -1;
      SelectCallBack fn = double_tap_callback_;
      fn(cell);
      return;
    }
    last_tap_index_ = index;
    last_tap_time_ = now;
  }
  if (!select_enabled_) {
    // Reported only.
  } else if (is_multi_select_) {
    cell->SetSelect(!cell->IsSelect());
    cur_index_ = cell->IsSelect() ? index : cur_index_;
  } else {
    SelectCellByIndex(index);
    // SelectCellByIndex has already called the select callback, so going on would report the tap
    // twice.
    return;
  }
  if (select_callback_) {
    SelectCallBack fn = select_callback_;
    fn(cell);
  }
}
