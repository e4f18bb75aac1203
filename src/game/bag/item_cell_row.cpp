/*
 * Keeps a fixed row of item cells that Build creates hidden and Show fills from an award list,
 * reusing the same cells each time.
 */
#include "game/bag/item_cell_row.h"

#include "game/bag/item_data.h"

void ItemCellRow::Build(engine::Node* pane, int count, double step, const std::string& prefix, double scale) {
  if (!pane) return;
  for (int i = 0; i < count; ++i) {
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName(prefix + std::to_string(i + 1));
    cell->SetScale(scale);
    // The step is scaled with the cells: a step of 80 at scale 0.5 puts them at 0, 40 and 80.
    cell->SetPosition(i * step * scale, 0);
    cell->SetVisible(false);
    pane->AddChild(cell, 5);
    cells_.push_back(std::move(cell));
  }
}

void ItemCellRow::Show(const std::vector<AwardRecord>* awards) {
  // Null hides every cell, and awards beyond the built cells are dropped.
  const std::vector<ItemDataWrapper> items = awards ? ItemData::AwardsToItems(*awards) : std::vector<ItemDataWrapper>{};
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    cells_[i]->SetVisible(i < items.size());
    if (i < items.size()) cells_[i]->SetData(items[i]);
  }
}

// Counts from 1, like the cell names; out of range gives null.
BaseCell* ItemCellRow::At(int i) const {
  return i >= 1 && static_cast<std::size_t>(i) <= cells_.size() ? cells_[static_cast<std::size_t>(i - 1)].get()
                                                                : nullptr;
}
