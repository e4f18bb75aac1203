/*
 * Shows a wing piece's step as a text label.
 */
#include "game/wing/wing_equip_cell.h"

#include <string>

void WingEquipCell::CreateChild() {
  SetContentSize({kSize, kSize});
  step_ = engine::Text::Create("", 20);
  step_->SetPosition(kSize / 2, kSize / 2);
  AddChild(step_, 2);
}

void WingEquipCell::OnFlush() {
  const auto* d = GetDataAs<WingEquipCellData>();
  if (!step_) return;
  // Step 3 shows "+3"; step 0 or missing data clears the label.
  step_->SetString(d && d->step_index > 0 ? "+" + std::to_string(d->step_index) : "");
}
