/*
 * Configures the offline reward window and fills it with empty cells on first load. The window
 * keeps a counted reference to each cell until its destructor detaches them.
 */
#include "game/offline_guaji/offline_gua_ji_view.h"

#include <string>

#include "game/common/view_name.h"

OfflineGuaJiView::OfflineGuaJiView() : XuiBaseView(ViewName::OfflineGuaJi) {
  is_modal = true;
  is_async_load = false;
  texture_path_list = {"res/xui/offline_guaji.png"};
  // The frame alone, without the back panel: the reward layout brings its own background.
  config_tab = {XuiConfigEntry{"common_ui_cfg", 2, {0}}, XuiConfigEntry{"offline_guaji_ui_cfg", 1, {0}}};
}

OfflineGuaJiView::~OfflineGuaJiView() {
  for (auto& cell : cells_) {
    if (cell) cell->RemoveFromParent();
    cell = nullptr;
  }
}

BaseCell* OfflineGuaJiView::GetRewardCell(int index) const {
  // Indexes count from 1; a slot whose placeholder was missing also gives null.
  if (index < 1 || index > kRewardCells) return nullptr;
  return cells_[static_cast<std::size_t>(index - 1)].get();
}

void OfflineGuaJiView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times > 1) return;
  engine::Node* parent = GetNode("layout_lxgj_reward");
  if (!parent) return;
  for (int i = 1; i <= kRewardCells; ++i) {
    const std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_reward_cell_" + std::to_string(i));
    if (!ph) continue;
    engine::RefPtr<BaseCell> cell = engine::MakeRef<BaseCell>();
    cell->SetIndex(i);
    cell->SetAnchorPoint({0.5, 0.5});
    // The anchor is the cell's middle, so it goes to the placeholder's centre: x 100 and width 80
    // give 140.
    cell->SetPosition(ph->x + ph->w / 2, ph->y + ph->h / 2);
    parent->AddChild(cell, kCellZOrder);
    cells_[static_cast<std::size_t>(i - 1)] = cell;
  }
}
