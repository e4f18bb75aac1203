/*
 * Shows a list of rows as cells in a vertical scroll view, with a selection held as a cell index
 * from 1. New data is first matched against the present cells, which fills `kept_`; ApplyRows then
 * trims or adds cells, redraws those not kept and places them all. A tap goes from the view
 * through HitCell to the cell's OnClick, whose handler calls SelectIndex. Cells are found by their
 * order in `cells_`, so index, selection and place must all be set again when that order changes.
 */
#include "game/common/grid_scroll.h"

#include <algorithm>
#include <utility>

void TapScrollView::OnTouchEnded(const engine::Touch& t) {
  const bool was_drag = dragging_;
  dragging_ = false;
  // A callback below may drop the last other reference to this view; the guard keeps its members
  // valid until the method returns.
  engine::RefPtr<engine::Node> guard(this);
  engine::ScrollView::OnTouchEnded(t);
  if (was_drag) {
    if (on_drag_end) on_drag_end(t.location - t.start);
    return;
  }
  // A touch released outside the view is no tap, even if it never dragged.
  if (on_tap && HitTest(t.location)) on_tap(t.location);
}

BaseRender* HitCell(const std::vector<engine::RefPtr<BaseRender>>& cells, engine::Vec2 world) {
  for (const auto& cell : cells)
    if (cell->IsVisible() && cell->HitTest(world)) return cell.get();
  return nullptr;
}

GridScroll::~GridScroll() {
  // These handlers capture `this`, and cells or view can live on through references held
  // elsewhere, so they are cut off first.
  for (auto& cell : cells_) cell->SetClickHandler(nullptr);
  if (view_) {
    view_->on_tap = nullptr;
    view_->RemoveFromParent();
  }
}

void GridScroll::Create(engine::Node* parent, double x, double y, double w, double h, int col, double cell_w,
                        double cell_h, RenderFactory factory, int z) {
  factory_ = std::move(factory);
  // `col_` is a divisor in the layout and in JumpToItem, so it must never be 0.
  col_ = std::max(col, 1);
  cell_w_ = cell_w;
  cell_h_ = cell_h;
  view_ = engine::MakeRef<TapScrollView>();
  view_->SetDirection(engine::ScrollView::Direction::Vertical);
  view_->SetContentSize({w, h});
  view_->SetPosition(x, y);
  view_->on_tap = [this](engine::Vec2 p) {
    if (BaseRender* cell = HitCell(cells_, p)) cell->OnClick();
  };
  if (parent) parent->AddChild(view_, z);
}

void GridScroll::SetDataList(std::vector<std::any> list) { SetRows(std::move(list), nullptr); }

void GridScroll::SetRows(std::vector<std::any> list, SameRowFn same) {
  data_list_ = std::move(list);
  // Without a view or a factory the rows are only stored: GetCount reports them, but there are no
  // cells.
  if (!view_ || !factory_) return;
  // The places are laid out below from the cells' order, so moving a cell is enough.
  MatchCellsToRows(cells_, data_list_, same, kept_);
  ApplyRows();
}

void GridScroll::ApplyRows() {
  while (cells_.size() > data_list_.size()) {
    DiscardCell(cells_.back());
    cells_.pop_back();
  }
  while (cells_.size() < data_list_.size()) {
    engine::RefPtr<BaseRender> cell = factory_();
    // A factory that gives no cell ends the filling, so there can be fewer cells than rows. Code
    // that reaches into `cells_` must check its size and not GetCount.
    if (!cell) break;
    cell->Build();
    view_->AddToContainer(cell);
    cells_.push_back(cell);
  }
  // The selection stays with the index, not with the row: index 3 survives a change from 5 rows to
  // 4, and a change to 2 rows clears it.
  if (cur_index_ > GetCount()) cur_index_ = 0;
  // One pass over the cells (each may be far from the last in memory): index, data, selection
  // and place.
  const double top = SizeContainer();
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    BaseRender* cell = cells_[i].get();
    cell->SetIndex(static_cast<int>(i) + 1);
    // A kept cell holds this grid's handler already (it reads the index when tapped).
    if (!kept_[i]) {
      cell->SetClickHandler([this](BaseRender* c) { SelectIndex(c->GetIndex()); });
      cell->SetData(data_list_[i]);
    }
    cell->MarkListRow();
    cell->SetSelect(static_cast<int>(i) + 1 == cur_index_);
    Place(i, top);
  }
}

double GridScroll::SizeContainer() {
  // Rounds up to whole rows: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows.
  const int rows = (static_cast<int>(cells_.size()) + col_ - 1) / col_;
  const engine::Size view = view_->GetContentSize();
  view_->SetInnerContainerSize({view.width, rows * cell_h_});
  // Read back from the view, so that cells are placed by the height it really holds.
  return view_->GetInnerContainerSize().height;
}

void GridScroll::Place(std::size_t i, double top) {
  // Heights count upwards from the container's bottom. With 3 columns, cells 100 high and a top of
  // 300, i = 4 is row 1, column 1, and its lower edge lies at 300 - 200 = 100. The anchor terms
  // make up for the cell's own anchor point.
  const int r = static_cast<int>(i) / col_, c = static_cast<int>(i) % col_;
  BaseRender* cell = cells_[i].get();
  const engine::Size s = cell->GetContentSize();
  const engine::Vec2 a = cell->GetAnchorPoint();
  cell->SetPosition(c * cell_w_ + a.x * s.width, top - (r + 1) * cell_h_ + a.y * s.height);
}

void GridScroll::SelectIndex(int i) {
  BaseRender* cell = GetItemAt(i);
  if (!cell) return;
  // The callback may replace the data and so discard this cell, or replace the callback itself;
  // the guard and the copy below keep both alive through the call.
  engine::RefPtr<BaseRender> guard(cell);
  ChangeToIndex(i);
  if (select_callback_) {
    SelectCallBack fn = select_callback_;
    fn(cell, i);
  }
}

void GridScroll::ChangeToIndex(int i) {
  // An index out of range leaves the present selection as it was.
  if (i < 1 || i > GetCount()) return;
  cur_index_ = i;
  for (std::size_t k = 0; k < cells_.size(); ++k) cells_[k]->SetSelect(static_cast<int>(k) + 1 == i);
}

void GridScroll::CancelSelect() {
  cur_index_ = 0;
  for (const auto& cell : cells_) cell->SetSelect(false);
}

void GridScroll::JumpToTop() {
  if (view_) view_->JumpToTop();
}

void GridScroll::JumpToItem(int i) {
  if (!view_ || i < 1 || i > static_cast<int>(cells_.size())) return;
  const double inner = view_->GetInnerContainerSize().height;
  const double shown = view_->GetContentSize().height;
  // With 1000 inside and 400 shown, lowest is -600. For cell 8 in 3 columns of cells 100 high the
  // row is 7 / 3 = 2, giving -400; row 9 would give 300 and is clamped to 0. A grid shorter than
  // the view stays at 0.
  const double lowest = std::min(0.0, shown - inner);  // the top row at the top
  const double row = (i - 1) / col_;
  view_->SetInnerContainerPosition(
      {view_->GetInnerContainerPosition().x, std::clamp(lowest + row * cell_h_, lowest, 0.0)});
}

BaseRender* GridScroll::GetItemAt(int i) const {
  if (i < 1 || i > static_cast<int>(cells_.size())) return nullptr;
  return cells_[static_cast<std::size_t>(i - 1)].get();
}

std::vector<BaseRender*> GridScroll::GetAllItems() const {
  std::vector<BaseRender*> out;
  for (const auto& cell : cells_) out.push_back(cell.get());
  return out;
}
