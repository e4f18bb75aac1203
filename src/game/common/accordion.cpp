/*
 * Shows a vertical scroll list of groups whose children appear when the group is opened, with at
 * most one child selected. Rows come from a caller's factory and are kept per group; taps are
 * matched against the rows now showing and end in OnRowClicked. Opening, closing and new data go
 * through Layout, which places rows by each group's is_expanded flag. Create must come before
 * SetData, which otherwise does nothing. Groups and children are numbered from 1, with 0 meaning
 * none.
 */
#include "game/common/accordion.h"

#include <utility>

// Rows and the view are reference counted and may outlive this object, so the handlers that
// capture it are cleared first.
Accordion::~Accordion() {
  for (Group& g : groups_) {
    g.row->SetClickHandler(nullptr);
    for (auto& c : g.children) c->SetClickHandler(nullptr);
  }
  if (view_) {
    view_->on_tap = nullptr;
    view_->RemoveFromParent();
  }
}

void Accordion::Create(engine::Node* parent, double x, double y, double w, double h, RowFactory factory, int z) {
  factory_ = std::move(factory);
  view_ = engine::MakeRef<TapScrollView>();
  view_->SetDirection(engine::ScrollView::Direction::Vertical);
  view_->SetContentSize({w, h});
  view_->SetPosition(x, y);
  view_->on_tap = [this](engine::Vec2 p) {
    // Collapsed children are absent from VisibleRows, so a tap cannot land on them.
    if (BaseRender* row = HitCell(VisibleRows(), p)) row->OnClick();
  };
  if (parent) parent->AddChild(view_, z);
}

void Accordion::Create(engine::Node* parent, double x, double y, double w, double h, SizedRowFactory factory, int z) {
  // Binds the width so both kinds of factory share one signature. An empty factory gives null
  // rows, which SetData skips.
  Create(
      parent, x, y, w, h, [f = std::move(factory), w](bool is_child) { return f ? f(w, is_child) : nullptr; }, z);
}

// Refreshes without disturbing the player: with unchanged group and child counts only the data is
// replaced, so open groups, selection and scroll position stay. Otherwise the list is rebuilt, the
// selection is dropped and open states return by position: if groups 1 and 3 were open, the new
// groups 1 and 3 open.
void Accordion::SetUpdataData(std::vector<AccordionRow> rows) {
  if (!SameShape(rows)) {
    std::vector<bool> open;
    for (const Group& g : groups_) open.push_back(g.row->is_expanded);
    SetData(std::move(rows));
    for (std::size_t i = 0; i < open.size() && i < groups_.size(); ++i) groups_[i].row->is_expanded = open[i];
    Layout();
    return;
  }
  for (std::size_t gi = 0; gi < rows.size(); ++gi) {
    groups_[gi].row->SetData(std::move(rows[gi].data));
    for (std::size_t ci = 0; ci < rows[gi].child.size(); ++ci)
      groups_[gi].children[ci]->SetData(std::move(rows[gi].child[ci]));
  }
}

bool Accordion::SameShape(const std::vector<AccordionRow>& rows) const {
  if (rows.size() != groups_.size()) return false;
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].child.size() != groups_[i].children.size()) return false;
  return true;
}

void Accordion::SetData(std::vector<AccordionRow> rows) {
  if (!view_ || !factory_) return;
  if (!rows.empty() && SameShape(rows)) {
    // The same groups and children again (a rebuild after a refresh): the rows stay and draw
    // the new data, collapsed and unselected as new ones would be.
    selected_ = nullptr;
    for (std::size_t gi = 0; gi < rows.size(); ++gi) {
      Group& g = groups_[gi];
      g.row->is_expanded = false;
      g.row->SetSelect(false);
      g.row->SetData(std::move(rows[gi].data));
      for (std::size_t ci = 0; ci < g.children.size(); ++ci) {
        g.children[ci]->SetSelect(false);
        g.children[ci]->SetVisible(false);
        g.children[ci]->SetData(std::move(rows[gi].child[ci]));
      }
    }
    Layout();
    view_->JumpToTop();
    return;
  }
  // The old rows are discarded before the list is cleared, and selected_ is reset with them
  // because it refers to one of those children.
  for (Group& g : groups_) {
    DiscardCell(g.row);
    for (auto& c : g.children) DiscardCell(c);
  }
  groups_.clear();
  selected_ = nullptr;
  // The cast holds because this handler is given only to rows made by factory_, which are
  // AccordionItemRender objects.
  auto handler = [this](BaseRender* r) { OnRowClicked(static_cast<AccordionItemRender*>(r)); };
  for (std::size_t gi = 0; gi < rows.size(); ++gi) {
    Group g;
    g.row = factory_(false);
    if (!g.row) continue;
    g.row->is_child = false;
    // Numbers and flags are set before SetData, so a row can already use them when it receives its
    // data.
    g.row->group_index = static_cast<int>(gi) + 1;
    g.row->SetIndex(static_cast<int>(gi) + 1);
    g.row->SetClickHandler(handler);
    view_->AddToContainer(g.row);
    g.row->SetData(std::move(rows[gi].data));
    for (std::size_t ci = 0; ci < rows[gi].child.size(); ++ci) {
      engine::RefPtr<AccordionItemRender> c = factory_(true);
      if (!c) continue;
      c->is_child = true;
      c->group_index = static_cast<int>(gi) + 1;
      c->SetIndex(static_cast<int>(ci) + 1);
      c->SetClickHandler(handler);
      c->SetVisible(false);
      view_->AddToContainer(c);
      c->SetData(std::move(rows[gi].child[ci]));
      g.children.push_back(c);
    }
    groups_.push_back(std::move(g));
  }
  Layout();
  view_->JumpToTop();
}

void Accordion::SetItemsInterval(double n) {
  items_interval_ = n;
  Layout();
}

void Accordion::SetChildrenInterval(double n) {
  children_interval_ = n;
  Layout();
}

std::vector<engine::RefPtr<BaseRender>> Accordion::VisibleRows() const {
  std::vector<engine::RefPtr<BaseRender>> out;
  for (const Group& g : groups_) {
    out.push_back(g.row);
    if (g.row->is_expanded)
      for (const auto& c : g.children) out.push_back(c);
  }
  return out;
}

// Sums the heights, then places rows downwards. With gaps of 5 between groups and 2 before each
// child, an open group of 40 with two children of 30 and a closed group of 40 need 40 + 32 + 32 +
// 5 + 40 = 149.
void Accordion::Layout() {
  if (!view_) return;
  double total = 0;
  bool first = true;
  for (const Group& g : groups_) {
    total += (first ? 0 : items_interval_) + g.row->GetContentSize().height;
    first = false;
    if (!g.row->is_expanded) continue;
    for (const auto& c : g.children) total += children_interval_ + c->GetContentSize().height;
  }
  const engine::Size view = view_->GetContentSize();
  view_->SetInnerContainerSize({view.width, total});
  // y grows upwards, so placing starts at the container's top edge. The height is read back from
  // the view, not assumed to equal total.
  double cursor = view_->GetInnerContainerSize().height;
  auto place = [&cursor](AccordionItemRender* r) {
    const engine::Size s = r->GetContentSize();
    const engine::Vec2 a = r->GetAnchorPoint();
    // Shifts by the anchor so that the row's top edge meets the cursor whatever its anchor point
    // is.
    r->SetPosition(a.x * s.width, cursor - s.height + a.y * s.height);
    cursor -= s.height;
  };
  first = true;
  for (const Group& g : groups_) {
    if (!first) cursor -= items_interval_;
    first = false;
    place(g.row.get());
    for (const auto& c : g.children) {
      c->SetVisible(g.row->is_expanded);
      if (!g.row->is_expanded) continue;
      cursor -= children_interval_;
      place(c.get());
    }
  }
}

void Accordion::OnRowClicked(AccordionItemRender* row) {
  if (!row->is_child) {
    // Callbacks may rebuild the list and release this row; the guard keeps it alive until Fire has
    // used it. The open or close callback runs before the group callback.
    engine::RefPtr<BaseRender> guard(row);
    SetExpand(row->group_index, !row->is_expanded);
    Fire(group_callback_, row);
    return;
  }
  SetSelectChildIndex(row->group_index, row->GetIndex());
}

void Accordion::SetExpand(int group, bool expanded) {
  AccordionItemRender* row = GetGroupItem(group);
  // Asking for the state a group already has does nothing and fires no callback.
  if (!row || row->is_expanded == expanded) return;
  row->is_expanded = expanded;
  Layout();
  engine::RefPtr<BaseRender> guard(row);
  row->Flush();  // group rows draw their open or closed arrow
  Fire(expanded ? expanded_callback_ : collapsed_callback_, row);
}

void Accordion::Fire(const SelectCallBack& fn, AccordionItemRender* row) {
  if (!fn) return;
  SelectCallBack copy = fn;  // the callback may replace itself
  copy(row);
}

// Falls back instead of failing: an unknown key selects in the first group, and a missing child
// becomes child 1. A group with no children is left as it is, not even opened.
void Accordion::SelectChild(int group_key, int child_pos) {
  int group = FindGroupByKey(group_key);
  if (group == 0) group = groups_.empty() ? 0 : 1;
  if (group == 0) return;
  if (!GetChildItem(group, child_pos)) child_pos = 1;
  SetSelectChildIndex(group, child_pos);
}

int Accordion::GetSelectChildIndex(int group) const {
  if (!selected_ || selected_->group_index != group) return 0;
  return selected_->GetIndex();
}

int Accordion::FindGroupByKey(int key) const {
  // Without keys, the key is the group's position itself. With keys 3 and 7, key 7 gives group 2;
  // of equal keys the first wins.
  if (keys_.empty()) return key >= 1 && key <= static_cast<int>(groups_.size()) ? key : 0;
  for (std::size_t i = 0; i < keys_.size() && i < groups_.size(); ++i)
    if (keys_[i] == key) return static_cast<int>(i) + 1;
  return 0;
}

bool Accordion::IsExpand(int group) const {
  const AccordionItemRender* row = GetGroupItem(group);
  return row && row->is_expanded;
}

void Accordion::SetSelectChildIndex(int group, int child) {
  AccordionItemRender* item = GetChildItem(group, child);
  if (!item) return;
  engine::RefPtr<BaseRender> guard(item);
  // The group opens first, so its expand callback runs before the selection changes. Choosing the
  // selected child again still calls select_callback_.
  SetExpand(group, true);
  if (selected_ && selected_ != item) selected_->SetSelect(false);
  selected_ = item;
  item->SetSelect(true);
  if (select_callback_) {
    // Called through a copy, so the callback may replace select_callback_ while it runs.
    SelectCallBack fn = select_callback_;
    fn(item);
  }
}

AccordionItemRender* Accordion::GetGroupItem(int group) const {
  if (group < 1 || group > static_cast<int>(groups_.size())) return nullptr;
  return groups_[static_cast<std::size_t>(group - 1)].row.get();
}

// Returns null for a group or child out of range; SelectChild and SetSelectChildIndex rely on this
// as their range check.
AccordionItemRender* Accordion::GetChildItem(int group, int child) const {
  if (group < 1 || group > static_cast<int>(groups_.size())) return nullptr;
  const auto& children = groups_[static_cast<std::size_t>(group - 1)].children;
  if (child < 1 || child > static_cast<int>(children.size())) return nullptr;
  return children[static_cast<std::size_t>(child - 1)].get();
}
