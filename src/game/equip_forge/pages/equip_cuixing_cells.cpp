/*
 * Draws one item cell and one star mark for the star pages, and finds an item's place in a grid
 * list by its series. The item cell makes its children in CreateChild, and OnFlush then fills or
 * empties them from the CuiXingEqEntry it holds. The star mark takes no entry: a caller hands it a
 * state number, which picks the texture.
 */
#include "game/equip_forge/pages/equip_cuixing_cells.h"

#include <string>

#include "engine/log.h"
#include "game/common/res_path.h"

int FindEntryBySeries(const std::vector<std::any>& list, const ItemDataWrapper& item) {
  // Two empty optionals compare equal, so without this check an item lacking a series would match
  // the first entry that lacks one too.
  if (!item.series) return -1;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (const auto* e = std::any_cast<CuiXingEqEntry>(&list[i]); e && e->item && e->item->series == item.series)
      return static_cast<int>(i);
  return -1;
}

void EquipCuiXingEqCell::CreateChild() {
  SetContentSize({kSize, kSize});
  cell_ = engine::MakeRef<BaseCell>();
  cell_->SetIsViewEnabled(false);
  cell_->SetPosition((kSize - BaseCell::kSize) / 2, (kSize - BaseCell::kSize) / 2);
  AddChild(cell_, 1);
  worn_ = engine::ImageView::Create(ResPath::GetEquipForge("cuixing_bg3"));
  worn_->SetName("worn_mark");
  worn_->SetAnchorPoint({0, 1});
  worn_->SetPosition(cell_->GetPosition().x, cell_->GetPosition().y + BaseCell::kSize);
  worn_->SetVisible(false);
  AddChild(worn_, 2);
}

void EquipCuiXingEqCell::OnFlush() {
  const CuiXingEqEntry* e = GetDataAs<CuiXingEqEntry>();
  if (!e || !e->item) {
    cell_->ClearData();
    worn_->SetVisible(false);
    return;
  }
  cell_->SetData(*e->item);
  worn_->SetVisible(!e->bag);
}

void EquipCuiXingEqCell::CreateSelectEffect() {
  const std::string path = ResPath::GetCommon("cell_select_bg_4");
  if (path.empty()) {
    Log("BaseRender:CreateSelectEffect fail");
    return;
  }
  auto frame = engine::ImageView::Create(path);
  frame->SetName("select_effect");
  frame->SetScale9Enabled(true);
  frame->SetCapInsets({47, 54, 29, 10});
  const engine::Size s = GetContentSize();
  frame->SetContentSize({s.width + 20, s.height + 20});
  frame->SetAnchorPoint({0.5, 0.5});
  frame->SetPosition(s.width / 2 - 2, s.height / 2);
  // Under the item: the frame rims the cell and never hides what it holds.
  AddChild(frame, 0);
  select_effect = frame;
}

void EquipCuiXingStarsCell::CreateChild() {
  SetContentSize({kSize, kSize});
  img_ = engine::ImageView::Create();
  img_->SetName("star_img");
  img_->SetAnchorPoint({0.5, 0.5});
  img_->SetPosition(kSize / 2, kSize / 2);
  AddChild(img_, 1);
}

// Build comes first because img_ is created in CreateChild and is dereferenced here; state 2, for
// example, loads cuixing_star_2.
void EquipCuiXingStarsCell::SetState(int state) {
  Build();
  state_ = state;
  img_->LoadTexture(ResPath::GetEquipForge("cuixing_star_" + std::to_string(state)));
}
