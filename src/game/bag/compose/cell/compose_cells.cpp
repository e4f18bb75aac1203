/*
 * Draws two list cells: a recipe group with its red dot, and a worn copy with its tick.
 * CreateChild builds the widgets once, and OnFlush refills them from the entry the cell was given.
 * Selection changes only the look of the recipe group cell; the tick of a worn copy comes from its
 * entry.
 */
#include "game/bag/compose/cell/compose_cells.h"

#include <cstdio>
#include <string>

#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/res_path.h"

namespace {

engine::Color3B C(const COLOR3B& c) { return {c.r, c.g, c.b}; }

engine::RefPtr<engine::ImageView> AddImage(engine::Node* parent, const std::string& path, const char* name, double x,
                                           double y, double w, double h, int z) {
  auto img = engine::ImageView::Create(path);
  img->SetName(name);
  img->SetScale9Enabled(true);
  img->SetContentSize({w, h});
  img->SetPosition(x, y);
  parent->AddChild(img, z);
  return img;
}

// The config colour as written (six hex digits, the first six of eight).
engine::Color3B QualityColour(const ItemConfigPtr& cfg) {
  char hex[16];
  // Padding keeps small values at six digits, so 0x00ff00 reads "00ff00". Without a config the
  // colour is black.
  std::snprintf(hex, sizeof hex, "%06x", cfg ? cfg->color : 0u);
  return C(Str2C3b(std::string_view(hex, 6)));
}

}  // namespace

void ComposeBtnCell::CreateChild() {
  SetContentSize({kW, kH});
  bg_ = AddImage(this, ResPath::GetCommon("btn_tab_1"), "img_compose_btn_bg", 0, 0, kW, kH - 4, 0);
  select_bg_ = AddImage(this, ResPath::GetCommon("btn_tab_select"), "img_compose_btn_select", 0, 0, kW, kH - 4, 1);
  select_bg_->SetVisible(false);
  name_ = engine::Text::Create("", 20);
  name_->SetName("txt_compose_btn_name");
  name_->SetPosition(kW / 2, (kH - 4) / 2);
  AddChild(name_, 2);
  remind_ = AddImage(this, ResPath::GetCommon("remind_flag"), "img_compose_btn_remind", kW - 24, kH - 26, 20, 20, 3);
  remind_->SetVisible(false);
}

void ComposeBtnCell::OnFlush() {
  const ComposeBtnEntry* e = GetDataAs<ComposeBtnEntry>();
  // Without an entry or its group the cell keeps what it showed before.
  if (!e || !e->config) return;
  name_->SetString(e->config->name);
  // Applies the selected or plain look again, so the colour and background match the cell's state
  // after new data.
  OnSelectChange(IsSelect());
  const ComposeItemCtrl* ctrl = ComposeItemCtrl::Instance;
  // The dot shows when the controller counts more than 0 for this group's type and index, and
  // stays off while there is no controller.
  remind_->SetVisible(ctrl &&
                      ctrl->GetComposeItemTypeTips2(e->config->cond.compose_type, e->config->cond.compose_index) > 0);
}

void ComposeBtnCell::OnSelectChange(bool selected) {
  // The widgets are null until CreateChild has run, so a selection that comes earlier is skipped
  // here and applied by the next OnFlush.
  if (select_bg_) select_bg_->SetVisible(selected);
  if (name_) name_->SetTextColor(C(selected ? COLOR3B::YELLOW : COLOR3B::OLIVE));
}

void SelectComposeItemCell::CreateChild() {
  SetContentSize({kW, kH});
  bg_ = AddImage(this, ResPath::GetCommon("bg_list_item"), "img_select_eq_bg", 2, 2, kW - 4, kH - 4, 0);
  cell_ = engine::MakeRef<BaseCell>();
  cell_->SetName("select_eq_item");
  cell_->SetIsViewEnabled(false);
  cell_->SetPosition(10, (kH - BaseCell::kSize) / 2);
  AddChild(cell_, 1);
  name_ = engine::Text::Create("", 20);
  name_->SetName("txt_select_eq_name");
  name_->SetAnchorPoint({0, 0.5});
  name_->SetPosition(100, kH / 2);
  AddChild(name_, 2);
  mark_ = AddImage(this, ResPath::GetCommon("check_box_tick"), "img_select_eq_mark", kW - 40, kH - 40, 30, 30, 3);
  OnFlush();  // a cell without a worn copy draws nothing
}

void SelectComposeItemCell::OnFlush() {
  const SelectComposeEqEntry* e = GetDataAs<SelectComposeEqEntry>();
  // The three pointers have different types, so each is cast to Node to fit one list.
  for (engine::Node* n : {static_cast<engine::Node*>(bg_.get()), static_cast<engine::Node*>(cell_.get()),
                          static_cast<engine::Node*>(name_.get())})
    n->SetVisible(e != nullptr);
  mark_->SetVisible(e && e->select);
  if (!e) return;
  cell_->SetData(e->config);
  // The config carried by the item comes first, then a lookup by id. If both fail, the id itself
  // is shown as the name.
  ItemConfigPtr cfg = e->config.stdItem ? e->config.stdItem : ItemData::Config(e->config.item_id);
  name_->SetString(cfg ? cfg->name : std::to_string(e->config.item_id));
  name_->SetTextColor(QualityColour(cfg));
  mark_->SetVisible(e->select);
}
