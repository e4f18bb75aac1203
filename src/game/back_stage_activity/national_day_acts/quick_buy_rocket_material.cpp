/*
 * Turns an exchange row of the rocket build into the item that row costs and shows its cell, name
 * and bag count. SetItemId resolves the item from the act's configuration and Apply paints
 * whatever item_id_ holds. SetItemId and the load and open callbacks all end in Apply, so the row
 * may be set before or after the nodes exist.
 */
#include "game/back_stage_activity/national_day_acts/quick_buy_rocket_material.h"

#include <string>

#include "engine/text.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/kinds/build_rocket_kind.h"
#include "game/bag/item_data.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "runtime/format_text.h"

QuickBuyRocketMaterial::QuickBuyRocketMaterial() : XuiBaseView(ViewName::QuickBuyRocketMaterial) {
  is_async_load = false;
  is_modal = true;
  is_any_click_close = true;
  config_tab = {XuiConfigEntry{"quick_buy_rocket_material_ui_cfg", 1, {0}}};
}

void QuickBuyRocketMaterial::SetItemId(int row) {
  row_ = row;
  // Cleared first, so a missing configuration, a row below 1 or an empty cost list leaves 0 and
  // not the item of the row set before.
  item_id_ = 0;
  const BackStageActivityData* d = bs_row::Data();
  const nlohmann::json* cfg = d ? d->Kind<BsBuildRocketKind>().GetBuildRocketCfg() : nullptr;
  const std::optional<nlohmann::json> list = bs_cfg::List(cfg, "exchangeCfg");
  const nlohmann::json* entry = list && row >= 1 ? bs_cfg::At(*list, static_cast<std::size_t>(row)) : nullptr;
  if (const std::optional<nlohmann::json> consume = bs_cfg::List(entry, "consume"); consume && !consume->empty())
    item_id_ = static_cast<int>(bs_cfg::Int(bs_cfg::At(*consume, 1), "id"));
  Apply();
}

void QuickBuyRocketMaterial::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times <= 1) {
    if (engine::Node* ph = GetNode("ph_quick_rocket_cell"); ph && ph->GetParent()) {
      cell_ = engine::MakeRef<BaseCell>();
      cell_->SetName("quick_rocket_cell");
      cell_->SetPosition(ph->GetPosition());
      ph->GetParent()->AddChild(cell_.get(), 10);
    }
    XUI::AddClickEventListener(GetNode("btn_quick_rocket_close"), [this](engine::Node*) { Close(); });
  }
  Apply();
}

void QuickBuyRocketMaterial::Apply() {
  // SetItemId can run before the window is loaded; the item then waits in item_id_ until
  // LoadCallBack calls Apply again.
  if (!GetRootNode()) return;
  const ItemConfigPtr item = item_id_ > 0 ? ItemData::Config(item_id_) : nullptr;
  if (cell_) {
    if (item) {
      ItemDataWrapper w;
      w.item_id = item_id_;
      w.num = 1;
      cell_->SetData(w);
    } else {
      // A window reused for a row without a known item has to drop the cell's earlier contents.
      cell_->ClearData();
    }
  }
  if (auto* t = GetNode<engine::Text>("txt_quick_rocket_name")) t->SetString(item ? item->name : std::string());
  if (auto* t = GetNode<engine::Text>("txt_quick_rocket_have")) {
    const std::int64_t have = item && ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(item_id_) : 0;
    t->SetString(FormatText(bs_row::Lang("QuickRocketHave"), have));
  }
}
