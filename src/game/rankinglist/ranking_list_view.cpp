/*
 * The constructor only declares the window: its layouts per tab, its pages and a tab bar without
 * nodes. The callbacks do the rest: the first load builds the tab bar, later loads initialise the
 * page of their tab and try for the equipment panel until it exists, and showing a tab flushes its
 * page and switches the panel on or off. ReleaseCallBack takes the node side down again but keeps
 * the page and tab bar objects, as only the constructor makes them.
 */
#include "game/rankinglist/ranking_list_view.h"

#include <string>
#include <vector>

#include "audio/audio_manager.h"
#include "engine/log.h"
#include "game/browse/browse_ctrl.h"
#include "game/browse/browse_data.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/rankinglist/pages/rank_pages.h"
#include "game/rune/rune_ctrl.h"

namespace {

// This order is shared: the titles are read as TabGroup entries 1 to 6 in step with it, and
// TabbarFunUi gets the same list. A tab added or moved here needs its title moved to the same
// place.
constexpr int kTabs[] = {TabIndex::rank_top_man, TabIndex::rank_level, TabIndex::rank_battle,
                         TabIndex::rank_wing,    TabIndex::rank_honor, TabIndex::rank_juewei};
constexpr int kTabbarX = 40;
constexpr int kTabbarY = 465;
constexpr int kTabbarZ = 50;

}  // namespace

RankingListView::RankingListView() : XuiBaseView(ViewName::RankingList) {
  is_modal = true;
  is_async_load = true;
  def_index = TabIndex::rank_top_man;
  texture_path_list = {"res/xui/rankinglist.png", "res/xui/equipbg.png", "res/xui/wing.png", "res/xui/role.png",
                       "res/xui/equip_forge.png"};
  using E = XuiConfigEntry;
  // The four tabs that share layout 9. HasRolePanel names the same four by hand, so a new list tab
  // has to be added in both places.
  const std::vector<int> lists = {TabIndex::rank_level, TabIndex::rank_battle, TabIndex::rank_honor,
                                  TabIndex::rank_juewei};
  // Layouts 1 to 6 belong to one tab each, in the order of kTabs; the top-man tab takes layout 8
  // as well.
  config_tab = {E{"common_ui_cfg", 1, {0}},
                E{"rankinglist_ui_cfg", 9, lists},
                E{"common_ui_cfg", 2, {0}},
                E{"rankinglist_ui_cfg", 8, {TabIndex::rank_top_man}},
                E{"rankinglist_ui_cfg", 1, {TabIndex::rank_top_man}},
                E{"rankinglist_ui_cfg", 2, {TabIndex::rank_level}},
                E{"rankinglist_ui_cfg", 3, {TabIndex::rank_battle}},
                E{"rankinglist_ui_cfg", 4, {TabIndex::rank_wing}},
                E{"rankinglist_ui_cfg", 5, {TabIndex::rank_honor}},
                E{"rankinglist_ui_cfg", 6, {TabIndex::rank_juewei}},
                E{"rankinglist_ui_cfg", 7, {0}}};
  title_path = ResPath::GetRankingList("rank_title");

  page_list[TabIndex::rank_top_man] = std::make_unique<RankTopManPage>();
  page_list[TabIndex::rank_level] = std::make_unique<RankLevelPage>();
  page_list[TabIndex::rank_battle] = std::make_unique<RankBattlePage>();
  page_list[TabIndex::rank_wing] = std::make_unique<RankWingPage>();
  page_list[TabIndex::rank_honor] = std::make_unique<RankHonorPage>();
  page_list[TabIndex::rank_juewei] = std::make_unique<RankJueWeiPage>();
  for (auto& [tab, page] : page_list) page->New();
  tabbar_ = std::make_unique<TabbarTwo>();
}

RankingListView::~RankingListView() = default;

TabPage* RankingListView::GetPage(int tab) const {
  auto it = page_list.find(tab);
  return it == page_list.end() ? nullptr : it->second.get();
}

bool RankingListView::HasRolePanel(int tab) {
  return tab == TabIndex::rank_level || tab == TabIndex::rank_battle || tab == TabIndex::rank_honor ||
         tab == TabIndex::rank_juewei;
}

void RankingListView::LoadCallBack(int tab, int loaded_times) {
  if (loaded_times == 1) CreateTabbar();
  // The panel's layout comes with the first list tab, which need not be the first tab loaded.
  if (!role_info_) CreateRoleInfoWidget();
  if (TabPage* page = GetPage(tab)) page->InitPage(this);
}

void RankingListView::CreateTabbar() {
  engine::Node* root = GetRootNode();
  if (!root || !tabbar_) return;
  std::vector<std::string> titles;
  // A title missing from the language table falls back to its number, such as "4", so the bar
  // still gets one title per entry of kTabs.
  for (int i = 1; i <= static_cast<int>(std::size(kTabs)); ++i)
    titles.push_back(Language::Get("RankingList", "TabGroup", i).value_or(std::to_string(i)));
  tabbar_->Create(
      root, kTabbarX, kTabbarY, [this](int tab) { ChangeToIndex(tab); }, titles);
  if (engine::Node* bar = tabbar_->GetView()) {
    bar->SetName("ranking_tabbar");
    bar->SetLocalZOrder(kTabbarZ);  // above the tab strip of the layout
  }
  tabbar_fun_ui_ = std::make_unique<TabbarFunUi>(*tabbar_, std::vector<int>(std::begin(kTabs), std::end(kTabs)));
  tabbar = tabbar_fun_ui_.get();
  if (ViewManager::Instance) ViewManager::Instance->RegsiterTabFunUi(ViewName::RankingList, tabbar_fun_ui_.get());
}

// Leaves role_info_ null when the layout node or the placeholder is not there yet, or when the
// panel cannot be built. LoadCallBack tests that null and tries again with the next tab loaded.
void RankingListView::CreateRoleInfoWidget() {
  const XuiNodeList& nodes = GetNodeList();
  auto it = nodes.find("layout_role_show");
  if (it == nodes.end() || !it->second.node) return;
  engine::Node* parent = it->second.node.get();
  const auto ph = GetPlaceholder("ph_role_info_widget");
  if (!ph) return;
  role_info_ = std::make_unique<RoleInfoView>();
  if (!role_info_->CreateViewByUIConfig(*ph, "player_equip", false)) {
    role_info_.reset();
    return;
  }
  parent->AddChild(role_info_->GetView(), 10);
  for (engine::Text* text : role_info_->GetTextNodes()) text->SetVisible(false);
  // Hidden until ShowIndexCallBack finds that the shown tab has the panel.
  role_info_->GetView()->SetVisible(false);
  // The callback reads role_bg_ when it runs, not now: ShowIndexCallBack looks the picture up
  // later, and until then the pointer is null and the change of background is skipped.
  role_info_->SetBgCallBack([this](bool on) {
    if (role_bg_) role_bg_->LoadTexture(ResPath::GetBigPainting(on ? "role_bg_1_2" : "role_bg_1", true));
  });
}

void RankingListView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  if (tabbar_ && GetShowIndex() > 0) tabbar_->ChangeToIndex(GetShowIndex());
}

void RankingListView::ShowIndexCallBack(int tab) {
  if (tabbar_) tabbar_->ChangeToIndex(tab);
  Flush(tab);
  if (role_info_ && role_info_->GetView()) role_info_->GetView()->SetVisible(HasRolePanel(tab));
  // Only the list tabs load the panel's background.
  const XuiNodeList& nodes = GetNodeList();
  if (auto it = nodes.find("layout_role_Bg"); it != nodes.end() && it->second.node)
    role_bg_ = dynamic_cast<engine::ImageView*>(it->second.node->FindDescendantByName("role_bg"));
  if (role_info_) role_info_->SetShowGoldEq(1);
}

void RankingListView::OnFlush(const nlohmann::json& param_t, int tab) {
  if (tab == 0) return;
  if (TabPage* page = GetPage(tab)) page->UpdateData(param_t);
}

void RankingListView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void RankingListView::ReleaseCallBack() {
  role_info_.reset();
  // ViewManager was given a plain pointer to tabbar_fun_ui_, and the inherited tabbar is another.
  // Both are withdrawn before the object is reset, and it goes after the DeleteMe of the tab bar
  // it refers to.
  if (ViewManager::Instance) ViewManager::Instance->UnRegsiterTabFunUi(ViewName::RankingList);
  tabbar = nullptr;
  if (tabbar_) tabbar_->DeleteMe();
  tabbar_fun_ui_.reset();
  for (auto& [tab, page] : page_list) page->DeleteMe();
  // A plain pointer into the window's layout, which does not keep the picture alive, so it must
  // not outlast the release.
  role_bg_ = nullptr;
  if (BrowseCtrl::Instance) BrowseCtrl::Instance->ClearOutLineData();
}

// The two halves are independent: without a panel the rune feature still learns the role. A record
// with no ENTITY_ID passes 0 as the role's id.
void RankingListView::SetRoleInfoVo(const BrowseRoleRecord& record) {
  DebugLog("RankingListView: equipment of ", record.name);
  if (role_info_) role_info_->SetRoleData(record);
  auto it = record.attrs.find(OBJ_ATTR::ENTITY_ID);
  if (RuneCtrl::Instance)
    RuneCtrl::Instance->SelectOtherRoleRune(1, it == record.attrs.end() ? 0 : it->second, record.name);
}
