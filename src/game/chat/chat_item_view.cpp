/*
 * Fills a paged grid with copies of bag items or worn equipment and hands a picked cell's item to
 * the tips controller. LoadCallBack builds the grid, its page marks, the bag listener and the tab
 * bar behind guards, so a repeated load makes no second set. Choosing a tab, showing the view and
 * a bag change all end in SelectTabCallback, which rebuilds the whole list. The chosen tab stays
 * in selcetec_index, so a refill can repeat it without being told which.
 */
#include "game/chat/chat_item_view.h"

#include <any>

#include "audio/audio_manager.h"
#include "game/bag/bag_tip_calls.h"
#include "game/bag/item_data.h"
#include "game/chat/chat_face_view.h"
#include "game/common/base_cell.h"
#include "game/common/language.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/equip/equip_data.h"
#include "game/tips/tips_ctrl.h"

ChatItemView::ChatItemView() : XuiBaseView(ViewName::ChatItem) {
  texture_path_list = {"res/xui/chat.png"};
  config_tab = {XuiConfigEntry{"chat_ui_cfg", 3, {0}}};
  can_penetrate = true;
}

ChatItemView::~ChatItemView() = default;

void ChatItemView::SetPosition(double x, double y) {
  if (engine::Node* root = GetRootNode()) root->SetPosition(x, y);
}

void ChatItemView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times == 1) XUI::AddClickEventListener(GetNode("btn_close_item"), [this](engine::Node*) { Close(); });
  engine::Node* parent = GetNode("layout_item");
  const std::optional<XuiPlaceholder> area = GetPlaceholder("ph_item_grid");
  // The grid needs both its parent node and its placeholder; if either is absent it stays null,
  // and SelectTabCallback then just remembers the tab.
  if (parent && area && !grid_) {
    BaseGrid::Config cfg;
    cfg.col = kCols;
    cfg.row = kRows;
    cfg.w = area->w;
    cfg.h = area->h;
    cfg.cell_count = kCellCount;
    // The tighter side of a slot decides the scale, and cells are never enlarged past 1. An area
    // of 700 by 320 gives slots of 100 by 80, so the scale is 80 / kSize.
    cfg.itemRender = [scale = std::min(area->w / kCols, area->h / kRows) / BaseCell::kSize] {
      auto cell = engine::MakeRef<BaseCell>();
      cell->SetScale(std::min(scale, 1.0));
      return engine::RefPtr<BaseRender>(cell);
    };
    grid_ = std::make_unique<BaseGrid>();
    grid_->CreateCells(cfg);
    grid_->SetGridName("chat_item_grid");
    grid_->GetView()->SetPosition(area->x, area->y);
    parent->AddChild(grid_->GetView(), 5);
    grid_->SetSelectCallBack([this](BaseRender* cell) { SelectCellCallBack(cell); });
    if (engine::Node* holder = GetNode("layout_item_page")) {
      page_radio_ = std::make_unique<GridPageRadio>();
      page_radio_->Create(holder, grid_.get());
    }
  }
  if (ItemData::Instance && !bag_change_.IsActive()) {
    // The bag change goes through Flush under a key that OnFlush looks for, instead of refilling
    // the grid right here.
    bag_change_ = ItemData::Instance->NotifyDataChangeCallBack(
        [this](const BagItemChange&) { Flush(0, "item_datalist_change"); });
  }
  if (!tabbar_) {
    tabbar_ = MakeChatPickerTabbar(*this, "layout_item", "ph_item_tabbar", "Name_list",
                                   [this](int i) { SelectTabCallback(i); });
    if (tabbar_) tabbar_->SelectIndex(1);
  }
}

void ChatItemView::SelectTabCallback(int tab) {
  selcetec_index = tab;
  if (!grid_) return;
  std::vector<std::any> rows;
  auto add = [&rows](const ItemPtr& item) {
    // Items past the 7 * 4 * 3 = 84 cells are dropped. Each row is a copy, so a later change to
    // the item shows only after the next refill.
    if (item && static_cast<int>(rows.size()) < kCellCount) rows.emplace_back(*item);
  };
  if (tab == 1) {
    if (ItemData::Instance)
      for (const auto& [index, item] : ItemData::Instance->GetBagItemDataList()) add(item);
  } else if (EquipData::Instance) {
    for (const auto& [slot, item] : EquipData::Instance->GetEquipList()) add(item);
  }
  grid_->SetDataList(std::move(rows));
}

void ChatItemView::ShowIndexCallBack(int /*tab*/) { SelectTabCallback(selcetec_index); }

void ChatItemView::OnFlush(const nlohmann::json& params, int /*tab*/) {
  if (params.is_object() && params.contains("item_datalist_change")) SelectTabCallback(selcetec_index);
}

void ChatItemView::SelectCellCallBack(BaseRender* cell) {
  auto* item_cell = dynamic_cast<BaseCell*>(cell);
  const ItemDataWrapper* item = item_cell ? item_cell->GetItem() : nullptr;
  // An empty cell, or an item without a config entry, opens no tip.
  if (!item || !ItemData::Config(item->item_id) || !TipsCtrl::Instance) return;
  TipsCtrl::Instance->OpenItem(*item, EquipTip::FROM_CHAT_BAG, nlohmann::json{{"selcetec_index", selcetec_index}},
                               false);
}

void ChatItemView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void ChatItemView::CloseCallBack() {
  if (tabbar_) tabbar_->ChangeToIndex(1);
  selcetec_index = 1;
}

void ChatItemView::ReleaseCallBack() {
  // The tab bar, the page marks and the grid go in this order because page_radio_ was created with
  // a raw pointer to the grid.
  if (tabbar_) tabbar_->DeleteMe();
  tabbar_.reset();
  page_radio_.reset();
  grid_.reset();
  bag_change_.Reset();
}
