/*
 * Runs the guild welfare window: it names the layouts for each tab, owns one page object per tab
 * and passes load, flush and release on to them. The pages are made in the constructor and stay in
 * page_list_, while the tab bar, its registration and the reminder binding come with the first
 * load and go with ReleaseCallBack. Reminder names are mapped to tab indices, which place the red
 * dots on the bar.
 */
#include "game/guild_welfare/guild_welfare_view.h"

#include <vector>

#include "audio/audio_manager.h"
#include "game/common/language.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/other_event_type.h"
#include "game/guild_welfare/guild_welfare_pages.h"
#include "runtime/event_system.h"

namespace {
constexpr int kTabs[] = {TabIndex::guild_welfare_group_buy, TabIndex::guild_welfare_privilege,
                         TabIndex::guild_welfare_shop};
}  // namespace

GuildWelfareView::GuildWelfareView() : XuiBaseView(ViewName::GuildWelfareView) {
  is_modal = true;
  is_async_load = false;
  def_index = TabIndex::guild_welfare_group_buy;
  texture_path_list = {"res/xui/guild_welfare.png", "res/xui/secretshop.png"};
  SetTitlePath(ResPath::GetGuildWelfarePath("title"));
  using E = XuiConfigEntry;
  const std::vector<int> all(std::begin(kTabs), std::end(kTabs));
  // The tab list of an entry says which tabs use that layout. The shop tab is in four of the six:
  // common 1, guild welfare 1, guild welfare 3 and common 2, so its own part sits between the
  // shared ones.
  config_tab = {E{"common_ui_cfg", 1, all},
                E{"guild_welfare_ui_cfg", 1, all},
                E{"guild_welfare_ui_cfg", 2, {TabIndex::guild_welfare_group_buy}},
                E{"guild_welfare_ui_cfg", 3, {TabIndex::guild_welfare_shop}},
                E{"guild_welfare_ui_cfg", 4, {TabIndex::guild_welfare_privilege}},
                E{"common_ui_cfg", 2, all}};
  page_list_[TabIndex::guild_welfare_group_buy] = std::make_unique<GuildGroupBuyPage>();
  page_list_[TabIndex::guild_welfare_shop] = std::make_unique<GuildShopPage>();
  page_list_[TabIndex::guild_welfare_privilege] = std::make_unique<GuildPrivilegePage>();
}

GuildWelfareView::~GuildWelfareView() = default;

TabPage* GuildWelfareView::GetPage(int tab) const {
  // Using find instead of operator[] keeps an unknown tab from adding a null page, which
  // ReleaseCallBack would dereference.
  auto it = page_list_.find(tab);
  return it == page_list_.end() ? nullptr : it->second.get();
}

void GuildWelfareView::LoadCallBack(int tab, int loaded_times) {
  if (loaded_times == 1 && !tabbar_) {
    InitTabbar();
    // If the scroll_bar node is absent this binding is still made, and RemindChange then does
    // nothing because tabbar_ is null.
    remind_event_ = GlobalEventSystem::Bind(OtherEventType::REMIND_CAHANGE,
                                            [this](const std::string& name, int count) { RemindChange(name, count); });
  }
  if (TabPage* page = GetPage(tab)) page->InitPage(this);
}

void GuildWelfareView::InitTabbar() {
  engine::Node* parent = GetNode("scroll_bar");
  if (!parent) return;
  tabbar_ = std::make_unique<ScrollTabbar>();
  const engine::Size size = parent->GetContentSize();
  tabbar_->SetViewSize(size.width, size.height);
  tabbar_->CreateWithNameList(
      parent, 0, 0, [this](int position) { ChangeToIndex(position); },
      ViewTabbar::Titles("GuildWelfare", "TabGroup", std::size(kTabs)));
  // RemindChange runs only when the event fires, so reminders lit before the bar existed are read
  // here.
  UptateTabbarRemind();
  fun_ui_ = std::make_unique<TabbarFunUi>(*tabbar_, std::vector<int>(std::begin(kTabs), std::end(kTabs)));
  if (ViewManager::Instance) ViewManager::Instance->RegsiterTabFunUi(ViewName::GuildWelfareView, fun_ui_.get());
}

int GuildWelfareView::TabOfRemind(std::string_view name) {
  if (name == RemindName::GuildGroupBuy) return TabIndex::guild_welfare_group_buy;
  if (name == RemindName::GuildShop) return TabIndex::guild_welfare_shop;
  if (name == RemindName::GuildPrivilege) return TabIndex::guild_welfare_privilege;
  // The event can carry a reminder that has no tab here; 0 tells RemindChange to pass over it.
  return 0;
}

void GuildWelfareView::UptateTabbarRemind() {
  if (!tabbar_ || !RemindManager::Instance) return;
  for (std::string_view name : {RemindName::GuildGroupBuy, RemindName::GuildShop, RemindName::GuildPrivilege})
    tabbar_->SetRemindByIndex(TabOfRemind(name), RemindManager::Instance->GetRemind(name) > 0);
}

void GuildWelfareView::RemindChange(std::string_view name, int count) {
  const int tab = TabOfRemind(name);
  if (tab && tabbar_) tabbar_->SetRemindByIndex(tab, count > 0);
}

void GuildWelfareView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void GuildWelfareView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void GuildWelfareView::ShowIndexCallBack(int tab) {
  if (tabbar_) tabbar_->ChangeToIndex(tab);
  Flush(tab);
}

void GuildWelfareView::OnFlush(const nlohmann::json& params, int tab) {
  if (TabPage* page = GetPage(tab)) page->UpdateData(params);
}

void GuildWelfareView::ReleaseCallBack() {
  // Unbinding comes first, so no reminder callback reaches a bar being torn down. The exchange
  // leaves 0 behind, so the old handle is not used twice.
  GlobalEventSystem::UnBind(std::exchange(remind_event_, 0));
  if (tabbar_) tabbar_->DeleteMe();
  // A null tabbar_ is also what lets LoadCallBack build the bar and bind the event again on a new
  // first load.
  tabbar_.reset();
  for (auto& [tab, page] : page_list_) page->DeleteMe();
  // ViewManager was given the raw fun_ui_ pointer, so the registration ends before the object is
  // freed.
  if (ViewManager::Instance) ViewManager::Instance->UnRegsiterTabFunUi(ViewName::GuildWelfareView);
  fun_ui_.reset();
}
