/*
 * Drives two modal windows: the six-tab land-war rank window and the separate award window. The
 * rank window owns one page object per tab and forwards loading, flushing and release to it, while
 * reminder events set the marks on its tab bar. The award window requests the gift record on
 * opening and draws the stored one through OnUpdataRank, both when a button is selected and when
 * the gift event arrives. Both windows bind events with callbacks that capture this, so their
 * ReleaseCallBack has to drop the bindings.
 */
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_rank_view.h"

#include "audio/audio_manager.h"
#include "engine/text.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/view_name.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/cross_service_zonghengdalu/cell/zong_heng_da_lu_rank_cells.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_ctrl.h"
#include "game/cross_service_zonghengdalu/page/zong_heng_da_lu_rank_pages.h"
#include "game/events/other_event_type.h"
#include "runtime/format_text.h"

namespace {

constexpr double kButtonGap = 20;
constexpr double kAwardRowH = 58;
// The personal and the camp tiers: the only two kinds the window has lines for.
constexpr int kButtons = 2;

void PlaySound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

}  // namespace

// A tab added here also needs a layout entry in config_tab and a page in page_list; the title
// lookup in LoadCallBack takes its count from this list.
const std::vector<int>& CrossServiceZongHengDaLuRankView::Tabs() {
  static const std::vector<int> kTabs = {TabIndex::zonghengdalu_rank_page1, TabIndex::zonghengdalu_rank_page2,
                                         TabIndex::zonghengdalu_rank_page3, TabIndex::zonghengdalu_rank_page4,
                                         TabIndex::zonghengdalu_rank_page5, TabIndex::zonghengdalu_rank_page6};
  return kTabs;
}

CrossServiceZongHengDaLuRankView::CrossServiceZongHengDaLuRankView()
    : XuiBaseView(ViewName::CrossServiceZongHengDaLuRankView) {
  is_modal = true;
  is_async_load = false;
  def_index = TabIndex::zonghengdalu_rank_page1;
  title_path = ResPath::GetRankingList("rank_title");
  texture_path_list = {"res/xui/rankinglist.png", "res/xui/cross_activity.png"};
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}},
                E{"cross_zonghendalu_ui_cfg", 10, {TabIndex::zonghengdalu_rank_page1}},
                E{"cross_zonghendalu_ui_cfg", 11, {TabIndex::zonghengdalu_rank_page2}},
                E{"cross_zonghendalu_ui_cfg", 5, {TabIndex::zonghengdalu_rank_page3}},
                E{"cross_zonghendalu_ui_cfg", 14, {TabIndex::zonghengdalu_rank_page4}},
                E{"cross_zonghendalu_ui_cfg", 17, {TabIndex::zonghengdalu_rank_page5}},
                E{"cross_zonghendalu_ui_cfg", 18, {TabIndex::zonghengdalu_rank_page6}},
                E{"common_ui_cfg", 2, {0}}};
  // The pages live as long as the window object, not as long as its loaded nodes: ReleaseCallBack
  // calls DeleteMe but keeps them in the map, so the same object gets InitPage again on a later
  // load.
  page_list[TabIndex::zonghengdalu_rank_page1] = std::make_unique<CrossServiceZongHengDaLuPersonalRankPage>();
  page_list[TabIndex::zonghengdalu_rank_page2] = std::make_unique<CrossServiceZongHengDaLuTeamRankPage>();
  page_list[TabIndex::zonghengdalu_rank_page3] = std::make_unique<CrossServiceZongHengDaLuAwardsPage>();
  page_list[TabIndex::zonghengdalu_rank_page4] = std::make_unique<CrossServiceZongHengDaLuMineralPage>();
  page_list[TabIndex::zonghengdalu_rank_page5] = std::make_unique<CrossServiceZongHengDaLuKunShouZhiDouPage>();
  page_list[TabIndex::zonghengdalu_rank_page6] = std::make_unique<CrossServiceCrossLandDailyRewRankPage>();
}

CrossServiceZongHengDaLuRankView::~CrossServiceZongHengDaLuRankView() = default;

TabPage* CrossServiceZongHengDaLuRankView::GetPage(int tab) const {
  auto it = page_list.find(tab);
  // An unknown tab gives null instead of a new map entry, and the callers here test for it.
  return it == page_list.end() ? nullptr : it->second.get();
}

// The first two tabs, the personal and camp rankings, have no reminder. A name added here must
// also join the list at the end of LoadCallBack, or its mark stays unset until the first change
// event.
int CrossServiceZongHengDaLuRankView::RemindTab(std::string_view name) {
  if (name == RemindName::ZongHengDaLu) return TabIndex::zonghengdalu_rank_page3;
  if (name == RemindName::ZongHengDaLu_Mineral) return TabIndex::zonghengdalu_rank_page4;
  if (name == RemindName::KunShouZhiDou) return TabIndex::zonghengdalu_rank_page5;
  if (name == RemindName::CrossLandDailyRewd) return TabIndex::zonghengdalu_rank_page6;
  return 0;
}

void CrossServiceZongHengDaLuRankView::LoadCallBack(int tab, int loaded_times) {
  // Runs before the loaded_times guard, so the page of each loaded tab is initialised, while the
  // tab bar and the reminder binding below are set up only once.
  if (TabPage* page = GetPage(tab)) page->InitPage(this);
  if (loaded_times > 1) return;
  ViewTabbar::Setup setup{Tabs(), ViewTabbar::Titles("ZongHengDalu", "TabGrop3", Tabs().size())};
  tabbar_.Create(*this, std::move(setup), [this](int t) { ChangeToIndex(t); });
  tabbar_.SelectTab(tab);
  remind_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(OtherEventType::REMIND_CAHANGE, [this](std::string name, int) { RemindChange(name); }));
  // The event reports only later changes, so the current state of each reminder is fetched once
  // here, after the tab bar it marks has been created.
  for (std::string_view n : {RemindName::ZongHengDaLu, RemindName::ZongHengDaLu_Mineral, RemindName::KunShouZhiDou,
                             RemindName::CrossLandDailyRewd})
    RemindChange(n);
}

void CrossServiceZongHengDaLuRankView::RemindChange(std::string_view name) {
  const int tab = RemindTab(name);
  // The event can carry reminders that belong to other windows; those map to 0 and are dropped.
  if (tab == 0 || !RemindManager::Instance) return;
  // The count is read from the manager and not taken from the event, whose number the binding
  // ignores. A count of 2 turns the mark on and 0 turns it off.
  tabbar_.SetRemind(tab, RemindManager::Instance->GetRemind(name) > 0);
}

void CrossServiceZongHengDaLuRankView::OpenCallBack() {
  PlaySound();
  tabbar_.SelectTab(GetShowIndex());
}

void CrossServiceZongHengDaLuRankView::ShowIndexCallBack(int tab) {
  tabbar_.SelectTab(tab);
  // This flush comes back through OnFlush, which hands the parameters to the page of that tab
  // alone.
  Flush(tab, "all");
}

void CrossServiceZongHengDaLuRankView::OnFlush(const nlohmann::json& param_t, int tab) {
  if (TabPage* page = GetPage(tab)) page->UpdateData(param_t);
}

void CrossServiceZongHengDaLuRankView::CloseCallBack() { PlaySound(); }

void CrossServiceZongHengDaLuRankView::ReleaseCallBack() {
  // Covers every page in the map, so DeleteMe must cope with a page whose tab was never loaded and
  // whose InitPage never ran.
  for (auto& [tab, page] : page_list) page->DeleteMe();
  tabbar_.Release();
  remind_binding_ = ScopedBinding();
}

// ---- the award window ----

CrossServiceZongHengDaLuAwardsView::CrossServiceZongHengDaLuAwardsView()
    : XuiBaseView(ViewName::CrossServiceZongHengDaLuAwardsView) {
  is_modal = true;
  is_async_load = false;
  texture_path_list = {"res/xui/cross_server_league.png"};
  // Its own entry: the rank tab's entry sits in the rank window's frame with 80-high tiers, and this
  // stand-alone window needs its own frame, close button and 58-high tiers.
  config_tab = {XuiConfigEntry{"cross_zonghendalu_ui_cfg", 19, {0}}};
}

CrossServiceZongHengDaLuAwardsView::~CrossServiceZongHengDaLuAwardsView() = default;

void CrossServiceZongHengDaLuAwardsView::OpenCallBack() {
  PlaySound();
  // The window does not wait for the answer: it shows the record held so far and redraws when the
  // gift data event fires.
  if (CrossServiceZongHengDaLuCtrl::Instance) CrossServiceZongHengDaLuCtrl::Instance->SendZongHengDaLuRankGift(0);
}

void CrossServiceZongHengDaLuAwardsView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  btn_list_ = MakeLayoutList<CrossServiceZongHengDaLuRankBtnCell>(*this, GetNode("zhdlAwardsRoot"), "tabbarPane",
                                                                  "tabbarItem", {.interval = kButtonGap, .z = 10});
  if (btn_list_) {
    std::vector<ZhdlAwardBtn> btns;
    // Counts from 1 because i serves both as the language entry number and as the kind stored in
    // the button. The state is 0 for now; OnUpdataRank fills in the real one.
    for (int i = 1; i <= kButtons; ++i)
      btns.push_back({Language::Get("ZongHengDalu", "TabGrop3", i).value_or(""), 0, i});
    btn_list_->SetDataList(btns);
    btn_list_->SetSelectCallBack([this](BaseRender* cell, int index) { SelectPageCallback(cell, index); });
  }
  // Without the placeholder or the root node no grid is made, and grid_ stays null; the code that
  // uses it checks for that.
  if (const std::optional<XuiPlaceholder> area = GetPlaceholder("awardPane"); area && GetNode("zhdlAwardsRoot")) {
    const nlohmann::json row = GetPlaceholder("awardCell").value_or(XuiPlaceholder{}).template_node;
    grid_ = std::make_unique<GridScroll>();
    grid_->Create(GetNode("zhdlAwardsRoot"), area->x, area->y, area->w, area->h, 1, area->w, kAwardRowH,
                  LayoutRowFactory<CrossServiceZongHengDaLuRankItemCell>(row), 10);
    if (grid_->GetView()) grid_->GetView()->SetName("zhdl_awards_grid");
  }
  // Selected only after the grid exists, so that a selection callback run by this call finds a
  // grid to fill.
  if (btn_list_) btn_list_->SelectIndex(1);
  // Passes false so that new gift data leaves the scroll position alone; choosing a button passes
  // true and returns the grid to the top.
  gift_binding_ = ScopedBinding(GlobalEventSystem::Bind(CrossServiceEvent::CrossServiceZongHengDaLuRankGiftDataChange,
                                                        [this] { OnUpdataRank(false); }));
}

void CrossServiceZongHengDaLuAwardsView::SelectPageCallback(BaseRender* cell, int index) {
  // A cell without data is ignored, so pageIndex keeps its last valid value.
  if (!cell || !cell->GetData().has_value()) return;
  pageIndex = index;
  OnUpdataRank(true);
}

void CrossServiceZongHengDaLuAwardsView::OnUpdataRank(bool jump) {
  // Stays all zeros when the data singleton is missing, and the getter gives the same zeros before
  // the first record, so the tiers are drawn either way.
  ZongHengDaLuRankGift g;
  if (CrossServiceZongHengDaLuData::Instance) g = CrossServiceZongHengDaLuData::Instance->GetZongHengDaLuRankGiftData();
  if (btn_list_) {
    std::vector<ZhdlAwardBtn> btns;
    for (int i = 1; i <= kButtons; ++i)
      btns.push_back({Language::Get("ZongHengDalu", "TabGrop3", i).value_or(""),
                      i == 1 ? g.myRankGiftState : g.myTeamRankState, i});
    btn_list_->SetDataList(btns);
    // Puts the selection back after the buttons were replaced. It must not run SelectPageCallback,
    // which calls this method and would recurse without end.
    btn_list_->ChangeToIndex(pageIndex);
  }
  std::vector<ZhdlTierRow> rows;
  std::string rank_line, score_line;
  const auto entry = [](const char* key, int n) { return Language::Get("ZongHengDalu", key, n).value_or(""); };
  if (pageIndex == 1) {
    // Each tier row carries the same gift state and own rank, so a cell can compare its tier with
    // the player's place without asking the data class. The last number is the kind: 1 personal, 2
    // camp.
    for (const RankTier& t : LandWarTiers("PlayerRankAward")) rows.push_back({t, g.myRankGiftState, g.myRankNum, 1});
    rank_line =
        FormatText(entry("ZongHengDaluMyRankText", 1),
                   g.myRankNum > 0 ? std::to_string(g.myRankNum) : Language::Text("ZongHengDalu", "NoOnRankText"),
                   TableInt("CrossCampLandConfig", "PlayerRankAwardNeed"));
    score_line = FormatText(entry("ZongHengDaluMyScoreText", 1), g.myScore);
  } else {
    for (const RankTier& t : LandWarTiers("CampRankAward")) rows.push_back({t, g.myTeamRankState, g.myTeamRankNum, 2});
    rank_line = FormatText(entry("ZongHengDaluMyRankText", 2), g.myTeamRankNum);
    score_line = FormatText(entry("ZongHengDaluMyScoreText", 2), TableInt("CrossCampLandConfig", "CampRankAwardNeed"));
  }
  if (grid_) {
    grid_->SetDataList(rows);
    if (jump) grid_->JumpToTop();
  }
  if (auto* t = GetNode<engine::Text>("myRankNum")) t->SetString(rank_line);
  if (auto* t = GetNode<engine::Text>("myScoreText")) t->SetString(score_line);
}

void CrossServiceZongHengDaLuAwardsView::ShowIndexCallBack(int tab) { Flush(tab); }

// Nothing is drawn on a flush, because the content comes from button selection and the gift event.
void CrossServiceZongHengDaLuAwardsView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {}

void CrossServiceZongHengDaLuAwardsView::CloseCallBack() { PlaySound(); }

void CrossServiceZongHengDaLuAwardsView::ReleaseCallBack() {
  // Dropped first, so no gift event can reach OnUpdataRank while the list and the grid are being
  // destroyed.
  gift_binding_ = ScopedBinding();
  btn_list_.reset();
  grid_.reset();
  // Matches the SelectIndex(1) of the next load, so the window starts again on the personal tiers.
  pageIndex = 1;
}
