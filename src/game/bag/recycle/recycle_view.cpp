/*
 * Hosts the three recycle tabs in one window and passes flushes on to the page of the tab
 * concerned. The pages are created with the window, get their nodes when their tab loads, and are
 * emptied again on release. The window remembers which warehouse opened it, so that the
 * four-symbol tab can follow the same source after a tab change. Closing forgets that and returns
 * both item tabs to the bag.
 */
#include "game/bag/recycle/recycle_view.h"

#include "audio/audio_manager.h"
#include "game/bag/recycle/page/recycle_info_page.h"
#include "game/bag/recycle/page/recycle_ju_xin_tai_page.h"
#include "game/bag/recycle/page/si_xiang_recycle_info_page.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/view_name.h"
#include "game/events/other_event_type.h"

// One fixed order for the tab bar; the number of titles is taken from its size.
const std::vector<int>& RecycleView::Tabs() {
  static const std::vector<int> kTabs = {TabIndex::recycle_infopage, TabIndex::sxrecycle_infopage,
                                         TabIndex::juxintai_page};
  return kTabs;
}

RecycleView::RecycleView() : XuiBaseView(ViewName::Recycle) {
  is_modal = true;
  is_async_load = false;
  def_index = TabIndex::recycle_infopage;
  texture_path_list = {"res/xui/bag.png", "res/xui/task.png", "res/xui/xinqutehui.png", "res/xui/setting.png"};
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}}, E{"bag_ui_cfg", 3, {TabIndex::recycle_infopage}},
                E{"bag_ui_cfg", 16, {TabIndex::sxrecycle_infopage}}, E{"bag_ui_cfg", 12, {TabIndex::juxintai_page}},
                E{"common_ui_cfg", 2, {0}}};
  title_path = ResPath::GetBag("recycle_title");
  auto info = std::make_unique<RecycleInfoPage>();
  // page_list owns the pages. The plain pointers are taken before the move and serve
  // CloseCallBack, which needs ResetRecycleType, a method TabPage is not used for here.
  info_page_ = info.get();
  page_list[TabIndex::recycle_infopage] = std::move(info);
  auto sixiang = std::make_unique<SiXiangRecycleInfoPage>();
  sixiang_page_ = sixiang.get();
  page_list[TabIndex::sxrecycle_infopage] = std::move(sixiang);
  page_list[TabIndex::juxintai_page] = std::make_unique<RecycleJuXinTaiPage>();
  for (auto& [tab, page] : page_list) page->New();
}

RecycleView::~RecycleView() = default;

TabPage* RecycleView::GetPage(int tab) const {
  auto it = page_list.find(tab);
  return it == page_list.end() ? nullptr : it->second.get();
}

void RecycleView::LoadCallBack(int tab, int loaded_times) {
  // The tab bar and the remind binding belong to the window and are made on the first load,
  // whereas page init runs for the tab being loaded.
  if (loaded_times == 1) {
    CreateTabbar();
    remind_binding_ = ScopedBinding(GlobalEventSystem::Bind(
        OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int num) { RemindChange(name, num); }));
  }
  if (TabPage* page = GetPage(tab)) page->InitPage(this);
}

void RecycleView::CreateTabbar() {
  tabbar_.Create(*this, {Tabs(), ViewTabbar::Titles("Bag", "RecycleTabGrop", Tabs().size())},
                 [this](int tab) { SelectTabCallback(tab); });
}

void RecycleView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  tabbar_.SelectTab(GetShowIndex());
}

void RecycleView::ShowIndexCallBack(int tab) {
  tabbar_.SelectTab(tab);
  // Showing a tab flushes it with "all", so its page gets an UpdateData on a mere tab change too.
  Flush(tab, "all");
}

void RecycleView::SetTitleByTab(int tab) {
  SetTitlePath(ResPath::GetBag(tab == TabIndex::juxintai_page ? "wnd_title_90" : "wnd_title_5"));
}

void RecycleView::OnFlush(const nlohmann::json& param_t, int tab) {
  SetTitleByTab(tab);
  if (TabPage* page = GetPage(tab)) {
    // The flush from a tab change need not name a warehouse, so the saved one is passed instead.
    // If both are saved, Explore wins.
    if (tab == TabIndex::sxrecycle_infopage && (isExplore || isUnlimitExplore))
      page->UpdateData(isExplore ? exploreData : unlimitExploreData);
    else page->UpdateData(param_t);
  }
  // Saved after the page update, for later flushes. With "all" as ["Explore"] on the equipment
  // tab, that page gets the data now, and the four-symbol tab gets the same data when it is shown.
  const std::string warehouse = RecycleInfoPage::WarehouseOf(param_t);
  if (warehouse == "Explore") {
    isExplore = true;
    exploreData = param_t;
  } else if (warehouse == "UnlimitExplore") {
    isUnlimitExplore = true;
    unlimitExploreData = param_t;
  }
  FlushTargetsDot();
}

// Reads the present count, so the dot is right even if no change event has come since the bar was
// made; RemindChange handles later changes.
void RecycleView::FlushTargetsDot() {
  if (!tabbar_.IsCreated()) return;
  const int num = RemindManager::Instance ? RemindManager::Instance->GetRemind(RemindName::JuXinTai) : 0;
  tabbar_.SetRemind(TabIndex::juxintai_page, num > 0);
}

void RecycleView::SelectTabCallback(int tab) {
  SetTitleByTab(tab);
  ChangeToIndex(tab);
}

void RecycleView::RemindChange(const std::string& name, int num) {
  if (name == RemindName::JuXinTai) tabbar_.SetRemind(TabIndex::juxintai_page, num > 0);
}

// The saved warehouse has to go along with the pages' source, or the next opening from the bag
// would hand the four-symbol tab the old warehouse.
void RecycleView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  if (info_page_) info_page_->ResetRecycleType();
  if (sixiang_page_) sixiang_page_->ResetRecycleType();
  isExplore = false;
  exploreData = nullptr;
  isUnlimitExplore = false;
  unlimitExploreData = nullptr;
}

void RecycleView::ReleaseCallBack() {
  tabbar_.Release();
  // The pages stay in page_list and give up just what InitPage built, so a later load can init
  // them again.
  for (auto& [tab, page] : page_list) page->DeleteMe();
  remind_binding_ = ScopedBinding();
}
