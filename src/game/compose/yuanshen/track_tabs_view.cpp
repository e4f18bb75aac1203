#include "game/compose/yuanshen/track_tabs_view.h"

#include "audio/audio_manager.h"
#include "game/common/language.h"
#include "game/common/remind_manager.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/events/other_event_type.h"

TrackTabsView::TrackTabsView(std::string_view name, std::vector<int> tabs, std::vector<TabRemind> reminds,
                             std::string_view titles_module)
    : XuiBaseView(name), tabs_(std::move(tabs)), reminds_(std::move(reminds)), titles_module_(titles_module) {
  is_modal = true;
  is_async_load = true;
  if (!tabs_.empty()) def_index = tabs_.front();
}

TrackTabsView::~TrackTabsView() = default;

TabPage* TrackTabsView::GetPage(int tab) const {
  auto it = page_list.find(tab);
  return it == page_list.end() ? nullptr : it->second.get();
}

void TrackTabsView::LoadCallBack(int tab, int loaded_times) {
  if (loaded_times <= 1) {
    if (!tabbar_) InitTabar(tab);
    remind_handler = ScopedBinding(GlobalEventSystem::Bind(
        OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int count) { RemindChange(name, count); }));
  }
  if (TabPage* page = GetPage(tab)) page->InitPage(this);
}

void TrackTabsView::InitTabar(int tab) {
  engine::Node* root = GetRootNode();
  if (!root) return;
  std::vector<std::string> titles;
  for (int i = 1; i <= static_cast<int>(tabs_.size()); ++i)
    titles.push_back(Language::Get(titles_module_, "TabGrop", i).value_or(std::to_string(i)));
  tabbar_ = std::make_unique<TabbarTwo>();
  TabbarStyle style;
  style.normal = ResPath::GetCommon("toggle_3_normal");
  style.selected = ResPath::GetCommon("toggle_3_select");
  style.w = 110;
  style.h = 60;
  style.font_size = 20;
  tabbar_->CreateWithNameList(
      root, 40, -52,
      [this](int position) {
        if (position >= 1 && position <= static_cast<int>(tabs_.size()))
          ChangeToIndex(tabs_[static_cast<std::size_t>(position - 1)]);
      },
      titles, false, style);
  tabbar_->SetSpaceInterval(TabbarTwo::kSpace);
  tabbar_->ChangeToIndex(tab);
  tabbar_fun_ui_ = std::make_unique<TabbarFunUi>(*tabbar_, tabs_);
  tabbar = tabbar_fun_ui_.get();
  if (ViewManager::Instance) ViewManager::Instance->RegsiterTabFunUi(GetViewName(), tabbar_fun_ui_.get());
}

void TrackTabsView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void TrackTabsView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void TrackTabsView::ShowIndexCallBack(int tab) {
  if (tabbar_) tabbar_->ChangeToIndex(tab);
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
  if (!tabbar_) return;
  if (pair) {
    tabbar_->SetRemindByIndex(pair->first, pair->second > 0);
    return;
  }
  for (const TabRemind& r : reminds_)
    tabbar_->SetRemindByIndex(r.tab, RemindManager::Instance && RemindManager::Instance->GetRemind(r.name) > 0);
}

void TrackTabsView::ReleaseCallBack() {
  for (auto& [tab, page] : page_list) page->DeleteMe();
  if (ViewManager::Instance) ViewManager::Instance->UnRegsiterTabFunUi(GetViewName());
  tabbar = nullptr;
  remind_handler = ScopedBinding();
  if (tabbar_) tabbar_->DeleteMe();
  tabbar_.reset();
  tabbar_fun_ui_.reset();
}
