/*
 * Lists recipes as grid items and shows the chosen one in a larger detail part. Each item reads
 * its recipe from its cell data and either offers an exchange with its cost or, when the recipe
 * has a wndId, a link to another place. UpdateData fills the grid and picks the first cell;
 * SelectCell remembers the render, and FlushDetail reads the recipe back through it. Bag changes
 * redraw items and detail, since both show held amounts.
 */
#include "game/equip_god/equip_god_exchange_page.h"

#include <any>
#include <string>

#include "game/bag/decompose/decompose_item_cell.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/equip_forge/gem_ui_helpers.h"
#include "game/role/role_ctrl.h"

namespace {

constexpr engine::Color3B kGreen{1, 226, 6};
constexpr engine::Color3B kRed{243, 0, 0};
constexpr engine::Color3B kPlain{254, 255, 230};

std::int64_t Held(int item_id) { return ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(item_id) : 0; }

engine::Color3B NameColour(int item_id) {
  ItemConfigPtr cfg = ItemData::Config(item_id);
  // An id without a config gets the plain colour, matching the fallback name of EquipGodItemName.
  return cfg ? ItemQualityColour(cfg) : kPlain;
}

}  // namespace

std::string EquipGodItemName(int item_id) {
  ItemConfigPtr cfg = ItemData::Config(item_id);
  return cfg ? cfg->name : "没有这个道具id=" + std::to_string(item_id);
}

// Null both for a cell without data and for data holding a null recipe, so callers need one check
// only.
ComposeRecipePtr EquipGodExchangeItem::Recipe() const {
  const auto* p = GetDataAs<ComposeRecipePtr>();
  return p ? *p : nullptr;
}

void EquipGodExchangeItem::CreateChild() {
  cell_ = DecomposeItemCell::CreateFrame(*this, {kWidth, kHeight}, {12, 20});
  name_ = DecomposeItemCell::CreateLabel(*this, "txt_name", 104, 92);
  cost_icon_ = engine::ImageView::Create();
  cost_icon_->SetName("img_cost");
  cost_icon_->SetContentSize({26, 26});
  cost_icon_->SetAnchorPoint({0, 0.5});
  cost_icon_->SetPosition(104, 56);
  AddChild(cost_icon_, 2);
  cost_ = DecomposeItemCell::CreateLabel(*this, "txt_cost", 134, 56);
  // Shares its place with the cost icon; OnFlush shows either the hint or the cost, never both.
  hint_ = DecomposeItemCell::CreateLabel(*this, "txt_hint", 104, 56);
  hint_->SetString(Language::Text("EquipGod", "WayHint"));
  btn_ = engine::Button::Create(ResPath::GetCommon("btn_1"));
  btn_->SetName("btn_exchange");
  btn_->SetScale9Enabled(true);
  btn_->SetContentSize({110, 40});
  btn_->SetAnchorPoint({0.5, 0.5});
  btn_->SetPosition(230, 26);
  AddChild(btn_, 3);
  XUI::AddClickEventListener(btn_.get(), [this](engine::Node*) { OnClickBtn(); });
  // Hidden until the first flush brings a recipe.
  ShowRecipe(false);
}

// A place of the page without a recipe shows nothing, not a button that does nothing.
void EquipGodExchangeItem::ShowRecipe(bool shown) {
  // The casts give the braced list a single element type, which the loop needs to deduce it.
  for (engine::Node* n : {static_cast<engine::Node*>(btn_.get()), static_cast<engine::Node*>(hint_.get()),
                          static_cast<engine::Node*>(name_.get()), static_cast<engine::Node*>(cost_.get()),
                          static_cast<engine::Node*>(cost_icon_.get())})
    if (n) n->SetVisible(shown);
}

void EquipGodExchangeItem::OnFlush() {
  ComposeRecipePtr r = Recipe();
  // Must come before the link test: it shows every widget, and the lines below then hide the side
  // that does not apply.
  ShowRecipe(r != nullptr);
  if (!r) return;
  AwardRecord award;
  award.type = r->award_type;
  award.id = r->award_id;
  award.count = r->award_count;
  award.bind = r->award_bind;
  cell_->SetData(ItemData::AwardToItem(award));
  name_->SetString(EquipGodItemName(r->award_id));
  name_->SetTextColor(NameColour(r->award_id));
  const bool link = r->wndId.has_value();
  // Text 2 is for a link, text 1 for an exchange.
  btn_->SetTitleText(Language::Get("EquipGod", "BtnTxts", link ? 2 : 1).value_or(""));
  hint_->SetVisible(link);
  cost_->SetVisible(!link);
  cost_icon_->SetVisible(!link);
  // Clears the text a reused cell may still carry from its former recipe.
  if (link || r->consume.empty()) {
    cost_->SetString("");
    return;
  }
  // Only the first input is shown. A cost of 5 is green with 5 or more held and red with 4.
  const ComposeInput& first = r->consume.front();
  cost_->SetString(std::to_string(first.count));
  cost_->SetTextColor(first.count <= Held(first.id) ? kGreen : kRed);
  XUI::LoadIcon(cost_icon_.get(), ItemIconPath(first.id), 26);
}

void EquipGodExchangeItem::OnClickBtn() {
  ComposeRecipePtr r = Recipe();
  if (!r) return;
  // A recipe with a wndId never sends a request: it follows the link and closes the god equipment
  // window.
  if (r->wndId) {
    RichTextUtil::DoByLinkType(*r->wndId, {}, 0, {});
    if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::EquipGodView);
    return;
  }
  if (RoleCtrl::Instance)
    RoleCtrl::Instance->SendComposeEquipGem(r->compose_type, r->compose_index, r->item_index, r->award_id, 0, 0);
}

void EquipGodExchangePage::InitPage(XuiBaseView* view) {
  if (view_) DeleteMe();
  view_ = view;
  if (!view_) return;
  grid_ = MakePlaceholderGrid(*view_, "ph_god_exchange_grid", "layout_god_exchange", "god_exchange_grid", 2,
                              EquipGodExchangeItem::kHeight + 5, MakeRenderFactory<EquipGodExchangeItem>());
  if (grid_) grid_->SetSelectCallBack([this](BaseRender* cell) { SelectCell(cell); });
  if (ItemData::Instance)
    bag_token_ = ItemData::Instance->NotifyDataChangeCallBack([this](const BagItemChange&) { OnBagChange(); });
}

void EquipGodExchangePage::UpdateData(const nlohmann::json&) {
  if (!view_ || !grid_) return;
  list_ = ComposeItemCtrl::Instance ? ComposeItemCtrl::Instance->GetOneTypeShowData(kComposeType, kComposeIndex)
                                    : std::vector<ComposeRecipePtr>{};
  grid_->SetDataList(list_);
  grid_->ChangeToPage(1);
  // Cleared after the new data is set and before a cell is selected, so the pointer SelectCell
  // stores is not wiped again.
  selected_ = nullptr;
  if (!list_.empty()) grid_->SelectCellByIndex(0);
  else FlushDetail();
}

void EquipGodExchangePage::DeleteMe() {
  // Dropped before the grid, because the callback walks the grid's cells.
  bag_token_.Reset();
  grid_.reset();
  // Points at a render of the grid just destroyed, so it must not outlive it.
  selected_ = nullptr;
  view_ = nullptr;
}

void EquipGodExchangePage::SelectCell(BaseRender* cell) {
  // A cell without recipe data clears the selection, but the detail part keeps its last content.
  selected_ = cell && cell->GetDataAs<ComposeRecipePtr>() ? cell : nullptr;
  if (selected_) FlushDetail();
}

void EquipGodExchangePage::FlushDetail() {
  if (!view_) return;
  // The recipe is read from the render on each call, not stored, so the detail follows whatever
  // data the cell holds now.
  const auto* rp = selected_ ? selected_->GetDataAs<ComposeRecipePtr>() : nullptr;
  ComposeRecipePtr r = rp ? *rp : nullptr;
  if (!r) return;
  if (auto* name = view_->GetNode<engine::Text>("txt_god_exchange_name")) {
    name->SetString(EquipGodItemName(r->award_id));
    name->SetTextColor(NameColour(r->award_id));
  }
  if (auto* big = view_->GetNode<engine::ImageView>("img_god_exchange_big"))
    big->LoadTexture(ResPath::GetEquipGodBigIcon(r->award_id));
  // The amount held of the first input, not of the awarded piece; 0 when the recipe consumes
  // nothing.
  const std::int64_t held = r->consume.empty() ? 0 : Held(r->consume.front().id);
  if (auto* t = view_->GetNode<engine::Text>("txt_god_exchange_have")) t->SetString(std::to_string(held));
}

void EquipGodExchangePage::OnBagChange() {
  if (!grid_) return;
  // Flushing recolours the costs without resetting the list, so the page and the selection stay.
  for (int i = 0; i < grid_->GetCellCount(); ++i)
    if (BaseRender* cell = grid_->GetCell(i)) cell->Flush();
  FlushDetail();
}
