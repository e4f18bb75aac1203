/*
 * Places hidden item cells at numbered placeholders, then fills and shows as many as the
 * achievement has awards. With a null parent no cells are made.
 */
#include "game/achieve/achieve_award_cells.h"

#include <string>

#include "game/achieve/achieve_data.h"

std::vector<engine::RefPtr<BaseCell>> MakeAchieveAwardCells(XuiBaseView& view, engine::Node* parent, int count,
                                                            int achieve_id, AwardBind bind, int z) {
  std::vector<engine::RefPtr<BaseCell>> cells;
  for (int i = 1; i <= count && parent; ++i) {
    auto ph = view.GetPlaceholder("ph_gift_cell_" + std::to_string(i));
    // Awards follow the order of the cells made, not placeholder numbers: if placeholder 2 is
    // missing, the second award lands at placeholder 3.
    if (!ph) continue;
    auto cell = engine::MakeRef<BaseCell>();
    cell->SetPosition(ph->x, ph->y);
    cell->SetVisible(false);
    parent->AddChild(cell, z);
    cells.push_back(cell);
  }
  auto cfg = AchieveData::GetAchieveConfig(achieve_id);
  if (!cfg) return cells;
  int last_bind = 0;
  for (std::size_t i = 0; i < cfg->awards.size() && i < cells.size(); ++i) {
    const AchieveAward& a = cfg->awards[i];
    // With Inherited, binds of 1, none, 0 give 1, 1, 0.
    if (bind == AwardBind::Inherited) last_bind = a.bind.value_or(last_bind);
    ItemDataWrapper item;
    item.item_id = a.id;
    item.num = a.count;
    item.is_bind = last_bind;
    cells[i]->SetData(item);
    cells[i]->SetVisible(true);
  }
  return cells;
}
