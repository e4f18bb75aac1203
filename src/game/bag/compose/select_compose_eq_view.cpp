/*
 * Lets the player pick which worn copy of an item goes into a compose request. OnFlush takes the
 * request and item id from the caller's record, GetShowList collects the matching worn items, and
 * a click marks one of them. Confirming sends the stored request with the chosen copy's series and
 * closes the window.
 */
#include "game/bag/compose/select_compose_eq_view.h"

#include <algorithm>

#include "audio/audio_manager.h"
#include "game/common/language.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/equip/equip_data.h"
#include "game/sysmsg/system_hint.h"

SelectComposeEqView::SelectComposeEqView() : XuiBaseView(ViewName::SelectComposeEqView) {
  is_modal = true;
  is_async_load = false;
  config_tab = {XuiConfigEntry{"bag_ui_cfg", 15, {0}}};
}

void SelectComposeEqView::LoadCallBack(int /*tab*/, int loaded_times) {
  // A repeated load with the grid still there must not build a second grid or bind the buttons
  // again. After ReleaseCallBack the grid is gone, so the next load builds everything anew.
  if (loaded_times > 1 && grid_) return;
  const std::optional<XuiPlaceholder> area = GetPlaceholder("ph_select_compose_eq_grid");
  BaseGrid::Config cfg;
  cfg.col = kCols;
  cfg.w = area ? area->w : kCols * SelectComposeItemCell::kW;
  cfg.h = area ? area->h : 3 * SelectComposeItemCell::kH;
  // At least one row, even when the placeholder is lower than a cell. Without a placeholder the
  // height is three cells, which gives 3 rows.
  cfg.row = std::max(1, static_cast<int>(cfg.h / SelectComposeItemCell::kH));
  cfg.direction = BaseGrid::Direction::Vertical;
  cfg.itemRender = MakeRenderFactory<SelectComposeItemCell>();
  grid_ = std::make_unique<BaseGrid>();
  grid_->CreateCells(cfg);
  grid_->SetGridName("select_compose_eq_grid");
  if (area) grid_->GetView()->SetPosition(area->x, area->y);
  if (engine::Node* root = GetNode("layout_select_compose_eq")) root->AddChild(grid_->GetView(), 5);
  grid_->SetSelectCallBack([this](BaseRender* cell) { SelectItemCallBack(cell); });
  XUI::AddClickEventListener(GetNode("btn_select_compose_eq_ok"), [this](engine::Node*) { OnClickConfirm(); });
  XUI::AddClickEventListener(GetNode("btn_select_compose_eq_cancel"), [this](engine::Node*) { OnClickCancel(); });
}

void SelectComposeEqView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void SelectComposeEqView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void SelectComposeEqView::ShowIndexCallBack(int /*tab*/) { FlushList(); }

void SelectComposeEqView::OnFlush(const nlohmann::json& param_t, int /*tab*/) {
  auto it = param_t.find("item");
  if (it == param_t.end()) return;
  int item_id = 0;
  std::optional<ComposeRequest> req = ComposeRequest::FromPickerRecord(*it, &item_id);
  if (!req) return;
  // A record that does not read leaves the current request untouched. A good one clears the old
  // choice, whose index belonged to the previous list, and must be stored before FlushList, which
  // filters by item_id_.
  request_ = req;
  item_id_ = item_id;
  select_index_ = 0;
  select_series_.reset();
  FlushList();
  if (grid_) grid_->ChangeToPage(1);
}

std::vector<SelectComposeEqEntry> SelectComposeEqView::GetShowList() const {
  std::vector<SelectComposeEqEntry> out;
  if (!EquipData::Instance || item_id_ == 0) return out;
  for (const auto& [slot, item] : EquipData::Instance->GetEquipList()) {
    if (!item || item->item_id != item_id_) continue;
    SelectComposeEqEntry e;
    e.config = *item;
    // The index counts the matches from 1 and is not the equipment slot. With matches in the
    // second and fifth places visited, they get 1 and 2. A select_index_ of 0 therefore marks
    // none.
    e.index = static_cast<int>(out.size()) + 1;
    e.select = e.index == select_index_;
    out.push_back(std::move(e));
  }
  return out;
}

void SelectComposeEqView::FlushList() {
  if (grid_) grid_->SetDataList(GetShowList());
}

void SelectComposeEqView::SelectItemCallBack(BaseRender* cell) {
  const SelectComposeEqEntry* e = cell ? cell->GetDataAs<SelectComposeEqEntry>() : nullptr;
  if (!e) return;
  // Both values are copied before FlushList, because e points into the cell's data and the refresh
  // hands the grid a new list.
  select_index_ = e->index;
  select_series_ = e->config.series;
  FlushList();
}

void SelectComposeEqView::OnClickConfirm() {
  // Without a choice or a request the player gets a hint and the window stays open, so a copy can
  // still be picked.
  if (select_index_ <= 0 || !request_) {
    if (SystemHint::Instance) SystemHint::Instance->FloatingLayoutText(Language::Text("Common", "SelectItemText"));
    return;
  }
  SendBagCompose(*request_, select_series_);
  Close();
}

void SelectComposeEqView::OnClickCancel() { Close(); }

void SelectComposeEqView::ReleaseCallBack() { grid_.reset(); }
