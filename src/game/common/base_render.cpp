#include "game/common/base_render.h"

#include <algorithm>
#include <utility>

#include "engine/node_cleaner.h"

BaseRender::BaseRender() { SetTouchEnabled(true); }

void BaseRender::Build() {
  if (built_) return;
  built_ = true;
  CreateChild();
}

void BaseRender::SetData(std::any row) {
  data = std::move(row);
  Flush();
}

void BaseRender::Flush() {
  Build();
  engine::RefPtr<engine::Node> guard(this);
  OnFlush();
}

void BaseRender::SetSelect(bool selected) {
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
    kept.assign(rows.size(), 0);
    return false;
  }
  return MatchCellsToRows(
      cells, rows.size(), [&rows, same](const std::any& cell, std::size_t i) { return same(cell, rows[i]); }, kept);
}

bool MatchCellsToRows(std::vector<engine::RefPtr<BaseRender>>& cells, std::size_t row_count, const SameRowAt& same,
                      std::vector<char>& kept) {
  kept.assign(row_count, 0);
  const std::size_t n = cells.size();
  if (!same || n == 0 || row_count == 0 || !cells.front()->DrawsFromRowAlone()) return false;
  // How far past the last match a row is looked for: a few rows inserted or removed together.
  constexpr std::size_t kLook = 8;
  const std::size_t m = std::min(row_count, n);
  std::vector<engine::RefPtr<BaseRender>> placed(n);
  bool moved = false;
  std::size_t next = 0;  // the old place after the last match
  for (std::size_t i = 0; i < m; ++i) {
    for (std::size_t k = next; k < std::min(n, next + kLook); ++k) {
      // A taken cell's old place is empty.
      if (!cells[k] || !same(cells[k]->data, i)) continue;
      placed[i] = std::move(cells[k]);
      kept[i] = 1;
      moved = moved || k != i;
      next = k + 1;
      break;
    }
  }
  // The other rows take the cells left in their old order; the rest go to the end.
  std::size_t from = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (placed[i]) continue;
    while (!cells[from]) ++from;
    moved = moved || from != i;
    placed[i] = std::move(cells[from++]);
  }
  cells = std::move(placed);
  return moved;
}
