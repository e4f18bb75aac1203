/*
 * Shows one item with its fill as a bar and as text, and offers a button that uses it. The item
 * comes from SetData or, on opening, from the bag bridge, and each flush first swaps it for the
 * bag's record of the same series. The button hands the item to TipsCtrl as a use from the bag.
 */
#include "game/tips/exp_item_tip.h"

#include <string>

#include "audio/audio_manager.h"
#include "game/bag/item_data.h"
#include "game/tips/tips_bag_bridge.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/tips/tips_ctrl.h"

ExpItemTip::ExpItemTip() : XuiBaseView(ViewName::ExpItemTip) {
  is_modal = true;
  is_any_click_close = true;
  zorder = 10;
  config_tab = {XuiConfigEntry{"itemtip_ui_cfg", 2, {0}}};
}

ExpItemTip::~ExpItemTip() = default;

void ExpItemTip::SetData(const ItemDataWrapper& item) {
  item_ = item;
  Flush();
}

void ExpItemTip::LoadCallBack(int, int loaded_times) {
  // The cell and the click listener are made on the first load only, or they would double.
  if (loaded_times > 1) return;
  engine::Node* panel = GetNode("layout_exp_item_tip");
  if (!panel) return;
  if (std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_exp_cell")) {
    cell_ = engine::MakeRef<BaseCell>();
    cell_->SetAnchorPoint({0.5, 0.5});
    cell_->SetPosition(ph->x + ph->w / 2, ph->y + ph->h / 2);
    panel->AddChild(cell_, 5);
  }
  if (engine::Node* use = GetNode("btn_exp_use")) {
    XUI::AddClickEventListener(use, [this](engine::Node*) {
      // Copied before Close, so nothing that closing does to the view can change the item being
      // used.
      const ItemDataWrapper item = item_;
      Close();
      if (TipsCtrl::Instance) TipsCtrl::Instance->ItemHandler(EquipTip::HANDLE_USE, item, {}, EquipTip::FROM_BAG);
    });
  }
}

// A ball from the bridge takes the place of an item set earlier; without one that item stays.
void ExpItemTip::OpenCallBack() {
  // Opened from the HUD's full-ball tip: it shows the ball the tip was raised for.
  if (std::optional<ItemDataWrapper> ball = TipsBagBridge::GetTipExpBall()) {
    item_ = *ball;
    Flush();
  }
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void ExpItemTip::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void ExpItemTip::OnFlush(const nlohmann::json&, int) {
  // The bag holds the newest fill of the item.
  if (item_.series && ItemData::Instance) {
    // An item no longer in the bag keeps its last known record.
    if (ItemPtr now = ItemData::Instance->GetItemInBagBySeries(*item_.series)) item_ = *now;
  }
  // Done after the bag lookup, which replaces the whole record, its configuration included.
  if (!item_.stdItem) item_.stdItem = ItemData::Config(item_.item_id);
  if (cell_) cell_->SetData(item_);
  if (engine::Text* name = GetNode<engine::Text>("txt_exp_name"))
    name->SetString(item_.stdItem ? item_.stdItem->name : "");
  // A fill of 250 out of 1000 gives 25 percent; a maximum of 0 shows an empty bar instead of
  // dividing by it.
  const int max = item_.durability_max;
  if (engine::LoadingBar* bar = GetNode<engine::LoadingBar>("prog_exp"))
    bar->SetPercent(max > 0 ? 100.0 * item_.durability / max : 0);
  if (engine::Text* prog = GetNode<engine::Text>("txt_exp_prog"))
    prog->SetString(std::to_string(item_.durability) + "/" + std::to_string(max));
}

void ExpItemTip::ReleaseCallBack() { cell_ = nullptr; }
