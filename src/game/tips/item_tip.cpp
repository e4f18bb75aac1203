/*
 * Shows an item's tip with its texts and requirements, and either its action buttons or the list
 * of ways to get it. SetData stores the item, its source and the actions that go with them but
 * does not flush, so the caller has to see to that; OnFlush draws from what is stored. The buttons
 * are bound once at load and look into actions_ at the click. OnClickAction passes the chosen
 * action with the item to TipsCtrl.
 */
#include "game/tips/item_tip.h"

#include <algorithm>
#include <string>

#include "audio/audio_manager.h"
#include "game/bag/item_data.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/guild/guild_tip_sources.h"
#include "game/role/role_data.h"
#include "game/tips/item_tip_panel.h"
#include "game/tips/tips_ctrl.h"
#include "game/tips/way_row.h"
#include "runtime/format_text.h"

namespace {

// Button i stands for actions_[i]; an action past the last slot shows only if it has a named
// button.
constexpr const char* kButtons[ItemTip::kMaxButtons] = {"btn_item_action_1", "btn_item_action_2", "btn_item_action_3"};

engine::Color3B C3(COLOR3B c) { return {c.r, c.g, c.b}; }

// The guild storage's two actions have buttons of their own.
struct NamedAction {
  int action;
  const char* button;
};
constexpr NamedAction kNamedActions[] = {{EquipTip::HANDLE_GUILD_IN, "btn_tip_guild_in"},
                                         {EquipTip::HANDLE_GUILD_OUT, "btn_tip_guild_out"}};

bool IsNamedAction(int action) {
  for (const NamedAction& n : kNamedActions)
    if (n.action == action) return true;
  return false;
}

std::string ActionTitle(int action) { return Language::Get("Tip", "ItemTipAction", action).value_or(""); }

}  // namespace

ItemTip::ItemTip() : XuiBaseView(ViewName::ItemTip) {
  is_modal = true;
  is_any_click_close = true;
  zorder = 10;
  config_tab = {XuiConfigEntry{"itemtip_ui_cfg", 1, {0}}};
}

ItemTip::~ItemTip() = default;

void ItemTip::SetData(const ItemDataWrapper& item, int source, nlohmann::json params, bool way) {
  item_ = item;
  // Filled in before GetTipActions is given the item.
  if (!item_.stdItem) item_.stdItem = ItemData::Config(item_.item_id);
  source_ = source;
  params_ = std::move(params);
  way_ = way;
  // In way mode the list of actions is empty, which hides every action button in OnFlush.
  actions_ = way ? std::vector<int>{} : TipsCtrl::GetTipActions(item_, source);
}

void ItemTip::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  engine::Node* panel = GetNode("layout_item_tip");
  if (!panel) return;
  // A layout without this placeholder simply has no cell; OnFlush tests for it, as it does for the
  // way list.
  if (std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_item_cell")) {
    cell_ = engine::MakeRef<BaseCell>();
    cell_->SetAnchorPoint({0.5, 0.5});
    cell_->SetPosition(ph->x + ph->w / 2, ph->y + ph->h / 2);
    panel->AddChild(cell_, 5);
  }
  if (std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_item_way_list")) {
    way_list_ = std::make_unique<ListView>();
    way_list_->Create(panel, ph->x, ph->y, ph->w, ph->h, MakeRenderFactory<ShortageListItem>());
    way_list_->GetView()->SetName("list_item_way");
    way_list_->SetItemsInterval(10);
  }
  for (int i = 0; i < kMaxButtons; ++i) {
    // The listener keeps the slot and not the action, because SetData changes the actions while
    // the binding stays.
    if (engine::Button* b = GetNode<engine::Button>(kButtons[i]))
      XUI::AddClickEventListener(b, [this, i](engine::Node*) { OnClickAction(i); });
  }
  for (const NamedAction& n : kNamedActions) {
    const int action = n.action;
    if (engine::Button* b = GetNode<engine::Button>(n.button))
      XUI::AddClickEventListener(b, [this, action](engine::Node*) {
        // Turns the action back into its slot: as second entry of actions_ it clicks slot 1. An
        // action the current item lacks does nothing.
        auto it = std::find(actions_.begin(), actions_.end(), action);
        if (it != actions_.end()) OnClickAction(static_cast<int>(it - actions_.begin()));
      });
  }
}

void ItemTip::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void ItemTip::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void ItemTip::OnFlush(const nlohmann::json&, int) {
  const ItemConfig* cfg = item_.stdItem.get();
  if (cell_) cell_->SetData(item_);
  ItemData* items = ItemData::Instance;
  // The texts the embedded panel shows too.
  const ItemTipPanel::Texts texts = ItemTipPanel::TextsOf(item_);
  if (engine::Text* name = GetNode<engine::Text>("txt_item_name")) {
    name->SetString(texts.name);
    if (items) name->SetTextColor(C3(items->GetItemColor(item_.item_id)));
  }
  if (engine::Text* type = GetNode<engine::Text>("txt_item_type")) type->SetString(texts.type);
  const auto [need_level, need_circle] = ItemData::GetItemLevel(item_.item_id);
  // Without role data level and circle count as 0, so any requirement above 0 shows red.
  const std::int64_t level = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0;
  const std::int64_t circle = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_CIRCLE) : 0;
  if (engine::Text* t = GetNode<engine::Text>("txt_item_level")) {
    // A requirement of 0 hides the line. With 40 needed, level 38 shows it red and level 40 white.
    t->SetVisible(need_level > 0);
    t->SetString(FormatText(Language::Text("Tip", "ItemTipLevel"), need_level));
    t->SetTextColor(C3(level >= need_level ? COLOR3B::WHITE : COLOR3B::RED));
  }
  if (engine::Text* t = GetNode<engine::Text>("txt_item_circle")) {
    t->SetVisible(need_circle > 0);
    t->SetString(FormatText(Language::Text("Tip", "ItemTipCircle"), need_circle));
    t->SetTextColor(C3(circle >= need_circle ? COLOR3B::WHITE : COLOR3B::RED));
  }
  if (engine::RichText* desc = GetNode<engine::RichText>("rich_item_desc"))
    RichTextUtil::ParseRichText(desc, texts.desc, 20, COLOR3B::OLIVE);
  if (engine::RichText* attrs = GetNode<engine::RichText>("rich_item_attrs")) {
    // Attributes and ways exclude each other: one is hidden whenever the other shows.
    attrs->SetVisible(!way_);
    RichTextUtil::ParseRichText(attrs, cfg ? RoleData::FormatAttrContent(cfg->staitcAttrs) : "", 20);
  }
  if (way_list_) {
    way_list_->GetView()->SetVisible(way_);
    // Outside way mode the list is emptied, so it holds no rows of an earlier item.
    way_list_->SetDataList(way_ ? WayTips::ItemWays(item_.item_id) : std::vector<WayTipRow>{});
    way_list_->JumpToTop();
  }
  for (int i = 0; i < kMaxButtons; ++i) {
    engine::Button* b = GetNode<engine::Button>(kButtons[i]);
    if (!b) continue;
    // A named action leaves its slot hidden and the later ones do not move up: with a guild action
    // second of three, the first and third buttons show.
    const bool shown = i < static_cast<int>(actions_.size()) && !IsNamedAction(actions_[static_cast<std::size_t>(i)]);
    b->SetVisible(shown);
    if (shown) b->SetTitleText(ActionTitle(actions_[static_cast<std::size_t>(i)]));
  }
  for (const NamedAction& n : kNamedActions)
    if (engine::Button* b = GetNode<engine::Button>(n.button))
      b->SetVisible(std::find(actions_.begin(), actions_.end(), n.action) != actions_.end());
}

void ItemTip::OnClickAction(int slot) {
  // A slot past the end of the current actions is ignored.
  if (slot < 0 || slot >= static_cast<int>(actions_.size())) return;
  const int action = actions_[static_cast<std::size_t>(slot)];
  // The item, parameters and source are copied because Close, or a handler that fills this same
  // tip again, may overwrite the members while the call still uses them.
  const ItemDataWrapper item = item_;
  const nlohmann::json params = params_;
  const int source = source_;
  // The way action shows the ways in this same tip; every other one is done with the tip.
  if (action != EquipTip::HANDLE_GETWAY) Close();
  if (TipsCtrl::Instance) TipsCtrl::Instance->ItemHandler(action, item, params, source);
}

// Cell and list are dropped here and built again by the next first load; a flush in between skips
// both.
void ItemTip::ReleaseCallBack() {
  cell_ = nullptr;
  way_list_.reset();
}
