/*
 * Acts as a shell around the buy and sell pages: each page is set up when its tab loads, and
 * flushes are passed on to the page of the current tab. A click on the bar goes through
 * ChangeToIndex, and ShowIndexCallBack then moves the bar and flushes the page. The bar, its
 * TabbarFunUi wrapper and the registration with ViewManager depend on one another, so the first
 * load makes them in that order and release undoes them in reverse.
 */
#include "game/consign/consign_view.h"

#include <string>
#include <vector>

#include "audio/audio_manager.h"
#include "engine/text.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/consign/consign_ctrl.h"
#include "game/consign/page/consign_buy_item_page.h"
#include "game/consign/page/consign_my_item_page.h"
#include "game/events/object_event_type.h"
#include "game/role/role_data.h"

ConsignView::ConsignView() : XuiBaseView(ViewName::Consign) {
  def_index = TabIndex::consign_buy_item;
  texture_path_list = {"res/xui/consign.png"};
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}}, E{"consign_ui_cfg", 1, {0}},
                E{"consign_ui_cfg", 2, {TabIndex::consign_buy_item}},
                E{"consign_ui_cfg", 3, {TabIndex::consign_my_item}}, E{"common_ui_cfg", 2, {0}}};
  // There is no page under cosign_record, so GetPage gives null for it and a flush there does
  // nothing.
  page_list[TabIndex::consign_buy_item] = std::make_unique<ConsignBuyItemPage>();
  page_list[TabIndex::consign_my_item] = std::make_unique<ConsignMyItemPage>();
}

ConsignView::~ConsignView() = default;

TabPage* ConsignView::GetPage(int key) const {
  auto it = page_list.find(key);
  return it == page_list.end() ? nullptr : it->second.get();
}

void ConsignView::LoadCallBack(int tab, int loaded_times) {
  // Stands before the guard because each tab's page needs its own InitPage, while the bar and the
  // binding below are made once.
  if (TabPage* page = GetPage(tab)) page->InitPage(this);
  if (loaded_times > 1) return;
  attr_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_ATTR_CHANGE, [this](int key, std::int64_t, std::int64_t) {
        if (key == OBJ_ATTR::ACTOR_COIN) FlushGold();
      }));
  if (engine::Node* holder = GetNode("layout_common_bg")) {
    std::vector<std::string> titles;
    if (const nlohmann::json* list = Language::GetRaw("Consign", "TabGroup"); list && list->is_array())
      for (const nlohmann::json& t : *list)
        if (t.is_string()) titles.push_back(t.get<std::string>());
    TabbarStyle style;
    style.normal = ResPath::GetCommon("toggle_2_normal");
    tabbar_ = std::make_unique<TabbarTwo>();
    tabbar_->Create(
        holder, 30, holder->GetContentSize().height - 110, [this](int key) { ChangeToIndex(key); }, titles, style);
    if (tabbar_->GetView()) tabbar_->GetView()->SetName("consign_tabbar");
    // The records page lives in the bag's market tab only.
    tabbar_->SetToggleVisible(TabIndex::cosign_record, false);
    // The wrapper is built on the bar itself, so the bar must outlive it. Its key list names all
    // three tabs, the hidden one included.
    tabbar_fun_ui_ = std::make_unique<TabbarFunUi>(
        *tabbar_, std::vector<int>{TabIndex::consign_buy_item, TabIndex::consign_my_item, TabIndex::cosign_record});
    tabbar = tabbar_fun_ui_.get();
    // The manager gets a raw pointer and this window keeps ownership, so the entry must be removed
    // before the wrapper is destroyed.
    if (ViewManager::Instance) ViewManager::Instance->RegsiterTabFunUi(ViewName::Consign, tabbar_fun_ui_.get());
  }
  FlushGold();
}

void ConsignView::OpenCallBack() {
  // Sent on each opening, whichever tab is shown; the search request comes from the buy page's own
  // UpdateData.
  if (ConsignCtrl::Instance) ConsignCtrl::Instance->SendGetMyConsignItemsReq();
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void ConsignView::ShowIndexCallBack(int tab) {
  // The tab can be changed by code as well as by a click, so the bar is moved to match.
  if (tabbar_) tabbar_->ChangeToIndex(tab);
  Flush(tab);
}

void ConsignView::OnFlush(const nlohmann::json& param_t, int tab) {
  if (TabPage* page = GetPage(tab)) page->UpdateData(param_t);
}

void ConsignView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void ConsignView::ReleaseCallBack() {
  // The pages are emptied but stay in page_list, ready for InitPage on a later load.
  for (auto& [key, page] : page_list) page->DeleteMe();
  if (ViewManager::Instance) ViewManager::Instance->UnRegsiterTabFunUi(ViewName::Consign);
  // This pointer only borrows the wrapper, so it is cleared before the wrapper goes.
  tabbar = nullptr;
  tabbar_fun_ui_.reset();
  if (tabbar_) tabbar_->DeleteMe();
  tabbar_.reset();
  attr_binding_ = ScopedBinding();
}

void ConsignView::FlushGold() {
  // Shows 0 while there is no role data.
  const std::int64_t coin = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_COIN) : 0;
  if (auto* t = GetNode<engine::Text>("txt_gold")) t->SetString(std::to_string(coin));
}
