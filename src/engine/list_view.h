#pragma once
// Scrolling containers. The inner container sits at the bottom-left of the view when its
// offset is (0, 0); a vertical list shows its top when the offset y is view − inner height.
#include <functional>
#include <vector>

#include "engine/widgets.h"

namespace engine {

class ScrollView : public Layout {
 public:
  enum class Direction { Vertical, Horizontal, Both };
  // What a listener hears: an edge reached by a drag, or any move of the content.
  enum class ScrollNotice { Top, Bottom, Left, Right, Scrolling };
  using ScrollListener = std::function<void(ScrollNotice)>;
  static RefPtr<ScrollView> Create() { return MakeRef<ScrollView>(); }
  ScrollView();
  void SetDirection(Direction d) { direction_ = d; }
  Direction GetDirection() const { return direction_; }
  Layout* GetInnerContainer() const { return inner_.get(); }
  // Children of the scrolled content.
  void AddToContainer(RefPtr<Node> child, int z = 0) { inner_->AddChild(std::move(child), z); }
  void SetContentSize(Size s) override;
  // At least the view's size.
  void SetInnerContainerSize(Size s);
  Size GetInnerContainerSize() const { return inner_->GetContentSize(); }
  // Clamped to the scrollable range.
  void SetInnerContainerPosition(Vec2 p);
  Vec2 GetInnerContainerPosition() const { return inner_->GetPosition(); }
  // The horizontal offset alone (clamped like the position); y stays.
  void SetInnerContainerPositionX(double x) { SetInnerContainerPosition({x, inner_->GetPosition().y}); }
  double GetInnerContainerPositionX() const { return inner_->GetPosition().x; }
  void JumpToTop();
  void JumpToBottom();
  void JumpToLeft();
  void JumpToRight();
  // Moves the inner container over the given seconds (0 jumps).
  void ScrollToPosition(Vec2 p, double seconds);
  bool OnTouchBegan(const Touch& t) override;
  void OnTouchMoved(const Touch& t) override;
  const char* Kind() const override { return "ScrollView"; }
  // Whether the touch now under way has moved far enough to count as a drag.
  bool IsDragging() const { return dragging_; }
  // Told of every move: a move from code (a jump) sends one Scrolling, a drag also the edges it
  // reaches.
  void AddScrollListener(ScrollListener fn) {
    if (fn) scroll_listeners_.push_back(std::move(fn));
  }

 protected:
  Vec2 Clamp(Vec2 p) const;
  // Moves the content; false when it stayed where it was.
  bool MoveInner(Vec2 p);
  void Notify(ScrollNotice n);
  RefPtr<Layout> inner_;
  Direction direction_ = Direction::Vertical;
  bool dragging_ = false;
  std::vector<ScrollListener> scroll_listeners_;
};

class ListView : public ScrollView {
 public:
  using SelectListener = std::function<void(ListView*, int index)>;
  static RefPtr<ListView> Create() { return MakeRef<ListView>(); }
  void PushBackCustomItem(RefPtr<Node> item);
  void InsertCustomItem(RefPtr<Node> item, int index);
  void RemoveItem(int index);
  void RemoveLastItem();
  // Replacing the data never calls the selection listener; the selection is cleared.
  void RemoveAllItems();
  void MoveFirstToEnd();
  // The list's own items in a new order (the selection follows its item); a list of another
  // length or holding a node that is not an item changes nothing and answers false. Lay out
  // with DoLayout.
  bool ReorderItems(std::vector<RefPtr<Node>> order);
  Node* GetItem(int index) const;
  const std::vector<RefPtr<Node>>& GetItems() const { return items_; }
  int GetIndex(const Node* item) const;
  void SetItemsMargin(double m);
  double GetItemsMargin() const { return margin_; }
  // Room before the first item and after the last along the scrolling direction (a negative
  // value counts as 0).
  void SetInnerMargin(double m);
  double GetInnerMargin() const { return inner_margin_; }
  // Places the rows again (rows may have changed size).
  void DoLayout();
  // The item's top (vertical) or left (horizontal) edge at the view's top or left, clamped.
  void JumpToItem(int index);
  void ScrollToItem(int index, double seconds);
  void SetSelectedListener(SelectListener fn) { select_listener_ = std::move(fn); }
  // Explicit selection: stores the index and calls the listener.
  void SelectItem(int index);
  int GetCurSelectedIndex() const { return selected_; }
  void OnTouchEnded(const Touch& t) override;
  const char* Kind() const override { return "ListView"; }

 private:
  Vec2 OffsetForItem(int index) const;
  std::vector<RefPtr<Node>> items_;
  double margin_ = 0;
  double inner_margin_ = 0;
  int selected_ = -1;
  SelectListener select_listener_;
};

}  // namespace engine
