/*
 * Runs a cell's life: children built once, data drawn, selection and open state changed, clicks
 * passed on, and the cell discarded. Public calls update the state and then call the virtual
 * hooks, so derived cells override only the hooks. Steps that may run outside code first take a
 * reference to the cell, which keeps it alive if that code removes it.
 */
#include "game/common/base_render.h"

#include <algorithm>
#include <utility>

#include "engine/node_cleaner.h"

BaseRender::BaseRender() { SetTouchEnabled(true); }

void BaseRender::Build() {
  if (built_) return;
  // Set before CreateChild so that a Flush from inside it does not build the children a second
  // time.
  built_ = true;
  CreateChild();
}

void BaseRender::SetData(std::any row) {
  data = std::move(row);
  list_row_ = false;
  Flush();
}

void BaseRender::Flush() {
  Build();
  engine::RefPtr<engine::Node> guard(this);
  OnFlush();
}

void BaseRender::SetSelect(bool selected) {
  // Repeating the current state calls no hook, so OnSelectChange hears real changes only.
  if (selected == is_select) return;
  engine::RefPtr<engine::Node> guard(this);
  is_select = selected;
  if (selected && !select_effect) CreateSelectEffect();
  if (select_effect) select_effect->SetVisible(selected);
  OnSelectChange(selected);
}

void BaseRender::SetCellOpen(bool open) {
  if (open == is_open) return;
  is_open = open;
  OnOpenChange(open);
}

void BaseRender::SetIsViewEnabled(bool enabled) {
  is_view_enabled = enabled;
  // Follows the same rule as SetClickHandler, so the two may be called in either order.
  SetTouchEnabled(enabled && !click_handler_);
}

void BaseRender::SetClickHandler(ClickHandler fn) {
  click_handler_ = std::move(fn);
  // An owner with a handler takes the touches itself (a list tells a tap from a drag).
  SetTouchEnabled(is_view_enabled && !click_handler_);
}

void BaseRender::OnClick() {
  if (!is_view_enabled) return;
  engine::RefPtr<engine::Node> guard(this);
  if (click_handler_) {
    // A copy is called because the handler may replace or clear the stored one, as DiscardCell
    // does.
    ClickHandler fn = click_handler_;
    fn(this);
  } else {
    NotifyClick();
  }
}

void BaseRender::CreateSelectEffect() {
  auto frame = engine::ImageView::Create("res/xui/common/select_effect.png");
  frame->SetScale9Enabled(true);
  frame->SetName("select_effect");
  // The frame takes the cell's size at the first selection and is reused afterwards.
  frame->SetContentSize(GetContentSize());
  frame->SetAnchorPoint({0.5, 0.5});
  frame->SetPosition(GetContentSize().width / 2, GetContentSize().height / 2);
  AddChild(frame, 99);
  select_effect = frame;
}

void DiscardCell(engine::RefPtr<BaseRender> cell) {
  if (!cell) return;
  cell->SetClickHandler(nullptr);
  if (engine::NodeCleaner* cleaner = engine::NodeCleaner::Current()) {
    cleaner->Add(std::move(cell));
  } else {
    cell->RemoveFromParent();
  }
}

bool MatchCellsToRows(std::vector<engine::RefPtr<BaseRender>>& cells, const std::vector<std::any>& rows, SameRowFn same,
                      std::vector<char>& kept) {
  if (!same) {
    // Without a comparison no row counts as kept, and the cells stay in their order.
    kept.assign(rows.size(), 0);
    return false;
  }
  return MatchCellsToRows(
      cells, rows.size(), [&rows, same](const std::any& cell, std::size_t i) { return same(cell, rows[i]); }, kept);
}
