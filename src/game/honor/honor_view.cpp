/*
 * Hosts three pages under one tab bar and forwards window events to the page of the current tab.
 * The constructor fills page_list, LoadCallBack initialises a page for its tab, and OnFlush hands
 * that page the flush parameters. The red dot on the arena tab follows RemindManager: it is set
 * once at each load and again whenever the bound event names ArenaCanFight.
 */
#include "game/honor/honor_view.h"

#include <algorithm>
#include <string>

#include "audio/audio_manager.h"
#include "config/named_tables.h"
#include "config/table.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/equip_forge/pages/eqp_honor_page.h"
#include "game/events/other_event_type.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"

HonorView::HonorView(std::unique_ptr<TabPage> arena_page, std::unique_ptr<TabPage> arena_rank_page)
    : XuiBaseView(ViewName::Honor) {
  is_modal = true;
  def_index = TabIndex::honor_arena;
  texture_path_list = {"res/xui/arena.png", "res/xui/equip_forge.png", "res/xui/role.png"};
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}},
                E{"arena_ui_cfg", 1, {TabIndex::honor_arena}},
                E{"arena_ui_cfg", 2, {TabIndex::honor_arena_rank}},
                E{"equipforge_ui_cfg", 1, {TabIndex::honor_honor}},
                E{"equipforge_ui_cfg", 9, {TabIndex::honor_honor}},
                E{"common_ui_cfg", 2, {0}}};
  title_path = ResPath::GetArena("wnd_title");
  // A page that was not supplied gets no entry, so GetPage returns null for its tab and loading
  // and flushing pass over it.
  if (arena_page) page_list[TabIndex::honor_arena] = std::move(arena_page);
  if (arena_rank_page) page_list[TabIndex::honor_arena_rank] = std::move(arena_rank_page);
  page_list[TabIndex::honor_honor] = std::make_unique<EqpHonorPage>();
  // Runs after all pages are in the map so that each one gets its New call.
  for (auto& [tab, page] : page_list) page->New();
}

HonorView::~HonorView() = default;

// The order here is the order of the tabs, and the titles are fetched by the same count, so the
// language texts must follow it.
const std::vector<int>& HonorView::Tabs() {
  static const std::vector<int> kTabs = {TabIndex::honor_arena, TabIndex::honor_arena_rank, TabIndex::honor_honor};
  return kTabs;
}

TabPage* HonorView::GetPage(int tab) const {
  auto it = page_list.find(tab);
  return it == page_list.end() ? nullptr : it->second.get();
}

// Both limits are inclusive and both must be met. With OpenDay 3 and OpenLevel 40, day 3 at level
// 40 is open, while day 2 at level 90 is closed. A missing table or field also means closed.
bool HonorView::IsArenaOpen() {
  TablePtr cfg = NamedTables::Get("ArenaConfig");
  if (!cfg || !cfg->is_object()) return false;
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  const std::int64_t level = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0;
  const auto open_day = FieldInt<int>(*cfg, "OpenDay");
  const auto open_level = FieldInt<int>(*cfg, "OpenLevel");
  return open_day && open_level && day >= *open_day && level >= *open_level;
}

void HonorView::LoadCallBack(int tab, int loaded_times) {
  // The bar and the event binding are made once; binding again would overwrite remind_event_ and
  // leave the first handler with no handle to unbind it. The page below is initialised on every
  // call, since each call can bring another tab.
  if (loaded_times <= 1) {
    CreateTabbar();
    remind_event_ = GlobalEventSystem::Bind(OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int) {
      if (name == RemindName::ArenaCanFight) FlushArenaRemind();
    });
  }
  if (TabPage* page = GetPage(tab)) page->InitPage(this);
  // The event reports only changes, so the dot's first state has to be read here, after the bar
  // exists.
  FlushArenaRemind();
}

void HonorView::CreateTabbar() {
  ViewTabbar::Setup setup{Tabs(), ViewTabbar::Titles("Honor", "TabGrop", Tabs().size())};
  setup.style.normal = ResPath::GetCommon("toggle_3");
  setup.style.font_size = 22;
  setup.space = 20;
  if (!tabbar_.Create(*this, std::move(setup), [this](int tab) { ChangeToIndex(tab); })) return;
  // Decided once per load: a role that reaches the level sees the tab at the next load.
  tabbar_.SetTabVisible(TabIndex::honor_arena, IsArenaOpen());
}

void HonorView::FlushArenaRemind() {
  // A reminder can arrive when there is no bar to mark, for instance if its creation failed.
  if (!tabbar_.IsCreated()) return;
  const int num = RemindManager::Instance ? RemindManager::Instance->GetRemind(RemindName::ArenaCanFight) : 0;
  tabbar_.SetRemind(TabIndex::honor_arena, num > 0);
}

void HonorView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void HonorView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void HonorView::ShowIndexCallBack(int tab) {
  tabbar_.SelectTab(tab);
  Flush(tab);
}

void HonorView::OnFlush(const nlohmann::json& params, int tab) {
  if (TabPage* page = GetPage(tab)) page->UpdateData(params);
}

void HonorView::ReleaseCallBack() {
  // Unbound before the bar is released, because the handler captures this and reaches tabbar_. A
  // handle of 0 means nothing is bound.
  if (remind_event_) GlobalEventSystem::UnBind(remind_event_);
  remind_event_ = 0;
  tabbar_.Release();
  // The pages are torn down but stay in the map: only the constructor adds them, and a later load
  // calls InitPage on the same objects.
  for (auto& [tab, page] : page_list) page->DeleteMe();
}
