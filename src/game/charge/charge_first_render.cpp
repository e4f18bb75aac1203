/*
 * Draws the two cell kinds of the first-charge windows. A tier button takes its pictures from its
 * index and selection and its greying from ChargeFirstData, while a reward cell shows the
 * ChargeFirstReward it was given. In both, CreateChild makes the nodes that the later refreshes
 * fill.
 */
#include "game/charge/charge_first_render.h"

#include <string>

#include "game/common/res_path.h"

void ChargeFirstRender::CreateChild() {
  SetContentSize({kW, kH});
  tab_bg_ = engine::MakeRef<engine::ImageView>();
  tab_bg_->SetName("tab_bg");
  tab_bg_->SetPosition({kW / 2, kH / 2});
  AddChild(tab_bg_.get(), 1);
  award_bg_ = engine::MakeRef<engine::ImageView>();
  award_bg_->SetName("award_bg");
  award_bg_->SetPosition({kW / 2, kH / 2});
  AddChild(award_bg_.get(), 2);
  SetTouchEnabled(true);
  ShowState();
}

void ChargeFirstRender::ShowState() {
  // A selection change can ask for the pictures before CreateChild has made them. A selected
  // button of index 2 loads "tab_select" and "tab_select_2".
  if (!tab_bg_ || !award_bg_) return;
  const std::string n = std::to_string(GetIndex());
  tab_bg_->LoadTexture(ResPath::GetCharge(IsSelect() ? "tab_select" : "tab_normal"));
  award_bg_->LoadTexture(ResPath::GetCharge((IsSelect() ? "tab_select_" : "tab_normal_") + n));
}

void ChargeFirstRender::OnSelectChange(bool /*selected*/) { ShowState(); }

void ChargeFirstRender::OnFlush() {
  ShowState();
  const ChargeFirstData* data = ChargeFirstData::Instance;
  // Set on each flush with the current answer, so the grey also goes away if the tier is no longer
  // fully taken.
  if (award_bg_) award_bg_->SetGrey(data && data->GetChangeData(GetIndex()) == ChargeFirstData::kTaken);
}

void ChargeFirstCell::CreateChild() {
  SetContentSize({kSize, kSize});
  cell_ = engine::MakeRef<BaseCell>();
  cell_->Build();
  cell_->SetName("item_cell");
  AddChild(cell_.get(), 1);
  label_ = engine::MakeRef<engine::ImageView>();
  label_->SetName("img_label");
  label_->SetAnchorPoint({0, 1});
  label_->SetPosition({0, kSize});
  label_->SetVisible(false);
  AddChild(label_.get(), 5);
}

void ChargeFirstCell::OnFlush() {
  const ChargeFirstReward* r = GetDataAs<ChargeFirstReward>();
  // Empty data changes nothing and leaves the last item on show, so whoever empties a cell must
  // clear the item cell itself.
  if (!r) return;
  if (label_) {
    label_->SetVisible(r->label > 0);
    if (r->label > 0) label_->LoadTexture(ResPath::GetCommon("pic_" + std::to_string(r->label)));
  }
  if (cell_) cell_->SetData(r->item);
}
