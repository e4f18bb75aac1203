/*
 * Draws one row of a decompose list from a RecycleEntry pointer. CreateChild builds the widgets
 * once, with three fixed output slots, and OnFlush fills them, hiding the slots the entry does not
 * use. OnFlush first compares a snapshot of all it depends on with the last one drawn and returns
 * early when they match, so any new input to the drawing must also join Shown. The static frame
 * and label helpers do not touch the instance, so other rows can use them.
 */
#include "game/bag/decompose/decompose_item_cell.h"

#include <algorithm>
#include <string>

#include "game/bag/decompose/decompose_ctrl.h"
#include "game/bag/item_data.h"
#include "game/common/res_path.h"
#include "game/common/xui.h"
#include "game/role/role_data.h"

namespace {

constexpr engine::Color3B kHeld{210, 190, 85};
constexpr engine::Color3B kNotHeld{165, 165, 165};

}  // namespace

// A positive award type means money; otherwise the id is looked up as an item. An item without a
// config gives an empty path.
std::string DecomposeOutputIcon(const AwardRecord& award) {
  if (award.type > 0) return RoleData::GetMoneyTypeIconByAwarType(award.type);
  ItemConfigPtr cfg = ItemData::Config(award.id.value_or(0));
  return cfg ? ResPath::GetItem(cfg->icon) : std::string();
}

const RecycleEntry* DecomposeItemCell::Entry() const {
  // The row's data is itself a pointer, so GetDataAs gives a pointer to it; no data and a stored
  // null both come out as null.
  const auto* p = GetDataAs<const RecycleEntry*>();
  return p ? *p : nullptr;
}

engine::Text* DecomposeItemCell::GetOutputText(int k) const {
  return k >= 1 && k <= 3 ? outputs_[static_cast<std::size_t>(k - 1)].get() : nullptr;
}

engine::ImageView* DecomposeItemCell::GetOutputIcon(int k) const {
  return k >= 1 && k <= 3 ? icons_[static_cast<std::size_t>(k - 1)].get() : nullptr;
}

// Layers are background 0, item cell 1, and labels 2 from CreateLabel. The row keeps the cell as a
// child while the caller keeps the returned reference for later updates.
engine::RefPtr<BaseCell> DecomposeItemCell::CreateFrame(BaseRender& row, engine::Size size, engine::Vec2 cell_at) {
  row.SetContentSize(size);
  auto bg = engine::ImageView::Create("res/xui/common/bg_list_row.png");
  bg->SetName("img_row_bg");
  bg->SetScale9Enabled(true);
  bg->SetAnchorPoint({0, 0});
  bg->SetContentSize({size.width - 6, size.height - 6});
  bg->SetPosition(3, 3);
  row.AddChild(bg, 0);
  auto cell = engine::MakeRef<BaseCell>();
  cell->SetName("item_cell");
  cell->SetIsViewEnabled(false);
  cell->SetPosition(cell_at.x, cell_at.y);
  row.AddChild(cell, 1);
  return cell;
}

engine::RefPtr<engine::Text> DecomposeItemCell::CreateLabel(engine::Node& row, const std::string& name, double x,
                                                            double y) {
  auto t = engine::Text::Create();
  t->SetName(name);
  t->SetAnchorPoint({0, 0.5});
  t->SetPosition(x, y);
  t->SetFontSize(18);
  row.AddChild(t, 2);
  return t;
}

void DecomposeItemCell::CreateChild() {
  cell_ = CreateFrame(*this, {kWidth, kHeight}, {10, 10});
  name_ = CreateLabel(*this, "txt_name", 96, 76);
  for (std::size_t k = 0; k < 3; ++k) {
    // Slots are 58 points apart: icons at 96, 154 and 212, each with its text 26 points further
    // right, so the last text starts at 238 of the row's 270.
    const double x = 96 + static_cast<double>(k) * 58;
    auto icon = engine::ImageView::Create();
    icon->SetName("img_output_" + std::to_string(k + 1));
    icon->SetContentSize({24, 24});
    icon->SetAnchorPoint({0, 0.5});
    icon->SetPosition(x, 32);
    AddChild(icon, 2);
    icons_[k] = icon;
    outputs_[k] = CreateLabel(*this, "txt_output_" + std::to_string(k + 1), x + 26, 32);
    outputs_[k]->SetFontSize(16);
  }
}

void DecomposeItemCell::CreateSelectEffect() {
  auto lit = engine::ImageView::Create("res/xui/rankinglist/row_bg_select.png");
  lit->SetName("img_select");
  lit->SetScale9Enabled(true);
  lit->SetAnchorPoint({0, 0});
  lit->SetContentSize({kWidth - 6, kHeight - 6});
  lit->SetPosition(3, 3);
  // Shares layer 0 with the background, which keeps it under the item and the labels.
  AddChild(lit, 0);
  select_effect = lit;
}

void DecomposeItemCell::OnFlush() {
  const RecycleEntry* e = Entry();
  if (!e) {
    // Forgetting the snapshot makes the next entry differ from it, so even the same entry is drawn
    // again.
    shown_ = {};
    return;
  }
  ItemConfigPtr cfg = ItemData::Config(e->item_id);
  const std::int64_t held = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(e->item_id) : 0;
  // The held count is part of the snapshot because it drives both the number on the item and the
  // grey state; a bag change that leaves it alone redraws nothing.
  Shown now{e, DecomposeCtrl::Instance ? DecomposeCtrl::Instance->Generation() : 0, std::move(cfg), held};
  if (now == shown_) return;
  shown_ = std::move(now);
  // The config was moved into the snapshot above, which left this local empty, so it is taken back
  // from there.
  cfg = shown_.cfg;
  name_->SetString(cfg ? cfg->name : std::string());
  AwardRecord self;
  self.id = e->item_id;
  // The bag count is 64-bit but an award's count is an int, so larger values are capped at
  // 2147483647 instead of wrapping.
  self.count = static_cast<int>(std::min<std::int64_t>(held, 0x7fffffff));
  cell_->SetData(ItemData::AwardToItem(self));
  for (std::size_t k = 0; k < 3; ++k) {
    const bool shown = k < e->addItems.size();
    icons_[k]->SetVisible(shown);
    outputs_[k]->SetVisible(shown);
    if (!shown) continue;
    const AwardRecord& out = e->addItems[k];
    XUI::LoadIcon(icons_[k].get(), DecomposeOutputIcon(out), 24);
    outputs_[k]->SetString("x" + std::to_string(out.count.value_or(0)));
  }
  greyed_ = held <= 0;
  const engine::Color3B colour = greyed_ ? kNotHeld : kHeld;
  name_->SetTextColor(colour);
  for (auto& t : outputs_) t->SetTextColor(colour);
  XUI::SetLayoutImgsGrey(GetChildByName("img_row_bg"), greyed_);
  XUI::SetLayoutImgsGrey(cell_.get(), greyed_);
  for (auto& i : icons_) i->SetGrey(greyed_);
}
