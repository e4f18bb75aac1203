/*
 * Runs the window that holds the achievement page and the medal page under one tab bar. The pages
 * are created with the window object, set up by InitPage when their tab loads and cleared by
 * DeleteMe on release, so the same page objects outlive a release. Showing a tab requests an "all"
 * flush that repaints its page and both red dots, while reminder events come in as narrower
 * flushes that touch one dot.
 */
#include "game/achieve/achieve_view.h"

#include <string>
#include <vector>

#include "audio/audio_manager.h"
#include "game/achieve/achieve_achievement_page.h"
#include "game/achieve/achieve_data.h"
#include "game/achieve/achieve_medal_page.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/tab_index.h"
#include "game/common/view_name.h"
#include "game/events/other_event_type.h"

AchieveView::AchieveView() : XuiBaseView(ViewName::Achieve) {
  is_modal = true;
  is_async_load = false;
  def_index = TabIndex::achieve_achievement;
  texture_path_list = {"res/xui/achieve.png", "res/xui/compose.png"};
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}}, E{"common_ui_cfg", 2, {0}},
                E{"achieve_ui_cfg", 2, {TabIndex::achieve_achievement}},
                E{"achieve_ui_cfg", 3, {TabIndex::achieve_medal}}};
  achieve_page_ = std::make_unique<AchieveAChieveMentPage>();
  medal_page_ = std::make_unique<AchieveMedalPage>();
  // Bound for the life of the object, not per opening, so the medal count keeps being recorded
  // while the window is closed.
  remind_binding_ = ScopedBinding(GlobalEventSystem::Bind(
      OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int count) { OnRemindChange(name, count); }));
}

// Defined here because the header only declares the page types, and unique_ptr needs them complete
// to delete them.
AchieveView::~AchieveView() = default;

void AchieveView::LoadCallBack(int tab, int /*loaded_times*/) {
  // Both tabs pass through here as they load, and they share one bar, so a bar that exists is
  // kept.
  if (!tabbar_.IsCreated()) {
    const std::vector<int> tabs = {TabIndex::achieve_achievement, TabIndex::achieve_medal};
    if (tabbar_.Create(*this, {tabs, ViewTabbar::Titles("Achieve", "TabGroup", tabs.size())},
                       [this](int t) { ChangeToIndex(t); }))
      if (TabbarTwo* bar = tabbar_.GetBar()) bar->SetSpaceInterval(kTabSpace);
  }
  if (tab == TabIndex::achieve_achievement) achieve_page_->InitPage(this);
  else if (tab == TabIndex::achieve_medal) medal_page_->InitPage(this);
}

void AchieveView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void AchieveView::ShowIndexCallBack(int tab) {
  tabbar_.SelectTab(tab);
  if (tab == TabIndex::achieve_achievement) achieve_page_->SelectFirstButton();
  Flush(tab, "all");
}

void AchieveView::OnFlush(const nlohmann::json& param_t, int tab) {
  if (!param_t.is_object()) return;
  if (param_t.contains("all")) {
    if (tab == TabIndex::achieve_achievement) achieve_page_->UpdateData(param_t);
    else if (tab == TabIndex::achieve_medal) medal_page_->UpdateData(param_t);
    FlushAchieveRemind();
    FlushMedalRemind();
  }
  if (param_t.contains("achievementpoints")) FlushAchieveRemind();
  if (param_t.contains("achievemedal")) FlushMedalRemind();
}

// The achievement count is dropped because FlushAchieveRemind asks AchieveData itself; the medal
// count has to be stored, as FlushMedalRemind reads nothing else.
void AchieveView::OnRemindChange(const std::string& name, int count) {
  if (name == RemindName::AchieveAchievement) {
    Flush(0, "achievementpoints");
  } else if (name == RemindName::AchieveMedal) {
    medal_remind_ = count;
    Flush(0, "achievemedal");
  }
}

void AchieveView::FlushAchieveRemind() {
  tabbar_.SetRemind(TabIndex::achieve_achievement,
                    AchieveData::Instance && AchieveData::Instance->GetAchievementData() > 0);
}

void AchieveView::FlushMedalRemind() { tabbar_.SetRemind(TabIndex::achieve_medal, medal_remind_ > 0); }

void AchieveView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  achieve_page_->ResetSelection();
}

void AchieveView::ReleaseCallBack() {
  achieve_page_->DeleteMe();
  medal_page_->DeleteMe();
  tabbar_.Release();
}
