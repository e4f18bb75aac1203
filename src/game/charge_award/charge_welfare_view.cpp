/*
 * Runs the tabbed welfare window: a tab bar on top and one page object behind each tab. The first
 * load builds the bar, binds the events and registers the bar with the view manager; each tab's
 * load then initialises that tab's page. A tap goes through SelectTabCallback, and showing a tab
 * syncs the bar and title and requests the flush that updates the page. Reminder events move the
 * dots, and data events decide whether tabs 3 and 4 are visible. Release undoes the load but keeps
 * the page objects.
 */
#include "game/charge_award/charge_welfare_view.h"

#include <string>
#include <utility>
#include <vector>

#include "audio/audio_manager.h"
#include "game/charge_award/charge_award_data.h"
#include "game/charge_award/charge_award_event.h"
#include "game/charge_award/charge_welfare_pages.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/other_event_type.h"
#include "game/investplan/invest_plan_data.h"
#include "game/investplan/invest_plan_event.h"

namespace {
// The order is the bar's order: InitTabbar maps a tapped position to an entry here, so the length
// has to match kTabs.
constexpr int kTabList[] = {TabIndex::charge_award_page1, TabIndex::charge_award_page2, TabIndex::charge_award_page3,
                            TabIndex::charge_award_page4, TabIndex::charge_award_page5, TabIndex::charge_award_page6};

// The registered bar: the unlock check's refresh shows no tab whose showing the window decides.
class WelfareTabFunUi : public TabbarFunUi {
 public:
  using TabbarFunUi::TabbarFunUi;
  // OnInvestPlanDataChange and OnDataChange set the two skipped tabs on the bar directly;
  // forwarding them here could bring back a tab those rules had hidden.
  void SetTabVisible(int tab) override {
    if (tab == TabIndex::charge_award_page3 || tab == TabIndex::charge_award_page4) return;
    TabbarFunUi::SetTabVisible(tab);
  }
};
}  // namespace

ChargeWelfareView::ChargeWelfareView() : XuiBaseView(ViewName::ChargeAwardView) {
  def_index = TabIndex::charge_award_page1;
  is_modal = true;
  SetTitlePath(TitlePath(TabIndex::charge_award_page1));
  texture_path_list = {"res/xui/charge_award.png", "res/xui/invest_plan.png", "res/xui/xinqutehui.png",
                       "res/xui/charge.png",       "res/xui/role_create.png", "res/xui/pet_gift.png"};
  const std::vector<int> all(std::begin(kTabList), std::end(kTabList));
  using E = XuiConfigEntry;
  config_tab.push_back(E{"common_ui_cfg", 1, all});
  // Each page layout is tied to its own tab, while the common ones before and after it are listed
  // for all six.
  for (int tab : kTabList) config_tab.push_back(E{"charge_welfare_ui_cfg", tab, {tab}});
  config_tab.push_back(E{"common_ui_cfg", 2, all});
  page_list_ = charge_welfare::MakePages();
}

ChargeWelfareView::~ChargeWelfareView() = default;

std::string ChargeWelfareView::TitlePath(int tab) {
  return ResPath::GetChargeAwardPath("wnd_title" + std::to_string(tab));
}

// The window keeps ownership. A tab without a page gives null, which the callers test.
TabPage* ChargeWelfareView::GetPage(int tab) const {
  auto it = page_list_.find(tab);
  return it == page_list_.end() ? nullptr : it->second.get();
}

// The 0 for an unknown name lets RemindChange ignore reminders that belong to other windows.
int ChargeWelfareView::TabOfRemind(std::string_view name) {
  if (name == RemindName::ChargeEveryDay) return TabIndex::charge_award_page1;
  if (name == RemindName::ChargeAwardView) return TabIndex::charge_award_page2;
  if (name == RemindName::InvestPlan) return TabIndex::charge_award_page3;
  if (name == RemindName::Gift648View) return TabIndex::charge_award_page4;
  if (name == RemindName::DiscountGiftView) return TabIndex::charge_award_page5;
  if (name == RemindName::DailyDoubleGiftView) return TabIndex::charge_award_page6;
  return 0;
}

void ChargeWelfareView::LoadCallBack(int tab, int loaded_times) {
  // Loading can happen again for other tabs, so the bar and the event bindings are made only once;
  // a second pass would overwrite the handles that release needs. The page initialisation below
  // stays outside this guard.
  if (loaded_times <= 1 && !tabbar_) {
    InitTabbar();
    remind_evt_ = GlobalEventSystem::Bind(OtherEventType::REMIND_CAHANGE,
                                          [this](const std::string& name, int count) { RemindChange(name, count); });
    gift648_evt_ = GlobalEventSystem::Bind(ChargeAwardGiftEvent::Gift648DataBack, [this] { OnDataChange(); });
    invest_evt_ = GlobalEventSystem::Bind(InvestPlanEvent::InvestPlanDataChange, [this] { OnInvestPlanDataChange(); });
    // fun_ui_ is still null when InitTabbar found no root node.
    if (fun_ui_ && ViewManager::Instance) ViewManager::Instance->RegsiterTabFunUi(GetViewName(), fun_ui_.get());
  }
  if (TabPage* page = GetPage(tab)) page->InitPage(this);
}

void ChargeWelfareView::InitTabbar() {
  engine::Node* root = GetRootNode();
  if (!root) return;
  tabbar_ = std::make_unique<TabbarTwo>();
  TabbarStyle style;
  style.normal = ResPath::GetCommon("toggle_3_normal");
  style.selected = ResPath::GetCommon("toggle_3_select");
  style.font_size = 22;
  tabbar_->Create(
      root, ViewTabbar::kX, ViewTabbar::kY,
      [this](int position) {
        // Positions count from 1 and the array from 0: position 4 picks kTabList[3],
        // charge_award_page4.
        if (position >= 1 && position <= kTabs) SelectTabCallback(kTabList[position - 1]);
      },
      ViewTabbar::Titles("Charge", "TabGroup", kTabs), style);
  ViewTabbar::FitWindowAboveBar(*this, *tabbar_);
  const std::vector<int> all(std::begin(kTabList), std::end(kTabList));
  // The adapter works on *tabbar_, so the bar must exist first. The base class then gets a bare
  // pointer to it, while fun_ui_ keeps ownership.
  fun_ui_ = std::make_unique<WelfareTabFunUi>(*tabbar_, all);
  tabbar = fun_ui_.get();
  // The events report only later changes, so the current counts are read once here to set the
  // first dots.
  if (RemindManager::Instance)
    for (std::string_view name :
         {RemindName::ChargeEveryDay, RemindName::ChargeAwardView, RemindName::InvestPlan, RemindName::Gift648View,
          RemindName::DiscountGiftView, RemindName::DailyDoubleGiftView})
      tabbar_->SetRemindByIndex(TabOfRemind(name), RemindManager::Instance->GetRemind(name) > 0);
  OnDataChange();
}

void ChargeWelfareView::OnDataChange() {
  if (!tabbar_) return;
  // Missing singletons leave the tab visible: no view manager counts as allowed, and no award data
  // as unclaimed. Only gift state 2 hides it as claimed.
  const bool allowed =
      !ViewManager::Instance || ViewManager::Instance->CanShowUi(GetViewName(), TabIndex::charge_award_page4);
  const bool claimed = ChargeAwardData::Instance && ChargeAwardData::Instance->GetGift648State() == 2;
  tabbar_->SetToggleVisible(TabIndex::charge_award_page4, allowed && !claimed);
}

void ChargeWelfareView::OnInvestPlanDataChange() {
  if (!tabbar_) return;
  // The default is the opposite of tab 4's: without invest plan data the tab is hidden.
  tabbar_->SetToggleVisible(TabIndex::charge_award_page3,
                            InvestPlanData::Instance && InvestPlanData::Instance->GetInvestplanIconOpen());
}

void ChargeWelfareView::RemindChange(std::string_view name, int count) {
  const int tab = TabOfRemind(name);
  // A count of 0 clears the dot.
  if (tab && tabbar_) tabbar_->SetRemindByIndex(tab, count > 0);
}

void ChargeWelfareView::SelectTabCallback(int tab) {
  SetTitlePath(TitlePath(tab));
  ChangeToIndex(tab);
}

void ChargeWelfareView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void ChargeWelfareView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void ChargeWelfareView::ShowIndexCallBack(int tab) {
  if (tabbar_) {
    // The tab may be shown without a tap on the bar, so the bar's selection is brought into line
    // here.
    tabbar_->ChangeToIndex(tab);
    // A selected toggle takes its own picture's height.
    ViewTabbar::FitWindowAboveBar(*this, *tabbar_);
  }
  SetTitlePath(TitlePath(tab));
  Flush(tab);
}

void ChargeWelfareView::OnFlush(const nlohmann::json& params, int tab) {
  // Tab 3's visibility is checked again on every flush, whichever tab is being flushed.
  OnInvestPlanDataChange();
  if (TabPage* page = GetPage(tab)) page->UpdateData(params);
}

void ChargeWelfareView::ReleaseCallBack() {
  // exchange leaves 0 in each member, so a second release cannot unbind an old handle again.
  GlobalEventSystem::UnBind(std::exchange(remind_evt_, 0));
  GlobalEventSystem::UnBind(std::exchange(gift648_evt_, 0));
  GlobalEventSystem::UnBind(std::exchange(invest_evt_, 0));
  if (tabbar_) tabbar_->DeleteMe();
  // An empty tabbar_ is also what lets the next first load build the bar again.
  tabbar_.reset();
  // The pages stay in the map, which only the constructor fills; erasing them would leave a later
  // load with nothing to initialise.
  for (auto& [tab, page] : page_list_) page->DeleteMe();
  if (ViewManager::Instance) ViewManager::Instance->UnRegsiterTabFunUi(GetViewName());
  // Cleared before fun_ui_ frees the object it points to.
  tabbar = nullptr;
  fun_ui_.reset();
}
