/*
 * Runs a window in which each tab has its own page. Loading makes the tab bar, subscribes to
 * reminder changes and gives the window to the loaded tab's page. Showing a tab selects it in the
 * bar, flushes its page and refreshes the red dots. Release takes down the pages, the subscription
 * and the bar.
 */
#include "game/compose/yuanshen/track_tabs_view.h"

#include "audio/audio_manager.h"
#include "game/common/remind_manager.h"
#include "game/events/other_event_type.h"

TrackTabsView::TrackTabsView(std::string_view name, std::vector<int> tabs, std::vector<TabRemind> reminds,
                             std::string_view titles_module)
    : XuiBaseView(name), tabs_(std::move(tabs)), reminds_(std::move(reminds)), titles_module_(titles_module) {
  is_modal = true;
  is_async_load = true;
  // front() is undefined on an empty vector, so without tabs def_index keeps the base's value.
  if (!tabs_.empty()) def_index = tabs_.front();
}

TrackTabsView::~TrackTabsView() = default;

TabPage* TrackTabsView::GetPage(int tab) const {
  // find is used because operator[] would insert a null page for an unknown tab.
  auto it = page_list.find(tab);
  return it == page_list.end() ? nullptr : it->second.get();
}

void TrackTabsView::LoadCallBack(int tab, int loaded_times) {
  // Later loads skip the shared parts and just initialise the page of their own tab.
  if (loaded_times <= 1) {
    if (!tabbar_.IsCreated()) InitTabar(tab);
    remind_handler = ScopedBinding(GlobalEventSystem::Bind(
        OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int count) { RemindChange(name, count); }));
  }
  if (TabPage* page = GetPage(tab)) page->InitPage(this);
}

void TrackTabsView::InitTabar(int tab) {
  ViewTabbar::Setup setup{tabs_, ViewTabbar::Titles(titles_module_, "TabGrop", tabs_.size()), TrackTabbarStyle()};
  if (tabbar_.Create(*this, std::move(setup), [this](int t) { ChangeToIndex(t); })) tabbar_.SelectTab(tab);
}

void TrackTabsView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void TrackTabsView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void TrackTabsView::ShowIndexCallBack(int tab) {
  tabbar_.SelectTab(tab);
  Flush(tab, "all");
  UptateTabbarRemind();
}

void TrackTabsView::OnFlush(const nlohmann::json& param_t, int tab) {
  if (TabPage* page = GetPage(tab)) page->UpdateData(param_t);
}

void TrackTabsView::RemindChange(const std::string& name, int count) {
  for (const TabRemind& r : reminds_)
    if (r.name == name) UptateTabbarRemind(std::pair{r.tab, count});
}

void TrackTabsView::UptateTabbarRemind(std::optional<std::pair<int, int>> pair) {
  if (!tabbar_.IsCreated()) return;
  if (pair) {
    tabbar_.SetRemind(pair->first, pair->second > 0);
    return;
  }
  for (const TabRemind& r : reminds_)
    tabbar_.SetRemind(r.tab, RemindManager::Instance && RemindManager::Instance->GetRemind(r.name) > 0);
}

void TrackTabsView::ReleaseCallBack() {
  // DeleteMe empties the pages, but the objects stay in page_list, where a later LoadCallBack
  // finds them again.
  for (auto& [tab, page] : page_list) page->DeleteMe();
  remind_handler = ScopedBinding();
  tabbar_.Release();
}
