/*
 * Shows a rules text and a row or grid of rewards, with the text key, table and cells per row
 * given by the constructor. The first load sets the text and creates hidden cells; showing the
 * window requests a flush, which reads the table and fills them. The two concrete windows differ
 * only in the arguments they pass.
 */
#include "game/cross_service_activity/cross_activity/cross_info_views.h"

#include "audio/audio_manager.h"
#include "config/named_tables.h"
#include "config/table.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/common/award_rows.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"

// per_row is used as a divisor when the cells are placed, so it must not be zero.
CrossInfoView::CrossInfoView(std::string_view name, std::string title, std::string layout, std::string text_key,
                             std::string table, int per_row)
    : XuiBaseView(name), text_key_(std::move(text_key)), table_(std::move(table)), per_row_(per_row) {
  is_modal = true;
  is_async_load = false;
  title_path = ResPath::GetCrossActivityPath(title);
  texture_path_list = {"res/xui/cross_activity.png"};
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 5, {0}}, E{std::move(layout), 1, {0}}, E{"common_ui_cfg", 3, {0}}};
}

CrossInfoView::~CrossInfoView() = default;

void CrossInfoView::LoadCallBack(int /*tab*/, int loaded_times) {
  // Text and cells are made on the first load only; another run would add a second set of cells to
  // the pane.
  if (loaded_times != 1) return;
  if (auto* t = GetNode<engine::Text>("messageText")) t->SetString(Language::Text("CrossActivity", text_key_));
  if (engine::Node* pane = GetNode("itemPane")) {
    for (std::size_t k = 0; k < cells_.size(); ++k) {
      auto cell = engine::MakeRef<BaseCell>();
      cell->Build();
      cell->SetAnchorPoint({0, 0});
      const int col = static_cast<int>(k) % per_row_;
      const int row = static_cast<int>(k) / per_row_;
      // Cells are anchored at their bottom left, so the first row starts one cell height below the
      // top. With 3 per row, index 4 is column 1 of row 1: x is 90 and y is height - 180.
      cell->SetPosition(col * 90.0, pane->GetContentSize().height - (row + 1) * 90.0);
      cell->SetVisible(false);
      pane->AddChild(cell, 1);
      cells_[k] = std::move(cell);
    }
  }
  // The way there comes with the activity itself.
  XUI::AddClickEventListener(GetNode("goBtn"), [](engine::Node*) {});
}

void CrossInfoView::ShowIndexCallBack(int tab) { Flush(tab); }

void CrossInfoView::OnFlush(const nlohmann::json& /*params*/, int /*tab*/) {
  // Stays empty when the table or its showAwards is missing, and then every cell is hidden.
  std::vector<AwardRecord> awards;
  if (const TablePtr cfg = NamedTables::Get(table_))
    if (const nlohmann::json* list = FindMember(*cfg, "showAwards")) awards = ReadAwardRecords(*list, table_);
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(awards);
  for (std::size_t k = 0; k < cells_.size(); ++k) {
    if (!cells_[k]) continue;
    // Six cells is the limit; further awards are not shown.
    cells_[k]->SetVisible(k < items.size());
    if (k < items.size()) cells_[k]->SetData(items[k]);
  }
}

void CrossInfoView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}
void CrossInfoView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}
void CrossInfoView::ReleaseCallBack() {
  // Only these references are dropped; the cells are not detached from the pane here.
  for (auto& c : cells_) c = nullptr;
}

// Six per row puts the six cells in a single line.
CrossChanJinGeView::CrossChanJinGeView()
    : CrossInfoView(ViewName::CrossChanJinGeView, "title1", "cross_cjg_ui_cfg", "CJGMessageText", "CrossPataConfig",
                    6) {}

// Three per row gives two lines of three.
CrossPatrolBossView::CrossPatrolBossView()
    : CrossInfoView(ViewName::CrossPatrolBossView, "title3", "cross_xlboss_ui_cfg", "XLBossMessageText",
                    "CrossPatroBossConfig", 3) {}
