/*
 * Backs ListView with an engine list view that adds press scaling, centred rows and the guiding
 * test. A fill matches the old cells to the new rows, then ApplyRows fixes the cell count, draws
 * what was not kept, restores the selection mark and runs one layout. cells_ and the view's items
 * must stay in the same order, because removals and taps go by index. Taps arrive counted from 0
 * and are turned into the 1-based indexes used elsewhere. The rules set by the free functions live
 * in the view, so they take effect only after Create.
 */
#include "game/common/list_view.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "game/common/list_rules.h"
#include "game/common/pressed_row.h"

namespace {

// The engine's list with the rules of list_rules.h; every game list is one.
class RuledListView : public engine::ListView {
 public:
  std::function<bool()> guiding;
  bool centred = false;

  bool OnTouchBegan(const engine::Touch& t) override {
    if (!engine::ListView::OnTouchBegan(t)) return false;
    PressRow(t.location);
    return true;
  }
  void OnTouchMoved(const engine::Touch& t) override {
    // An empty test counts as not guiding, so plain lists scroll as usual.
    if (!guiding || !guiding()) {
      engine::ListView::OnTouchMoved(t);
    } else {
      // The base still tells a drag from a tap; the content goes back where it stood.
      const engine::Vec2 at = inner_->GetPosition();
      engine::ListView::OnTouchMoved(t);
      inner_->SetPosition(at);
    }
    // A drag is not a press, so the row returns to its rest scale as soon as the base reports one.
    if (IsDragging()) LiftRow();
  }
  void OnTouchEnded(const engine::Touch& t) override {
    LiftRow();  // first, so the tap is judged on the row's own size
    engine::ListView::OnTouchEnded(t);
  }
  void OnTouchCancelled(const engine::Touch& t) override {
    LiftRow();
    engine::ListView::OnTouchCancelled(t);
  }

 private:
  void PressRow(engine::Vec2 at) {
    // Lifting first keeps a second touch from saving the pressed scale as the rest scale: with a
    // factor of 0.9, a row resting at 1 would otherwise come back at 0.9.
    LiftRow();
    for (const engine::RefPtr<engine::Node>& item : GetItems()) {
      if (!item->IsVisible() || !item->HitTest(at)) continue;
      // Only rows that implement PressedRow shrink. The search ends at the first visible row under
      // the touch either way.
      if (const auto* row = dynamic_cast<const PressedRow*>(item.get())) {
        pressed_ = item;
        rest_x_ = item->GetScaleX();
        rest_y_ = item->GetScaleY();
        // Multiplies the row's own scale, so a row resting at 0.8 with a factor of 0.9 is pressed
        // to 0.72.
        item->SetScaleX(rest_x_ * row->PressedScale());
        item->SetScaleY(rest_y_ * row->PressedScale());
      }
      return;
    }
  }
  void LiftRow() {
    if (!pressed_) return;
    pressed_->SetScaleX(rest_x_);
    pressed_->SetScaleY(rest_y_);
    pressed_ = nullptr;
  }
  engine::RefPtr<engine::Node> pressed_;
  double rest_x_ = 1, rest_y_ = 1;
};

// The cast relies on Create making a RuledListView and nothing else setting view_. Before Create
// the result is null, which the callers check.
RuledListView* Ruled(const ListView& list) { return static_cast<RuledListView*>(list.GetView()); }

}  // namespace

void SetRowsCentred(ListView& list, bool centred) {
  if (RuledListView* v = Ruled(list)) {
    v->centred = centred;
    list.RequestLayout();
  }
}

bool RowsCentred(const ListView& list) {
  const RuledListView* v = Ruled(list);
  return v && v->centred;
}

void SetCheckGuiding(ListView& list, std::function<bool()> guiding) {
  if (RuledListView* v = Ruled(list)) v->guiding = std::move(guiding);
}

bool HasCheckGuiding(const ListView& list) {
  const RuledListView* v = Ruled(list);
  return v && v->guiding;
}

// The parent or another holder may keep the view and its cells alive longer than this object.
// Their handlers capture `this`, so they are cleared before the members go.
ListView::~ListView() {
  for (auto& cell : cells_) cell->SetClickHandler(nullptr);
  if (view_) {
    view_->SetSelectedListener(nullptr);
    view_->RemoveFromParent();
  }
}

void ListView::Create(engine::Node* parent, double x, double y, double w, double h, RenderFactory factory,
                      Direction direction, int z) {
  factory_ = std::move(factory);
  direction_ = direction;
  view_ = engine::MakeRef<RuledListView>();
  view_->SetDirection(direction == Direction::Vertical ? engine::ScrollView::Direction::Vertical
                                                       : engine::ScrollView::Direction::Horizontal);
  view_->SetContentSize({w, h});
  view_->SetPosition(x, y);
  view_->SetSelectedListener([this](engine::ListView*, int i) { OnTapped(i); });
  if (parent) parent->AddChild(view_, z);
}

void ListView::SetDataList(std::vector<std::any> list) { SetRows(std::move(list), nullptr); }

void ListView::SetRows(std::vector<std::any> list, SameRowFn same) {
  data_list_ = std::move(list);
  same_row_ = same;
  Rebuild();
}

// Does nothing until Create has supplied the view and the factory; the rows stay stored meanwhile.
// The match fills kept_ and tells whether cells changed places.
void ListView::Rebuild() {
  if (!view_ || !factory_) return;
  ApplyRows(MatchCellsToRows(cells_, data_list_, same_row_, kept_));
}

void ListView::ApplyRows(bool moved) {
  // Blank cells make up the difference: 2 rows with a minimum of 5 give 5 cells. A negative
  // minimum counts as 0.
  const std::size_t rows = std::max(data_list_.size(), static_cast<std::size_t>(std::max(min_count_, 0)));
  // The view must follow the new cell order before anything is removed, since the loop below
  // removes by index.
  if (moved) {
    std::vector<engine::RefPtr<engine::Node>> order(cells_.begin(), cells_.end());
    view_->ReorderItems(std::move(order));
  }
  while (cells_.size() > rows) {
    engine::RefPtr<BaseRender> cell = cells_.back();
    cells_.pop_back();
    // After the pop, the size equals the index of the cell just taken off: going from 5 cells to 4
    // removes view item 4.
    view_->RemoveItem(static_cast<int>(cells_.size()));
    DiscardCell(std::move(cell));
  }
  while (cells_.size() < rows) {
    engine::RefPtr<BaseRender> cell = factory_();
    // A factory that yields null ends the growth, so there may be fewer cells than rows. Later
    // loops therefore run over cells_.
    if (!cell) break;
    cell->Build();
    cells_.push_back(cell);
    view_->PushBackCustomItem(cell);
  }
  // Cells that resize as they draw ask for a layout: the one below serves them all.
  filling_ = true;
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    BaseRender* cell = cells_[i].get();
    const bool kept = i < kept_.size() && kept_[i];
    cell->SetIndex(static_cast<int>(i) + 1);
    // A kept cell holds this list's handler already (it reads the index when tapped).
    if (!kept) cell->SetClickHandler([this](BaseRender* c) { SelectIndex(c->GetIndex()); });
    if (i < data_list_.size()) {
      if (!kept) cell->SetData(data_list_[i]);
      cell->MarkListRow();
    } else if (cell->data.has_value()) {
      cell->SetData(std::any());
    }
  }
  filling_ = false;
  // A selection past the new end is dropped: with row 5 selected and 3 rows left, the index
  // becomes 0.
  if (cur_index_ > GetCount()) cur_index_ = 0;
  // Every cell is marked again, because a reused or moved cell may still carry the mark of its
  // former row.
  for (std::size_t i = 0; i < cells_.size(); ++i) cells_[i]->SetSelect(static_cast<int>(i) + 1 == cur_index_);
  Layout();
}

void ListView::Layout() {
  // The engine pass comes first, as it sets the positions along the list; centring then changes x
  // alone.
  view_->DoLayout();
  if (static_cast<RuledListView*>(view_.get())->centred && direction_ == Direction::Vertical) {
    const double w = view_->GetContentSize().width;
    for (const engine::RefPtr<engine::Node>& item : view_->GetItems()) {
      const engine::Size s = item->GetContentSize();
      // The anchor term turns a left edge into a node position: a 300 wide row in a 400 wide view
      // starts at 50, and with an anchor of 0.5 its position is 200.
      item->SetPosition((w - s.width) / 2 + item->GetAnchorPoint().x * s.width, item->GetPosition().y);
    }
  }
  ++layouts_;
  if (jump_end_ == JumpEnd::Top) JumpToTop();
  if (jump_end_ == JumpEnd::Bottom) JumpToBottom();
}

void ListView::RequestLayout() {
  // During a fill the request is dropped, since ApplyRows ends with a layout of its own.
  if (!view_ || filling_) return;
  Layout();
}

void ListView::OnTapped(int zero_based) {
  BaseRender* cell = GetItemAt(zero_based + 1);
  if (cell) cell->OnClick();
}

void ListView::SelectIndex(int i) {
  BaseRender* cell = GetItemAt(i);
  // Blank filler cells exist beyond GetCount(), so a tap on one selects nothing.
  if (!cell || i > GetCount()) return;
  // The callback may replace the data and so discard this cell; the extra reference keeps it alive
  // until the call returns.
  engine::RefPtr<BaseRender> guard(cell);
  ChangeToIndex(i);
  if (select_callback_) {
    // Calling a copy lets the callback set a new selection callback without destroying the one
    // that is running.
    SelectCallBack fn = select_callback_;
    fn(cell, i);
  }
}

void ListView::ChangeToIndex(int i) {
  if (i < 1 || i > GetCount()) return;
  cur_index_ = i;
  for (std::size_t k = 0; k < cells_.size(); ++k) cells_[k]->SetSelect(static_cast<int>(k) + 1 == i);
}

void ListView::CancelSelect() {
  cur_index_ = 0;
  for (auto& cell : cells_) cell->SetSelect(false);
}

void ListView::SetSelectItemToTop(int i) {
  if (view_ && i >= 1 && i <= static_cast<int>(cells_.size())) view_->JumpToItem(i - 1);
}

void ListView::JumpToTop() {
  if (!view_) return;
  if (direction_ == Direction::Vertical) {
    view_->JumpToTop();
  } else {
    view_->JumpToLeft();
  }
}

void ListView::JumpToBottom() {
  if (!view_) return;
  if (direction_ == Direction::Vertical) {
    view_->JumpToBottom();
  } else {
    view_->JumpToRight();
  }
}

BaseRender* ListView::GetItemAt(int i) const {
  if (i < 1 || i > static_cast<int>(cells_.size())) return nullptr;
  return cells_[static_cast<std::size_t>(i - 1)].get();
}

std::vector<BaseRender*> ListView::GetAllItems() const {
  std::vector<BaseRender*> out;
  for (const auto& cell : cells_) out.push_back(cell.get());
  return out;
}

void ListView::SetItemsInterval(double n) {
  if (view_) view_->SetItemsMargin(n);
}

void ListView::SetMargin(double n) {
  if (view_) view_->SetInnerMargin(n);
}

void AttachTailMask(engine::ScrollView* view, engine::RefPtr<engine::Node>& held, engine::RefPtr<engine::Node> node) {
  // The old mask leaves before `held` is overwritten, while there is still a reference to remove
  // it by.
  if (held) held->RemoveFromParent();
  held = std::move(node);
  if (!held || !view) return;
  const bool vertical = view->GetDirection() != engine::ScrollView::Direction::Horizontal;
  // The anchor sits on the edge the mask covers, so the mask reaches inward from it whatever its
  // own size.
  held->SetAnchorPoint(vertical ? engine::Vec2{0.5, 0} : engine::Vec2{1, 0.5});
  const engine::Size s = view->GetContentSize();
  held->SetPosition(vertical ? engine::Vec2{s.width / 2, 0} : engine::Vec2{s.width, s.height / 2});
  view->AddChild(held, 10);
}

void ListView::SetTailMaskImg(engine::RefPtr<engine::Node> node) {
  AttachTailMask(view_.get(), tail_mask_, std::move(node));
}

void ListView::SetMinCount(int n) {
  min_count_ = n;
  Rebuild();
}

void ListView::StopAutoScroll() {
  if (view_ && view_->GetInnerContainer()) view_->GetInnerContainer()->StopAllActions();
}
