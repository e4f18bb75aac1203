/*
 * Hosts the rare boss page in a window with a one-entry tab bar. The constructor registers the
 * page under its tab index; loading the tab builds the page's widgets, and showing it marks the
 * tab and flushes, which ends in the page's UpdateData. Releasing the window lets go of the pages
 * and the tab bar.
 */
#include "game/cross_service_zonghengdalu/win/cross_service_zong_heng_da_lu_boss_view.h"

#include <memory>

#include "audio/audio_manager.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/view_name.h"
#include "game/cross_service_zonghengdalu/page/zong_heng_da_lu_boss_page.h"

namespace {

void PlaySound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

}  // namespace

CrossServiceZongHengDaLuBossView::CrossServiceZongHengDaLuBossView()
    : TabPagesView(ViewName::CrossServiceZongHengDaLuBossView) {
  is_modal = true;
  is_async_load = false;
  def_index = TabIndex::zongHengDaLu_boss_rare;
  title_path = ResPath::GetBoss("boss_title_1");
  texture_path_list = {"res/xui/boss.png"};
  using E = XuiConfigEntry;
  // The middle layout is listed under the same tab index as the page below, so the two must change
  // together.
  config_tab = {E{"common_ui_cfg", 1, {0}}, E{"cross_zonghendalu_ui_cfg", 12, {TabIndex::zongHengDaLu_boss_rare}},
                E{"common_ui_cfg", 2, {0}}};
  page_list[TabIndex::zongHengDaLu_boss_rare] = std::make_unique<CrossServiceZongHengDaLuBossRarePage>();
}

CrossServiceZongHengDaLuBossView::~CrossServiceZongHengDaLuBossView() = default;

// Null when no page is registered for the tab or when it has another type.
CrossServiceZongHengDaLuBossRarePage* CrossServiceZongHengDaLuBossView::GetBossPage() const {
  return dynamic_cast<CrossServiceZongHengDaLuBossRarePage*>(GetPage(TabIndex::zongHengDaLu_boss_rare));
}

void CrossServiceZongHengDaLuBossView::LoadCallBack(int tab, int loaded_times) {
  // The tab bar belongs to the whole window and is made once, while InitPage below runs for
  // whichever tab has loaded.
  if (loaded_times == 1) {
    const std::vector<int> tabs{TabIndex::zongHengDaLu_boss_rare};
    ViewTabbar::Setup setup{tabs, ViewTabbar::Titles("ZongHengDalu", "TabGrop4", tabs.size())};
    tabbar_.Create(*this, std::move(setup), [this](int t) { ChangeToIndex(t); });
  }
  if (TabPage* page = GetPage(tab)) page->InitPage(this);
}

void CrossServiceZongHengDaLuBossView::OpenCallBack() { PlaySound(); }

// Flush passes the tab on to OnFlush, so the page updates each time its tab is shown.
void CrossServiceZongHengDaLuBossView::ShowIndexCallBack(int tab) {
  tabbar_.SelectTab(tab);
  Flush(tab);
}

void CrossServiceZongHengDaLuBossView::OnFlush(const nlohmann::json& param_t, int tab) {
  if (TabPage* page = GetPage(tab)) page->UpdateData(param_t);
}

void CrossServiceZongHengDaLuBossView::CloseCallBack() { PlaySound(); }

void CrossServiceZongHengDaLuBossView::ReleaseCallBack() {
  DeletePages();
  tabbar_.Release();
}
