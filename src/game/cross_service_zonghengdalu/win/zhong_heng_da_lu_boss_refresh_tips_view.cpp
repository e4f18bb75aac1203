/*
 * Shows up to five refresh rewards and a button whose effect depends on whether the role is on a
 * cross server. The first load builds the cells hidden, each flush reads the reward table again
 * and fills them, and release drops the view's references to them.
 */
#include "game/cross_service_zonghengdalu/win/zhong_heng_da_lu_boss_refresh_tips_view.h"

#include <string>

#include "audio/audio_manager.h"
#include "config/named_tables.h"
#include "game/activity/activity_ctrl.h"
#include "game/bag/item_data.h"
#include "game/common/award_rows.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "runtime/script_globals.h"

namespace {

void PlaySound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

constexpr double kOffsetX = 360;
constexpr double kOffsetY = 60;

}  // namespace

ZhongHengDaLuBossRefreshTipsView::ZhongHengDaLuBossRefreshTipsView()
    : XuiBaseView(ViewName::ZhongHengDaLuBossRefreshTipsView) {
  is_modal = false;
  is_async_load = false;
  config_tab = {XuiConfigEntry{"itemtip_ui_cfg", 61, {0}}};
}

ZhongHengDaLuBossRefreshTipsView::~ZhongHengDaLuBossRefreshTipsView() = default;

// Counts from 1: GetCell(1) is cells_[0], while 0 and 6 give null. A valid number also gives null
// while the cells are not built.
BaseCell* ZhongHengDaLuBossRefreshTipsView::GetCell(int n) const {
  return n >= 1 && n <= kCells ? cells_[static_cast<std::size_t>(n - 1)].get() : nullptr;
}

void ZhongHengDaLuBossRefreshTipsView::LoadCallBack(int, int loaded_times) {
  if (loaded_times != 1) return;
  if (engine::Node* root = GetNode("zhdl_boss_tip_root")) root->SetPosition(kOffsetX, kOffsetY);
  if (engine::Node* pane = GetNode("itemPane"))
    for (std::size_t k = 0; k < cells_.size(); ++k) {
      auto cell = engine::MakeRef<BaseCell>();
      cell->Build();
      cell->SetName("zhdl_tip_award_" + std::to_string(k + 1));
      cell->SetAnchorPoint({0, 0});
      // Five cells fit the tip, which stands at the screen's right edge.
      cell->SetScale(kCellScale);
      // The step is in the pane's units and is not shrunk by the cell's scale: the third cell
      // stands at 2 x 76 = 152.
      cell->SetPosition(kCellGap * static_cast<double>(k), 0);
      cell->SetVisible(false);
      pane->AddChild(cell, 5);
      cells_[k] = std::move(cell);
    }
  XUI::AddClickEventListener(GetNode("btn"), [this](engine::Node*) { OnGo(); });
  XUI::AddClickEventListener(GetNode("btn_close_window"), [this](engine::Node*) { Close(); });
}

void ZhongHengDaLuBossRefreshTipsView::OpenCallBack() { PlaySound(); }
void ZhongHengDaLuBossRefreshTipsView::CloseCallBack() { PlaySound(); }
void ZhongHengDaLuBossRefreshTipsView::ShowIndexCallBack(int tab) { Flush(tab); }

// With three rewards the first three cells are filled and the last two hidden; rewards past the
// fifth are not shown. A missing table or showAwards key leaves the list empty.
void ZhongHengDaLuBossRefreshTipsView::OnFlush(const nlohmann::json&, int) {
  std::vector<AwardRecord> awards;
  TablePtr cfg = NamedTables::Get("CrossServerZongHengDaLuBossRefreshAwardsCfg");
  if (cfg && cfg->is_object() && cfg->contains("showAwards"))
    awards = ReadAwardRecords((*cfg)["showAwards"], "CrossServerZongHengDaLuBossRefreshAwardsCfg showAwards");
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(awards);
  for (std::size_t k = 0; k < cells_.size(); ++k) {
    // Slots stay null when the layout has no itemPane.
    if (!cells_[k]) continue;
    cells_[k]->SetVisible(k < items.size());
    if (k < items.size()) cells_[k]->SetData(items[k]);
  }
}

// The tip closes on both paths, even if no view manager is there to open the boss window.
void ZhongHengDaLuBossRefreshTipsView::OnGo() {
  if (Globals().IS_ON_CROSSSERVER) {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::CrossServiceZongHengDaLuBossView);
  } else {
    ActivityCtrl::DoTelActionByTelId(kEntryTeleport);
  }
  Close();
}

void ZhongHengDaLuBossRefreshTipsView::ReleaseCallBack() {
  for (auto& c : cells_) c = nullptr;
}
