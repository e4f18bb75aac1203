/*
 * Drives the tabbed activity window and two small pop-ups, one for a boss buff and one for the
 * charge-investment rewards. The window creates its page objects on construction, builds the tab
 * bar on first load, and then sends each flush to the page of the current tab. Model state decides
 * which tabs are visible, and change events keep the toggles and reminder dots current. While the
 * window is still being built it can neither close nor switch tabs, so both wishes are kept as
 * flags that OpenCallBack carries out.
 */
#include "game/openserviceacitivity/open_service_acitivity_view.h"

#include <vector>

#include "audio/audio_manager.h"
#include "config/table.h"
#include "engine/log.h"
#include "engine/text.h"
#include "game/boss/boss_data.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/remind_manager.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/events/other_event_type.h"
#include "game/openserviceacitivity/open_server_activity_event_type.h"
#include "game/openserviceacitivity/open_service_acitivity_ctrl.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "game/openserviceacitivity/open_service_acitivity_pages.h"
#include "runtime/format_text.h"

namespace {
namespace T = TabIndex;
using Data = OpenServiceAcitivityData;

// Taken from the model's own table, so a race added there gets its layouts here as well.
std::vector<int> RaceTabs() {
  std::vector<int> out;
  for (const auto& r : Data::TabIndexToAthleticActType) out.push_back(r.tab);
  return out;
}

// Tab numbers double as toggle numbers and run from 1 to kToggleCount.
std::vector<int> AllTabs() {
  std::vector<int> out;
  for (int t = 1; t <= OpenServiceAcitivityView::kToggleCount; ++t) out.push_back(t);
  return out;
}

std::vector<int> Plus(std::vector<int> v, std::initializer_list<int> more) {
  v.insert(v.end(), more);
  return v;
}

Data* Model() { return Data::Instance; }
}  // namespace

// Sets up the layouts per tab and creates the pages. The pages get their controls later, when
// LoadCallBack calls InitPage, because the layout nodes do not exist yet.
OpenServiceAcitivityView::OpenServiceAcitivityView() : XuiBaseView(ViewName::OpenServiceAcitivity) {
  is_modal = true;
  is_async_load = false;
  def_index = T::openserviceacitivity_gift;
  SetTitlePath(ResPath::GetOpenServerActivities("wnd_title"));
  texture_path_list = {"res/xui/openserviceacitivity.png", "res/xui/wangchengzhengba.png",
                       "res/xui/shangcheng.png",           "res/xui/operate_activity.png",
                       "res/xui/role_create.png",          "res/xui/rankinglist.png",
                       "res/xui/limit_activity.png",       "res/xui/vip.png"};
  using E = XuiConfigEntry;
  const std::vector<int> races = RaceTabs();
  // The race tabs, the daily rank and the charge investment share the same two background layouts,
  // hence one common list.
  const std::vector<int> boards =
      Plus(races, {T::openserviceacitivity_athletic_rank, T::openserviceacitivity_charge_invest});
  const std::string cfg = "openserviceacitivity_ui_cfg";
  config_tab = {E{"common_ui_cfg", 1, AllTabs()},
                E{cfg, 1, boards},
                E{cfg, 24, {T::openserveract_redbag_rain}},
                E{cfg, 2, boards},
                E{cfg, 20, {T::openserviceacitivity_boss}},
                E{cfg, 6, {T::openserviceacitivity_lc_zb}},
                E{cfg, 7, races},
                E{cfg, 21, {T::openserviceacitivity_xunbao}},
                E{cfg, 3, AllTabs()},
                E{cfg, 23, {T::openserviceacitivity_fashion}},
                E{cfg, 26, {T::openserviceacitivity_athletic_rank}},
                E{cfg, 27, {T::openserviceacitivity_charge_invest}},
                E{"common_ui_cfg", 2, AllTabs()},
                E{cfg, 4, {T::openserviceacitivity_gift}},
                E{cfg, 25, {T::openserviceacitivity_guild_pack}}};
  page_list_[T::openserviceacitivity_gift] = std::make_unique<OpenServiceAcitivityGiftPage>();
  page_list_[T::openserviceacitivity_boss] = std::make_unique<OpenServiceAcitivityBossPage>();
  page_list_[T::openserviceacitivity_lc_zb] = std::make_unique<OpenServiceAcitivityLcZbPage>();
  page_list_[T::openserviceacitivity_xunbao] = std::make_unique<OpenServerXunBaoPage>();
  page_list_[T::openserviceacitivity_fashion] = std::make_unique<OpenServiceAcitivityFashionPage>();
  page_list_[T::openserveract_redbag_rain] = std::make_unique<OpenServerRedBagRainPage>();
  page_list_[T::openserviceacitivity_guild_pack] = std::make_unique<OpenServerGuildPackPage>();
  page_list_[T::openserviceacitivity_athletic_rank] = std::make_unique<OpenServiceAthleticRankPage>();
  page_list_[T::openserviceacitivity_charge_invest] = std::make_unique<OpenServiceChargeInvestPage>();
  // One page object serves all race tabs. The typed pointer must be taken before ownership moves
  // away; OnFlush uses it to tell the page which race to show.
  auto race = std::make_unique<OpenServiceLevelAthleticPage>();
  race_page_ = race.get();
  race_page_owner_ = std::move(race);
}

// ReleaseCallBack unbinds the same handles. Exchanging them for 0 means that whichever runs second
// does not release a handle twice.
OpenServiceAcitivityView::~OpenServiceAcitivityView() {
  GlobalEventSystem::UnBind(std::exchange(remind_event_, 0));
  GlobalEventSystem::UnBind(std::exchange(open_change_event_, 0));
}

// Race tabs are answered first since they have no entry in page_list_. Tabs without a page give
// null, which callers must check.
TabPage* OpenServiceAcitivityView::GetPage(int tab) const {
  if (Data::IsRaceTab(tab)) return race_page_owner_.get();
  auto it = page_list_.find(tab);
  return it == page_list_.end() ? nullptr : it->second.get();
}

// Gives up at once if no activity is visible. Otherwise the first load builds the tab bar and
// binds the events, and then the loaded tab's page is initialised.
void OpenServiceAcitivityView::LoadCallBack(int tab, int loaded_times) {
  if (!Model() || Model()->GetIsAllTabNoVisible()) {
    CloseSoon();
    return;
  }
  if (loaded_times <= 1 && !tabbar_) {
    // Set only while InitTabbar runs, so that SetTabbtnVis checks the tab being loaded. Back at 0,
    // later change events go by GetShowIndex again.
    loading_tab_ = tab;
    InitTabbar();
    loading_tab_ = 0;
    // Both handlers capture this window, so the handles must be released before it goes away. They
    // are bound once, together with the tab bar.
    remind_event_ = GlobalEventSystem::Bind(
        OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int count) { OnRemindChange(name, count); });
    open_change_event_ = GlobalEventSystem::Bind(OpenServerActivityEventType::OPENSERVER_ACT_OPEN_CHANGE,
                                                 [this](const std::map<int, bool>& c) { SetTabbtnVis(c); });
  }
  // The tab bar may have closed the window (no open tab): build nothing more.
  if (close_pending_) return;
  if (TabPage* page = GetPage(tab)) page->InitPage(this);
}

// Creates the bar if needed, then refreshes visibility and reminders in any case. Without the
// parent node it does nothing, and the other methods cope with a null tabbar_.
void OpenServiceAcitivityView::InitTabbar() {
  if (!tabbar_) {
    engine::Node* parent = GetNode("openser_tabbar");
    if (!parent) return;
    tabbar_ = std::make_unique<ScrollTabbar>();
    const engine::Size size = parent->GetContentSize();
    tabbar_->SetViewSize(size.width, size.height);
    std::vector<std::string> titles;
    // Title i belongs to tab i. A missing text is pushed as an empty string, because skipping it
    // would shift every later caption onto the wrong tab.
    for (int i = 1; i <= kToggleCount; ++i)
      titles.push_back(Language::Get("OpenServiceAcitivity", "TabGroup", i).value_or(""));
    TabbarStyle style;
    style.normal = ResPath::GetCommon("toggle_4_normal");
    style.w = 170;
    style.h = 56;
    tabbar_->space_interval_V = 4;
    tabbar_->CreateWithNameList(
        parent, 0, 0, [this](int tab) { SelectTabCallback(tab); }, titles, true, style);
    tabbar_->ChangeToIndex(GetShowIndex());
    // This object refers to the tab bar and ViewManager receives only a raw pointer to it, so
    // fun_ui_ has to be unregistered before it is destroyed.
    fun_ui_ = std::make_unique<TabbarFunUi>(*tabbar_, AllTabs());
    if (ViewManager::Instance) ViewManager::Instance->RegsiterTabFunUi(ViewName::OpenServiceAcitivity, fun_ui_.get());
  }
  SetTabbtnVis();
  FlushTabbarBtnRemind();
}

// Without changes it reads the state of all listed tabs from the model; with changes it touches
// only the tabs named. If the tab on display gets hidden, the window moves to another open tab or
// closes when none is left.
void OpenServiceAcitivityView::SetTabbtnVis(const std::optional<std::map<int, bool>>& changes) {
  if (!tabbar_ || !Model()) return;
  // During a tab's load the window still names the tab it showed before.
  const int shown = loading_tab_ ? loading_tab_ : GetShowIndex();
  bool shown_hidden = false;
  auto apply = [&](int tab, bool vis) {
    // Tabs without a toggle (the six pageless ones) change nothing.
    if (tab < 1 || tab > kToggleCount) return;
    tabbar_->SetToggleVisible(tab, vis);
    if (!vis && tab == shown) shown_hidden = true;
  };
  if (!changes) {
    for (int tab : Data::GetTabIndexList()) apply(tab, Model()->GetOneActOpenState(tab) == true);
  } else {
    for (const auto& [tab, vis] : *changes) apply(tab, vis);
  }
  // Decided after the whole batch is applied. The substitute is looked up in the model and not in
  // the changes, so the model must already hold the new states when the event is sent.
  if (!shown_hidden) return;
  if (const std::optional<int> first = FindVisibleTabMinIndex()) {
    // OpenCallBack reads the target from def_index when the switch has to wait.
    def_index = *first;
    tabbar_->SelectIndex(*first);
    // While the window is being built the switch waits until it is open.
    if (!IsOpen()) move_pending_ = true;
  } else {
    CloseSoon();
  }
}

// Returns the first open tab in the order of the model's list, which is the lowest number only as
// long as that list ascends.
std::optional<int> OpenServiceAcitivityView::FindVisibleTabMinIndex() const {
  if (!tabbar_ || !Model()) return std::nullopt;
  for (int tab : Data::GetTabIndexList())
    if (Model()->GetOneActOpenState(tab) == true) return tab;
  return std::nullopt;
}

// Sets all reminder dots from the current counts, needed after the bar is built because
// OnRemindChange reports only later changes.
void OpenServiceAcitivityView::FlushTabbarBtnRemind() {
  if (!tabbar_ || !RemindManager::Instance) return;
  for (const auto& r : Data::TabIndexToRemindName)
    if (tabbar_->GetToggle(r.tab)) tabbar_->SetRemindByIndex(r.tab, RemindManager::Instance->GetRemind(r.remind) > 0);
}

// Reminder names that belong to no tab here are ignored, since the event carries changes for any
// name.
void OpenServiceAcitivityView::OnRemindChange(std::string_view name, int count) {
  const std::optional<int> tab = Data::GetTabIndexByRemindName(name);
  if (tab && tabbar_ && tabbar_->GetToggle(*tab)) tabbar_->SetRemindByIndex(*tab, count > 0);
}

void OpenServiceAcitivityView::SelectTabCallback(int tab) { ChangeToIndex(tab); }

// Hides the content layouts by name, passing over those not found, and then the toggles. It sets
// the toggles directly and not through SetTabbtnVis, so no substitute tab is chosen and the window
// is not closed.
void OpenServiceAcitivityView::SetAllNoVisible() {
  for (const char* name : {"layout_gift", "layout_bg_1_common", "layout_jingji", "layout_lc_zb", "layout_lev_ahletic",
                           "layout_wing_ahletic", "layout_diamond_ahletic", "layout_seabead_ahletic",
                           "layout_charge_add", "layout_addchange", "layout_bossranking", "layout_limit_fashion",
                           "layout_allsrv_consume", "layout_ahletic_rank"})
    if (engine::Node* n = GetNode(name)) n->SetVisible(false);
  if (!tabbar_) return;
  for (int tab : Data::GetTabIndexList())
    if (tabbar_->GetToggle(tab)) tabbar_->SetToggleVisible(tab, false);
}

void OpenServiceAcitivityView::CloseSoon() {
  // While the window is being built it is not open yet: it closes as soon as it is.
  if (IsOpen()) {
    Close();
  } else {
    close_pending_ = true;
  }
}

// Carries out what was put off during building. A pending close wins: it returns before the tab
// switch, the request and the sound. Exchanging the flags clears them, so the next opening does
// not act on an old wish.
void OpenServiceAcitivityView::OpenCallBack() {
  if (std::exchange(close_pending_, false)) {
    Close();
    return;
  }
  if (std::exchange(move_pending_, false)) ChangeToIndex(def_index);
  if (OpenServiceAcitivityCtrl::Instance) OpenServiceAcitivityCtrl::Instance->OpenServiceChargeInvestReq(0);
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void OpenServiceAcitivityView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

// Showing a tab goes through the same flush as a data change, so OnFlush is the one place that
// fills the pages.
void OpenServiceAcitivityView::ShowIndexCallBack(int tab) { Flush(tab); }

// The "all" key also moves the tab bar to the given tab, provided that activity is open. After
// that the tab's page is updated, then the date line.
void OpenServiceAcitivityView::OnFlush(const nlohmann::json& params, int tab) {
  if (params.contains("all") && tab > 0 && Model() && Model()->GetOneActOpenState(tab) == true && tabbar_)
    tabbar_->ChangeToIndex(tab);
  if (Data::IsRaceTab(tab)) {
    // The shared race page gets the tab number in place of params, as that is how it knows which
    // race to show.
    if (race_page_) race_page_->UpdateData({{"idx", tab}});
  } else if (TabPage* page = GetPage(tab)) {
    page->UpdateData(params);
  }
  FlushDateTxt(tab);
}

// Without dates for the tab the labels keep their earlier text.
void OpenServiceAcitivityView::FlushDateTxt(int tab) {
  auto* time_text = GetNode<engine::Text>("txt_time");
  if (!time_text || !Model()) return;
  const auto dates = Model()->GetActivityTime(tab);
  if (!dates) return;
  const auto& [a, b] = *dates;
  time_text->SetString(FormatText(Language::Text("DiamondsRecovery", "DiamondsTimeText"), a.year, a.month, a.day,
                                  b.year, b.month, b.day));
  // The gift tab gets only its time line; the title and description below are left untouched for
  // it.
  if (tab == T::openserviceacitivity_gift) return;
  if (auto* title = GetNode<engine::RichText>("rich_interp_title"))
    RichTextUtil::ParseRichText(title, Language::Text("Common", "ActInterpTitle"), 20);
  if (auto* desc = GetNode<engine::RichText>("rich_interp"))
    RichTextUtil::ParseRichText(desc, Model()->GetActInterp(tab), 20);
}

// Tears down what loading built. The page objects themselves stay in page_list_, because only the
// constructor creates them and a later load initialises them again.
void OpenServiceAcitivityView::ReleaseCallBack() {
  if (tabbar_) tabbar_->DeleteMe();
  tabbar_.reset();
  if (ViewManager::Instance) ViewManager::Instance->UnRegsiterTabFunUi(ViewName::OpenServiceAcitivity);
  fun_ui_.reset();
  for (auto& [tab, page] : page_list_) page->DeleteMe();
  if (race_page_owner_) race_page_owner_->DeleteMe();
  GlobalEventSystem::UnBind(std::exchange(remind_event_, 0));
  GlobalEventSystem::UnBind(std::exchange(open_change_event_, 0));
}

// ---- pop-ups ----

OpenServiceAcitivityBossRankingBuffTips::OpenServiceAcitivityBossRankingBuffTips()
    : XuiBaseView(ViewName::OpenServiceAcitivityBossRankingBuffTips) {
  is_modal = true;
  is_any_click_close = true;
  can_penetrate = true;
  config_tab = {XuiConfigEntry{"itemtip_ui_cfg", 21, {0}}};
}

void OpenServiceAcitivityBossRankingBuffTips::LoadCallBack(int, int) {
  XUI::AddClickEventListener(GetNode("btn_look"), [this](engine::Node*) { OnLook(); });
}

void OpenServiceAcitivityBossRankingBuffTips::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void OpenServiceAcitivityBossRankingBuffTips::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

// Expects params of the form success: {cur_data: rows, index: zero-based row}. If a part is
// missing or of the wrong type, the pop-up keeps what it showed before.
void OpenServiceAcitivityBossRankingBuffTips::OnFlush(const nlohmann::json& params, int) {
  const nlohmann::json* success = params.is_object() && params.contains("success") ? &params["success"] : nullptr;
  if (!success || !success->is_object()) return;
  const nlohmann::json* rows = success->contains("cur_data") ? &(*success)["cur_data"] : nullptr;
  const nlohmann::json* index = success->contains("index") ? &(*success)["index"] : nullptr;
  if (!rows || !rows->is_array() || !index || !index->is_number_integer()) return;
  const std::int64_t i = index->get<std::int64_t>();
  // Checked while still signed: cast to size_t first, -1 would become a huge index. With three
  // rows, 0 to 2 pass.
  if (i < 0 || i >= static_cast<std::int64_t>(rows->size())) {
    Log("[OpenServiceAcitivityBossRankingBuffTips] no row ", i);
    return;
  }
  const nlohmann::json& row = (*rows)[static_cast<std::size_t>(i)];
  const int boss_id = row.is_object() ? LooseInt<int>(row, "boss_id", 0) : 0;
  if (auto* name = GetNode<engine::Text>("txt_buff_name")) name->SetString(BossData::GetBuffBossName(boss_id));
  if (auto* desc = GetNode<engine::RichText>("rich_text_desc"))
    RichTextUtil::ParseRichText(desc, row.is_object() ? LooseText(row, "buff_text") : std::string(), 18);
  // Remembered for OnLook, and set only once the row is known to exist.
  index_ = static_cast<int>(i);
  if (auto* desc = GetNode<engine::Text>("txt_desc")) desc->SetString(Language::Text("Boss", "BossRankingDesc"));
}

// Opens the boss window on the wild-boss tab and then passes it the chosen row. The index is sent
// one-based, so row 2 here goes out as 3.
void OpenServiceAcitivityBossRankingBuffTips::OnLook() {
  if (ViewManager::Instance) {
    ViewManager::Instance->Open(ViewName::Boss, TabIndex::boss_wild);
    ViewManager::Instance->FlushView(ViewName::Boss, 0, "type", nlohmann::json{{"index", index_ + 1}});
  }
  Close();
}

// Ties the list to the event that refreshes it. Members are destroyed in reverse order, so the
// binding goes before the list it serves; keep change declared last.
struct OpenServiceChargeInvestAwardTips::Rows {
  std::unique_ptr<ListView> list;
  ScopedBinding change;
};

OpenServiceChargeInvestAwardTips::OpenServiceChargeInvestAwardTips()
    : XuiBaseView(ViewName::OpenServiceChargeInvestAwardTips) {
  is_modal = true;
  is_any_click_close = true;
  is_async_load = false;
  config_tab = {XuiConfigEntry{"common_small_ui_cfg", 1, {0}}, XuiConfigEntry{"openserviceacitivity_ui_cfg", 28, {0}},
                XuiConfigEntry{"common_small_ui_cfg", 2, {0}}};
}

// Defaulted here and not in the class, because destroying rows_ needs the full definition of Rows
// above.
OpenServiceChargeInvestAwardTips::~OpenServiceChargeInvestAwardTips() = default;

// Creates the list and binds the change event, which flushes the pop-up so that new data takes the
// same path as opening it.
void OpenServiceChargeInvestAwardTips::LoadCallBack(int, int) {
  rows_ = std::make_unique<Rows>();
  rows_->list =
      MakeLayoutList<ChargeInvestRewardCell>(*this, GetNode("layout_invest_award_tips"), "ph_invest_day_list",
                                             "ph_invest_day_item", {.name = "invest_day_list", .interval = 10, .z = 5});
  rows_->change = ScopedBinding(
      GlobalEventSystem::Bind(OpenServerActivityEventType::OPENSERVER_CHARGE_INVEST_CHANGE, [this] { Flush(); }));
}

// Ignores its parameters and asks the invest page for the rows afresh. A flush before loading,
// after release or without a list does nothing. Each refresh also scrolls back to the top.
void OpenServiceChargeInvestAwardTips::OnFlush(const nlohmann::json&, int) {
  if (!rows_ || !rows_->list) return;
  rows_->list->SetDataList(OpenServiceChargeInvestPage::ReturnRows());
  rows_->list->JumpToTop();
}

// Drops the list and its event binding together; OnFlush then sees a null rows_ and returns.
void OpenServiceChargeInvestAwardTips::ReleaseCallBack() { rows_.reset(); }
