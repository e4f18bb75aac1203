/*
 * Builds the tabbed window and passes control between the tab bar, the title and the page of the
 * current tab. Loading a tab creates the shared tab bar once and then sets up that tab's page;
 * showing a tab leads to a flush, and the flush hands its parameters to the page. Reminder events
 * drive the dots on the tabs. The gift-bag data decides which tab the window opens on, and that
 * check is repeated on flushes because the data may change while the window is open.
 */
#include "game/ba_fu_road/ba_fu_road_view.h"

#include <string>

#include "audio/audio_manager.h"
#include "game/ba_fu_road/ba_fu_road_data.h"
#include "game/ba_fu_road/page/ba_fu_explore_page.h"
#include "game/ba_fu_road/page/ba_fu_free_shop_page.h"
#include "game/ba_fu_road/page/ba_fu_gift_bag_page.h"
#include "game/ba_fu_road/page/ba_god_equip_boss_page.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/view_name.h"
#include "game/events/other_event_type.h"

namespace {
// Runs parallel to kTabReminds: the same position in both arrays ties a tab to its reminder. A tab
// added or moved here needs the same change there, in the page map and in kTabs.
constexpr int kTabList[] = {TabIndex::ba_fu_gift_bag, TabIndex::ba_fu_free_shop, TabIndex::ba_fu_explore,
                            TabIndex::ba_fu_god_equip_boss};
constexpr std::string_view kTabReminds[] = {RemindName::BaFuGiftBag, RemindName::BaFuFreeShop, RemindName::BaFuExplore,
                                            RemindName::BaFuGodEquipBoss};

void PlaySound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

// Also true while there is no data object, so the window then behaves as if no gift bag were left.
bool AllFetched() { return !BaFuRoadData::Instance || BaFuRoadData::Instance->GetIsGetAllReward(); }
}  // namespace

BaFuRoadView::BaFuRoadView() : XuiBaseView(ViewName::BaFuRoadView) {
  def_index = TabIndex::ba_fu_gift_bag;
  is_modal = true;
  SetTitlePath(TitlePath(TabIndex::ba_fu_gift_bag));
  texture_path_list = {"res/xui/ba_fu_road.png", "res/xui/explore.png", "res/xui/pet_gift.png",
                       "res/xui/secretshop.png"};
  using E = XuiConfigEntry;
  // The shared frame layouts are attached to the whole tab list, the road's own layouts to one tab
  // each.
  const std::vector<int> all(std::begin(kTabList), std::end(kTabList));
  const std::string cfg = "ba_fu_road_ui_cfg";
  config_tab = {E{"common_ui_cfg", 9, all}, E{cfg, 1, {TabIndex::ba_fu_gift_bag}},
                E{cfg, 3, {TabIndex::ba_fu_free_shop}}, E{cfg, 4, {TabIndex::ba_fu_explore}},
                // The explore lottery's reward panel, shown only by its page.
                E{cfg, 5, {TabIndex::ba_fu_explore}, false}, E{cfg, 6, {TabIndex::ba_fu_god_equip_boss}},
                E{"common_ui_cfg", 10, all}, E{cfg, 2, {TabIndex::ba_fu_gift_bag}}};
  page_list_[TabIndex::ba_fu_gift_bag] = std::make_unique<BaFuGiftBagPage>();
  page_list_[TabIndex::ba_fu_free_shop] = std::make_unique<BaFuFreeShopPage>();
  page_list_[TabIndex::ba_fu_explore] = std::make_unique<BaFuExplorePage>();
  page_list_[TabIndex::ba_fu_god_equip_boss] = std::make_unique<BaGodEquipBossPage>();
}

BaFuRoadView::~BaFuRoadView() = default;

std::string BaFuRoadView::TitlePath(int tab) { return ResPath::GetBaFuRoadPath("title_" + std::to_string(tab)); }

TabPage* BaFuRoadView::GetPage(int tab) const {
  auto it = page_list_.find(tab);
  // Null for a tab without a page; the callers test for it.
  return it == page_list_.end() ? nullptr : it->second.get();
}

int BaFuRoadView::TabOfRemind(std::string_view name) {
  for (std::size_t i = 0; i < std::size(kTabReminds); ++i)
    if (kTabReminds[i] == name) return kTabList[i];
  return 0;
}

void BaFuRoadView::LoadCallBack(int tab, int loaded_times) {
  // This callback runs for tabs loaded later too, so the tab bar and the reminder binding are
  // guarded against being made twice.
  if (loaded_times <= 1 && !tabbar_.IsCreated()) {
    InitTabbar();
    remind_evt_ = ScopedBinding(
        GlobalEventSystem::Bind(OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int count) {
          // The event carries reminders from other features as well; those names map to 0 and are
          // ignored.
          if (const int t = TabOfRemind(name)) tabbar_.SetRemind(t, count > 0);
        }));
    if (engine::Node* frame = GetNode("frame_window")) frame->SetVisible(false);
  }
  if (TabPage* page = GetPage(tab)) page->InitPage(this);
}

void BaFuRoadView::InitTabbar() {
  ViewTabbar::Setup setup;
  setup.tabs.assign(std::begin(kTabList), std::end(kTabList));
  setup.titles = ViewTabbar::Titles("BaFuRoad", "TabGroup", kTabs);
  setup.style.normal = ResPath::GetCommon("toggle_12");
  setup.style.selected = ResPath::GetCommon("toggle_12");
  setup.style.font_size = 22;
  // Without a tab bar there are no dots to set, so the rest is skipped.
  if (!tabbar_.Create(*this, std::move(setup), [this](int tab) { SelectTabCallback(tab); })) return;
  // Reminders raised before the binding existed were not heard here, so their current counts are
  // read once.
  if (RemindManager::Instance)
    for (std::string_view name : kTabReminds)
      tabbar_.SetRemind(TabOfRemind(name), RemindManager::Instance->GetRemind(name) > 0);
}

void BaFuRoadView::SelectTabCallback(int tab) {
  SetTitlePath(TitlePath(tab));
  ChangeToIndex(tab);
}

void BaFuRoadView::CheckShowTab() {
  if (!AllFetched()) return;
  def_index = TabIndex::ba_fu_free_shop;
  // The window can reach this before its tab bar exists; OnFlush hides the tab again once it does.
  if (tabbar_.IsCreated()) tabbar_.SetTabVisible(TabIndex::ba_fu_gift_bag, false);
  ShowIndex(def_index);
}

void BaFuRoadView::OpenCallBack() {
  PlaySound();
  CheckShowTab();
}

void BaFuRoadView::ShowIndexCallBack(int tab) {
  tabbar_.SelectTab(tab);
  // The tab may have been changed by code instead of a click, so the title is set here as well as
  // in SelectTabCallback.
  SetTitlePath(TitlePath(tab));
  Flush(tab, "all");
}

void BaFuRoadView::OnFlush(const nlohmann::json& params, int tab) {
  // The full check runs on request alone, since it calls ShowIndex, and showing a tab leads to
  // another flush through ShowIndexCallBack.
  if (params.is_object() && params.contains("tab_visible")) CheckShowTab();
  if (AllFetched() && tabbar_.IsCreated()) tabbar_.SetTabVisible(TabIndex::ba_fu_gift_bag, false);
  if (TabPage* page = GetPage(tab)) page->UpdateData(params);
}

void BaFuRoadView::CloseCallBack() { PlaySound(); }

void BaFuRoadView::ReleaseCallBack() {
  // The binding goes first, because its handler writes to the tab bar released next.
  remind_evt_.Reset();
  tabbar_.Release();
  // The pages give up their nodes but stay in the map, which is filled in the constructor alone,
  // so a later load can set them up again.
  for (auto& [tab, page] : page_list_) page->DeleteMe();
}
