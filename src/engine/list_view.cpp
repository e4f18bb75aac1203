#include "engine/list_view.h"

#include <algorithm>

namespace engine {
namespace {
constexpr double kDragThreshold = 10;
}

// --- ScrollView ----------------------------------------------------------------------------

ScrollView::ScrollView() {
  inner_ = Layout::Create();
  AddChild(inner_, 0);
  SetClippingEnabled(true);
  SetTouchEnabled(true);
}

void ScrollView::SetContentSize(Size s) {
  Layout::SetContentSize(s);
  if (inner_) SetInnerContainerSize(inner_->GetContentSize());
}

void ScrollView::SetInnerContainerSize(Size s) {
  Size view = GetContentSize();
  Size old = inner_->GetContentSize();
  Size now(std::max(s.width, view.width), std::max(s.height, view.height));
  inner_->SetContentSize(now);
  // Keep the top edge where it was when the height changes.
  Vec2 p = inner_->GetPosition();
  if (old.height > 0) p.y -= now.height - old.height;
  else p.y = view.height - now.height;
  inner_->SetPosition(Clamp(p));
}

Vec2 ScrollView::Clamp(Vec2 p) const {
  Size view = GetContentSize(), in = inner_->GetContentSize();
  double min_x = std::min(0.0, view.width - in.width), min_y = std::min(0.0, view.height - in.height);
  return {std::clamp(p.x, min_x, 0.0), std::clamp(p.y, min_y, 0.0)};
}

bool ScrollView::MoveInner(Vec2 p) {
  const Vec2 before = inner_->GetPosition();
  inner_->SetPosition(Clamp(p));
  return inner_->GetPosition() != before;
}

void ScrollView::Notify(ScrollNotice n) {
  // A listener may add another; walk a copy.
  const std::vector<ScrollListener> listeners = scroll_listeners_;
  for (const ScrollListener& fn : listeners) fn(n);
}

void ScrollView::SetInnerContainerPosition(Vec2 p) {
  if (MoveInner(p)) Notify(ScrollNotice::Scrolling);
}

void ScrollView::JumpToTop() {
  SetInnerContainerPosition({inner_->GetPosition().x, GetContentSize().height - inner_->GetContentSize().height});
}
void ScrollView::JumpToBottom() { SetInnerContainerPosition({inner_->GetPosition().x, 0}); }
void ScrollView::JumpToLeft() { SetInnerContainerPosition({0, inner_->GetPosition().y}); }
void ScrollView::JumpToRight() {
  SetInnerContainerPosition({GetContentSize().width - inner_->GetContentSize().width, inner_->GetPosition().y});
}

void ScrollView::ScrollToPosition(Vec2 p, double seconds) {
  inner_->StopAllActions();
  Vec2 target = Clamp(p);
  if (seconds <= 0 || !ActionManager::Current()) {
    inner_->SetPosition(target);
    return;
  }
  inner_->RunAction(MoveTo::Create(seconds, target));
}

bool ScrollView::OnTouchBegan(const Touch& t) {
  if (!Layout::OnTouchBegan(t)) return false;
  dragging_ = false;
  inner_->StopAllActions();
  return true;
}

void ScrollView::OnTouchMoved(const Touch& t) {
  if (!dragging_ && (t.location - t.start).Length() >= kDragThreshold) dragging_ = true;
  if (dragging_) {
    Vec2 d = t.location - t.previous;
    if (direction_ == Direction::Vertical) d.x = 0;
    if (direction_ == Direction::Horizontal) d.y = 0;
    if (MoveInner(inner_->GetPosition() + d)) {
      Notify(ScrollNotice::Scrolling);
      const Size view = GetContentSize(), in = inner_->GetContentSize();
      const Vec2 at = inner_->GetPosition();
      if (d.y > 0 && at.y == 0) Notify(ScrollNotice::Bottom);
      if (d.y < 0 && at.y == std::min(0.0, view.height - in.height)) Notify(ScrollNotice::Top);
      if (d.x > 0 && at.x == 0) Notify(ScrollNotice::Left);
      if (d.x < 0 && at.x == std::min(0.0, view.width - in.width)) Notify(ScrollNotice::Right);
    }
  }
  Layout::OnTouchMoved(t);
}

// --- ListView ------------------------------------------------------------------------------

void ListView::PushBackCustomItem(RefPtr<Node> item) {
  InsertCustomItem(std::move(item), static_cast<int>(items_.size()));
}

void ListView::InsertCustomItem(RefPtr<Node> item, int index) {
  if (!item || item->GetParent()) return;
  index = std::clamp(index, 0, static_cast<int>(items_.size()));
  inner_->AddChild(item, 0);
  items_.insert(items_.begin() + index, std::move(item));
  if (selected_ >= index) ++selected_;
  DoLayout();
}

void ListView::RemoveItem(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size())) return;
  RefPtr<Node> item = items_[static_cast<std::size_t>(index)];
  items_.erase(items_.begin() + index);
  item->RemoveFromParent(true);
  if (selected_ == index) selected_ = -1;
  else if (selected_ > index) --selected_;
  DoLayout();
}

void ListView::RemoveLastItem() { RemoveItem(static_cast<int>(items_.size()) - 1); }

void ListView::RemoveAllItems() {
  for (auto& it : items_) it->RemoveFromParent(true);
  items_.clear();
  selected_ = -1;
  DoLayout();
}

void ListView::MoveFirstToEnd() {
  if (items_.size() < 2) return;
  std::rotate(items_.begin(), items_.begin() + 1, items_.end());
  if (selected_ == 0) selected_ = static_cast<int>(items_.size()) - 1;
  else if (selected_ > 0) --selected_;
  DoLayout();
}

bool ListView::ReorderItems(std::vector<RefPtr<Node>> order) {
  if (order.size() != items_.size()) return false;
  for (const RefPtr<Node>& item : order)
    if (!item || item->GetParent() != inner_.get()) return false;
  const Node* selected = selected_ >= 0 ? items_[static_cast<std::size_t>(selected_)].get() : nullptr;
  items_ = std::move(order);
  if (selected) selected_ = GetIndex(selected);
  return true;
}

Node* ListView::GetItem(int index) const {
  if (index < 0 || index >= static_cast<int>(items_.size())) return nullptr;
  return items_[static_cast<std::size_t>(index)].get();
}

int ListView::GetIndex(const Node* item) const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (items_[i].get() == item) return static_cast<int>(i);
  return -1;
}

void ListView::SetItemsMargin(double m) {
  margin_ = m;
  DoLayout();
}

void ListView::SetInnerMargin(double m) {
  inner_margin_ = std::max(m, 0.0);
  DoLayout();
}

void ListView::DoLayout() {
  const bool vertical = direction_ != Direction::Horizontal;
  double total = items_.empty() ? 0 : 2 * inner_margin_;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    Size s = items_[i]->GetContentSize();
    total += (vertical ? s.height : s.width) + (i ? margin_ : 0);
  }
  Size view = GetContentSize();
  SetInnerContainerSize(vertical ? Size(view.width, total) : Size(total, view.height));
  Size in = inner_->GetContentSize();
  double cursor = vertical ? in.height - inner_margin_ : inner_margin_;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    Node* it = items_[i].get();
    Size s = it->GetContentSize();
    Vec2 a = it->GetAnchorPoint();
    if (i) cursor += vertical ? -margin_ : margin_;
    if (vertical) {
      it->SetPosition(a.x * s.width, cursor - s.height + a.y * s.height);
      cursor -= s.height;
    } else {
      it->SetPosition(cursor + a.x * s.width, in.height - s.height + a.y * s.height);
      cursor += s.width;
    }
  }
}

Vec2 ListView::OffsetForItem(int index) const {
  Vec2 cur = inner_->GetPosition();
  Node* it = GetItem(index);
  if (!it) return cur;
  Rect box = it->GetBoundingBox();  // in the inner container's space
  if (direction_ != Direction::Horizontal) return Clamp({cur.x, GetContentSize().height - box.MaxY()});
  return Clamp({-box.MinX(), cur.y});
}

void ListView::JumpToItem(int index) { SetInnerContainerPosition(OffsetForItem(index)); }

void ListView::ScrollToItem(int index, double seconds) { ScrollToPosition(OffsetForItem(index), seconds); }

void ListView::SelectItem(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size())) return;
  selected_ = index;
  if (select_listener_) {
    RefPtr<Node> guard(this);
    auto fn = select_listener_;
    fn(this, index);
  }
}

void ListView::OnTouchEnded(const Touch& t) {
  const bool was_drag = dragging_;
  dragging_ = false;
  Layout::OnTouchEnded(t);
  if (was_drag || !HitTest(t.location)) return;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i]->IsVisible() && items_[i]->HitTest(t.location)) {
      SelectItem(static_cast<int>(i));
      return;
    }
  }
}

}  // namespace engine
