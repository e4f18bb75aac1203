/*
 * Runs a window with three tabs, each backed by a page object created in the constructor. Loading
 * a tab initialises its page, and the first load also builds the tab bar. Showing a tab notes the
 * activity running there, selects the tab and asks for a flush. The flush updates the current
 * page, then the marks on the tab bar whichever tab is open. Two pairs of ids, one for each
 * pulsing tab, carry the pulse state from flush to flush.
 */
#include "game/cross_service_activity/cross_activity/cross_activity_view.h"

#include "audio/audio_manager.h"
#include "core/render_unit.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/view_name.h"
#include "game/cross_service_activity/cross_activity/cross_activity_data.h"
#include "game/cross_service_activity/cross_activity/cross_activity_pages.h"
#include "game/cross_service_activity/cross_activity/cross_sports_page.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_data.h"

// The one list of tabs and their order; the tab bar and its number of titles are both taken from
// it.
const std::vector<int>& CrossActivityView::Tabs() {
  static const std::vector<int> kTabs = {TabIndex::cross_activity_1, TabIndex::cross_activity_2,
                                         TabIndex::cross_activity_3};
  return kTabs;
}

CrossActivityView::CrossActivityView() : TabPagesView(ViewName::CrossActivityView) {
  is_modal = true;
  is_async_load = false;
  def_index = TabIndex::cross_activity_2;
  title_path = ResPath::GetCrossActivityPath("title");
  texture_path_list = {"res/xui/cross_activity.png", "res/xui/activity.png"};
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}},
                E{"cross_activity_ui_cfg", 2, {TabIndex::cross_activity_1}},
                E{"cross_activity_ui_cfg", 3, {TabIndex::cross_activity_2}},
                E{"cross_activity_ui_cfg", 5, {TabIndex::cross_activity_3}},
                E{"cross_activity_ui_cfg", 6, {TabIndex::cross_activity_3}, false},
                E{"cross_activity_ui_cfg", 7, {TabIndex::cross_activity_3}},
                E{"cross_activity_ui_cfg", 1, {0}},
                E{"common_ui_cfg", 2, {0}},
                E{"cross_activity_ui_cfg", 4, {TabIndex::cross_activity_1}}};
  // Pages exist from construction but hold no widgets until LoadCallBack passes them this window.
  page_list[TabIndex::cross_activity_1] = std::make_unique<CrossSportsPage>();
  page_list[TabIndex::cross_activity_2] = std::make_unique<CrossActivityPage>();
  page_list[TabIndex::cross_activity_3] = std::make_unique<CrossZongHengDaLuPage>();
}

CrossActivityView::~CrossActivityView() = default;

// Rows marked noshow are the sports ones, the same rows the today list leaves out. The first match
// in row order wins, and a row without a state does not match.
int CrossActivityView::RunningActivity(bool sports) {
  const CrossActivityData* data = CrossActivityData::Instance;
  if (!data) return 0;
  for (const auto& row : data->GetRows())
    if (row->noshow == sports && CrossActivityData::GetRowState(*row) == CrossSchedule::kRunning)
      return row->activities.front().id;
  return 0;
}

void CrossActivityView::LoadCallBack(int tab, int loaded_times) {
  // The frame and tab bar belong to the whole window and are set up once, while the page below is
  // initialised for the tab that was loaded.
  if (loaded_times <= 1) {
    if (engine::Node* frame = GetNode("frame_window")) frame->SetVisible(false);
    ViewTabbar::Setup setup{Tabs(), ViewTabbar::Titles("CrossActivity", "TabGroup", Tabs().size())};
    setup.style.normal = ResPath::GetCommon("toggle_2_normal");
    setup.host = "topBtnPane";
    tabbar_.Create(*this, std::move(setup), [this](int t) { ChangeToIndex(t); });
  }
  if (TabPage* page = GetPage(tab)) page->InitPage(this);
  if (tab == TabIndex::cross_activity_3)
    XUI::AddClickEventListener(GetNode("btn_more"),
                               [this](engine::Node*) { ChangeToIndex(TabIndex::cross_activity_2); });
}

void CrossActivityView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void CrossActivityView::ShowIndexCallBack(int tab) {
  if (tab == TabIndex::cross_activity_2) {
    // The noted id is kept when nothing is running, because 0 means no activity. It is stored
    // before the flush, which compares it.
    if (const int id = RunningActivity(false)) nowSelectActivityId = id;
  } else if (tab == TabIndex::cross_activity_1) {
    if (const int id = RunningActivity(true)) nowSelectActivityId2 = id;
  }
  tabbar_.SelectTab(tab);
  Flush(tab, "all");
}

void CrossActivityView::OnFlush(const nlohmann::json& param_t, int tab) {
  // The page is refreshed first. The marks after it do not depend on which tab was flushed.
  if (TabPage* page = GetPage(tab)) page->UpdateData(param_t);
  tabbar_.SetRemind(TabIndex::cross_activity_3, CrossServiceZongHengDaLuData::IsGetAwardsTime());
  UpdatePulse(TabIndex::cross_activity_2, RunningActivity(false), nowSelectActivityId, nowActivityId);
  UpdatePulse(TabIndex::cross_activity_1, RunningActivity(true), nowSelectActivityId2, nowActivityId2);
}

void CrossActivityView::UpdatePulse(int tab, int running, int seen, int& marked) {
  // Take seen -1, marked 0 and activity 7 running: the tab pulses and marked becomes 7. Later
  // flushes still pulse, as -1 differs from 7. Once the tab is shown seen is 7, equal to marked,
  // and the next flush stops the pulse. With nothing running the pulse is off and marked is
  // unchanged.
  if (running != 0 && seen != marked) {
    SetPulse(tab, true);
    marked = running;
  } else {
    SetPulse(tab, false);
  }
}

void CrossActivityView::SetPulse(int tab, bool on) {
  // A reference to the map's own slot, so the sprite created below is stored for the next call.
  // The slot is made empty on first use.
  engine::RefPtr<engine::AnimSprite>& pulse = pulses_[tab];
  if (!on) {
    if (pulse) {
      pulse->Stop();
      pulse->SetVisible(false);
    }
    return;
  }
  if (!pulse) {
    Tabbar* bar = tabbar_.GetBar();
    engine::Node* toggle = bar ? bar->GetToggleByIndex(tabbar_.PositionOf(tab)) : nullptr;
    // Without a tab bar or toggle the slot stays empty, and a later flush tries again.
    if (!toggle) return;
    const engine::Size s = toggle->GetContentSize();
    // The effect is a child of the toggle, placed at its centre by half its width and height.
    pulse = HandleRenderUnit::CreateEffect("10", toggle, 10, std::nullopt, std::nullopt, s.width / 2, s.height / 2);
    if (!pulse) return;
    pulse->SetScaleX(0.85);
    pulse->SetScaleY(0.8);
  } else if (!pulse->IsPlaying() && !pulse->IsLoading()) {
    // A stopped effect stays on its frame: a later pulse plays it again from the start.
    pulse->SetAnimation(pulse->GetSheetPath(), pulse->GetAnimationName(), pulse->GetLoops(),
                        pulse->GetSecondsPerFrame());
  }
  pulse->SetVisible(true);
}

bool CrossActivityView::IsPulsing(int tab) const {
  auto it = pulses_.find(tab);
  // An effect still loading counts as pulsing. find is used because operator[] would add an entry
  // and cannot be called on a const map.
  return it != pulses_.end() && it->second && it->second->IsVisible() &&
         (it->second->IsPlaying() || it->second->IsLoading());
}

void CrossActivityView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

// The effects hang on the tab bar's toggles, so their references go before the bar does. The seen
// and marked ids are not reset here.
void CrossActivityView::ReleaseCallBack() {
  DeletePages();
  pulses_.clear();
  tabbar_.Release();
}
