/*
 * Runs a three-tab window by passing the base view's callbacks on to one page object per tab. The
 * constructor creates the pages, LoadCallBack initialises the page of the loaded tab, OnFlush
 * feeds it data and ReleaseCallBack has every page let go of what it holds. A click on the bar
 * asks for an index change, and showing a tab marks it on the bar and flushes it, which ends in
 * that page's UpdateData.
 */
#include "game/equip_god/equip_god_view.h"

#include <string>

#include "audio/audio_manager.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/view_name.h"
#include "game/equip_god/equip_god_decompose_page.h"
#include "game/equip_god/equip_god_exchange_page.h"
#include "game/equip_god/equip_god_uplv_page.h"
#include "game/events/other_event_type.h"

const std::vector<int>& EquipGodView::Tabs() {
  static const std::vector<int> kTabs = {TabIndex::equip_god_exchange, TabIndex::equip_god_uplv,
                                         TabIndex::equip_god_decompose};
  return kTabs;
}

EquipGodView::EquipGodView() : XuiBaseView(ViewName::EquipGodView) {
  is_modal = true;
  is_async_load = false;
  def_index = TabIndex::equip_god_exchange;
  texture_path_list = {"res/xui/role.png", "res/xui/equipbg.png", "res/xui/equip_god.png"};
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}}, E{"equip_god_ui_cfg", 1, {TabIndex::equip_god_exchange}},
                E{"equip_god_ui_cfg", 2, {TabIndex::equip_god_uplv}},
                E{"equip_god_ui_cfg", 3, {TabIndex::equip_god_decompose}}, E{"common_ui_cfg", 2, {0}}};
  title_path = ResPath::GetEquipGod("god_win_title");
  // The keys must match the indices in Tabs() and config_tab: GetPage returns null for a tab
  // without an entry, and its load and flush then do nothing.
  page_list[TabIndex::equip_god_exchange] = std::make_unique<EquipGodExchangePage>();
  page_list[TabIndex::equip_god_uplv] = std::make_unique<EquipGodUpLvPage>();
  page_list[TabIndex::equip_god_decompose] = std::make_unique<EquipGodDecomposePage>();
  for (auto& [tab, page] : page_list) page->New();
}

EquipGodView::~EquipGodView() = default;

TabPage* EquipGodView::GetPage(int tab) const {
  auto it = page_list.find(tab);
  return it == page_list.end() ? nullptr : it->second.get();
}

void EquipGodView::LoadCallBack(int tab, int loaded_times) {
  // The bar and the binding are shared by the tabs, so they are made on the first load only, while
  // InitPage below runs for whichever tab was loaded.
  if (loaded_times == 1) {
    CreateTabbar();
    // The tabs carry no red dots; the binding is kept for the window gate's refreshes.
    remind_binding_ =
        ScopedBinding(GlobalEventSystem::Bind(OtherEventType::REMIND_CAHANGE, [](const std::string&, int) {}));
  }
  if (TabPage* page = GetPage(tab)) page->InitPage(this);
}

void EquipGodView::CreateTabbar() {
  tabbar_.Create(*this, {Tabs(), ViewTabbar::Titles("EquipGod", "TabGrop", Tabs().size())},
                 [this](int tab) { ChangeToIndex(tab); });
}

void EquipGodView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  tabbar_.SelectTab(GetShowIndex());
}

void EquipGodView::ShowIndexCallBack(int tab) {
  tabbar_.SelectTab(tab);
  Flush(tab, "all");
}

void EquipGodView::OnFlush(const nlohmann::json& param_t, int tab) {
  if (TabPage* page = GetPage(tab)) page->UpdateData(param_t);
}

void EquipGodView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void EquipGodView::ReleaseCallBack() {
  // The pages stay in page_list after DeleteMe, because only the constructor creates them; a later
  // load would call InitPage on the same objects.
  for (auto& [tab, page] : page_list) page->DeleteMe();
  tabbar_.Release();
  remind_binding_ = ScopedBinding();
}
