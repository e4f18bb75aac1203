/*
 * Drives the cross escort's main, score reward and score ranking windows. The first two send a
 * gift request through CrossServiceEscortCtrl and redraw when CrossServiceEscortGiftStateChange
 * fires, reading the gift record again each time. The reward window fills the page of the chosen
 * tab from the escort table, then scrolls to the player's band after a short delay. The ranking
 * window supplies the list building, request and filling steps of TwoListRankView, with its rows
 * taken from TumotaData. Bindings and the scroll timer hold raw pointers into a window, so they
 * must be dropped before what they point to goes away.
 */
#include "game/cross_service_escort/cross_service_escort_view.h"

#include <algorithm>
#include <string>

#include "audio/audio_manager.h"
#include "config/named_tables.h"
#include "config/table.h"
#include "engine/list_view.h"
#include "engine/widgets.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/node_util.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/cross_service_escort/cell/cross_service_escort_cells.h"
#include "game/cross_service_escort/cross_service_escort_ctrl.h"
#include "game/scene/scene.h"
#include "game/tumota/tumota_ctrl.h"
#include "game/tumota/tumota_rank.h"
#include "runtime/format_text.h"

namespace {

constexpr double kRulesFont = 20;
constexpr double kTabSpacing = 20;

void PlaySound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

using node_util::Show;

// Reads the entries numbered from 1 until the first one that is missing. A gap ends the list: with
// 1, 2 and 4 present, the result holds two texts.
std::vector<std::string> LangList(std::string_view module, std::string_view key) {
  std::vector<std::string> out;
  for (int i = 1;; ++i) {
    std::optional<std::string> t = Language::Get(module, key, i);
    if (!t) break;
    out.push_back(std::move(*t));
  }
  return out;
}

// A list on a placeholder of the window, its cells built from the placeholder's template.
template <class Cell>
std::unique_ptr<ListView> MakeList(XuiBaseView& view, std::string_view parent, std::string_view ph,
                                   ListView::Direction dir = ListView::Direction::Vertical) {
  return MakeLayoutList<Cell>(view, view.GetNode(parent), ph, ph, {.direction = dir, .z = 10});
}

// Numbers the bands from 1 in table order. GetMyBand counts the same way, so its result can be
// used directly as a row index in the list.
std::vector<CrossEscortRewardRow> BandRows(const std::vector<CrossEscortBand>& bands) {
  std::vector<CrossEscortRewardRow> rows;
  int i = 0;
  for (const CrossEscortBand& b : bands) rows.push_back({++i, b.low, b.high, b.awards});
  return rows;
}

// Gives an empty list while TumotaData has no instance, which clears the ranking rather than
// failing.
std::vector<CrossEscortRankEntry> RankRows(int rank_type) {
  std::vector<CrossEscortRankEntry> rows;
  if (TumotaData::Instance)
    for (const TumotaRankRow& r : TumotaData::Instance->GetRankDataByType(rank_type))
      rows.push_back({r.rank, r.player_name, r.score});
  return rows;
}

}  // namespace

// ---- the main window ----

CrossServiceEscortView::CrossServiceEscortView() : XuiBaseView(ViewName::CrossServiceEscortView) {
  is_modal = true;
  is_async_load = false;
  texture_path_list = {"res/xui/tank.png"};
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}}, E{"cross_service_escort_ui_cfg", 1, {0}}, E{"common_ui_cfg", 2, {0}}};
  title_path = ResPath::GetTankPath("title3");
}

CrossServiceEscortView::~CrossServiceEscortView() = default;

// Each level of the table is checked before the next is read. 0 stands for every failure here, and
// the click handler takes it as a missing id and sends no request.
int CrossServiceEscortView::GetTeleId() {
  TablePtr cfg = NamedTables::Get("CommonSceneConfig");
  if (!cfg || !cfg->is_object()) return 0;
  auto tele = cfg->find("sceneTele");
  if (tele == cfg->end() || !tele->is_object()) return 0;
  auto id = tele->find("crossEscortTeleId");
  return id == tele->end() ? 0 : NumberAs<int>(*id, "crossEscortTeleId").value_or(0);
}

void CrossServiceEscortView::LoadCallBack(int /*tab*/, int loaded_times) {
  // The listeners, the text and the binding are made on the first load alone; a second pass would
  // add another rules text to the pane.
  if (loaded_times != 1) return;
  Show(*this, "redPic", false);
  if (auto* pane = GetNode<engine::ScrollView>("messagePane")) {
    message_ = engine::RichText::Create();
    message_->SetName("cross_escort_rules");
    // The anchor is the text's top left corner, which lets ShowRules place it by the height of the
    // container alone.
    message_->SetAnchorPoint({0, 1});
    message_->SetWrapWidth(pane->GetContentSize().width);
    pane->AddToContainer(message_, 1);
  }
  XUI::AddClickEventListener(GetNode("gotoBtn"), [](engine::Node*) {
    const int tele = GetTeleId();
    if (tele == 0) {
      Log("CrossServiceEscortView: no crossEscortTeleId in CommonSceneConfig");
      return;
    }
    if (Scene::Instance) Scene::Instance->CommonSwitchTransmitSceneReq(tele);
  });
  XUI::AddClickEventListener(GetNode("getBtn"), [](engine::Node*) {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::CrossServiceEscortJiFenView);
  });
  // The handler captures this window, so the binding is kept in a member and cleared in
  // ReleaseCallBack.
  gift_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(CrossServiceEvent::CrossServiceEscortGiftStateChange, [this] { FlushRedPic(); }));
}

void CrossServiceEscortView::OpenCallBack() {
  PlaySound();
  // The dot drawn by OnFlush uses the gift data already held; the bound event draws it again when
  // that data changes.
  if (CrossServiceEscortCtrl::Instance) CrossServiceEscortCtrl::Instance->GetCrossServiceGift(1, 0);
}

void CrossServiceEscortView::ShowIndexCallBack(int tab) { Flush(tab); }

void CrossServiceEscortView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  ShowRules();
  FlushRedPic();
}

// Parses the rules text, then sizes the scroll container to fit it. The steps must stay in this
// order, since the height is known only once the text has been laid out.
void CrossServiceEscortView::ShowRules() {
  auto* pane = GetNode<engine::ScrollView>("messagePane");
  if (!pane || !message_) return;
  RichTextUtil::ParseRichText(message_.get(), Language::Text("CrossServiceEscort", "CrossServiceEscortMessage"),
                              kRulesFont, COLOR3B::WHITE);
  const double pane_h = pane->GetContentSize().height;
  // The container is never lower than the pane. With a pane of 300, a text of 450 gives 450 and
  // scrolls, while a text of 200 gives 300. As y grows upwards, setting the text at that height
  // makes even a short text start at the top edge.
  const double inner_h = std::max(pane_h, message_->GetLaidOutSize().height);
  pane->SetInnerContainerSize({pane->GetContentSize().width, inner_h});
  message_->SetPosition(0, inner_h);
  pane->JumpToTop();
}

void CrossServiceEscortView::FlushRedPic() {
  // One check returning exactly 1 is enough to show the dot. These are static calls, so they are
  // made even when the controller has no instance.
  const bool any = CrossServiceEscortCtrl::CheackWinGiftTips() == 1 ||
                   CrossServiceEscortCtrl::CheackLostGiftTips() == 1 ||
                   CrossServiceEscortCtrl::CheackPersonalGiftTips() == 1;
  Show(*this, "redPic", any);
}

void CrossServiceEscortView::CloseCallBack() { PlaySound(); }

void CrossServiceEscortView::ReleaseCallBack() {
  gift_binding_ = ScopedBinding();
  // Drops this window's reference to the text; ShowRules returns early while it is null.
  message_ = nullptr;
}

// ---- the score reward window ----

CrossServiceEscortJiFenView::CrossServiceEscortJiFenView() : XuiBaseView(ViewName::CrossServiceEscortJiFenView) {
  is_modal = true;
  is_async_load = false;
  texture_path_list = {"res/xui/tank.png"};
  config_tab = {XuiConfigEntry{"cross_service_escort_jifen_ui_cfg", 1, {0}}};
}

CrossServiceEscortJiFenView::~CrossServiceEscortJiFenView() = default;

// Pages 1 and 2 are the win and lose lists; every other number gives the personal list. The result
// is null if that list was not made.
ListView* CrossServiceEscortJiFenView::GetPageList(int page) const {
  if (page == 1) return win_list_.get();
  if (page == 2) return lose_list_.get();
  return personal_list_.get();
}

// Looks for the band holding the camp score, but only on the page of the player's own result while
// the reward is still open. Without such a band the answer is 1, the top of the list. With bands
// 0-99 and 100-199, a score of 150 matches at i = 1 and gives 2. If bands overlap, the earlier one
// wins.
int CrossServiceEscortJiFenView::GetMyBand(const std::vector<CrossEscortBand>& bands, bool win_page) {
  const CrossServiceEscortData* data = CrossServiceEscortData::Instance;
  // HasGift comes first because fristCountryId is dereferenced below, and that needs a value.
  if (!data || !data->HasGift()) return 1;
  const CrossServiceEscortGift& g = data->GetGiftState();
  const int camp = CrossServiceEscortCtrl::MyCamp();
  // The camp named by fristCountryId belongs to the win page and the other camps to the lose page,
  // so a player has a band on one of the two pages at most.
  const bool own_side = win_page ? camp == *g.fristCountryId : camp != *g.fristCountryId;
  // Camp 0 has to be turned away by itself: it differs from a nonzero fristCountryId and would
  // otherwise count as a losing camp. A running activity or a countryGiftState other than 0 also
  // leaves the page at its top.
  if (camp == 0 || !own_side || CrossServiceEscortCtrl::IsActivityRunning() || g.countryGiftState != 0) return 1;
  for (std::size_t i = 0; i < bands.size(); ++i)
    if (bands[i].Holds(g.countryScore)) return static_cast<int>(i) + 1;
  return 1;
}

void CrossServiceEscortJiFenView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  tab_list_ = MakeList<CrossServiceEscortBtnCell>(*this, "layout_cross_escort_jifen", "tabbarPane",
                                                  ListView::Direction::Horizontal);
  if (tab_list_) {
    tab_list_->SetItemsInterval(kTabSpacing);
    tab_list_->SetSelectCallBack([this](BaseRender*, int i) { OnTabSelect(i); });
  }
  // The three page lists must exist before the first tab is selected, as OnTabSelect goes on to
  // fill one of them.
  win_list_ = MakeList<CrossServiceEscortWinCell>(*this, "winPane", "winEscortPane");
  lose_list_ = MakeList<CrossServiceEscortLoseCell>(*this, "losePane", "loseEscortPane");
  personal_list_ = MakeList<CrossServiceEscortPersonalCell>(*this, "personalPane", "personalEscortPane");
  // The tabs need their data before SelectIndex, because OnTabSelect refuses an index above the
  // tab count.
  SetTabs();
  if (tab_list_) tab_list_->SelectIndex(1);
  gift_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(CrossServiceEvent::CrossServiceEscortGiftStateChange, [this] { FillPage(); }));
}

void CrossServiceEscortJiFenView::SetTabs() {
  if (!tab_list_) return;
  const std::vector<std::string> titles = LangList("CrossServiceEscort", "TabGrop");
  std::vector<CrossEscortTab> tabs;
  // There are three tabs whatever the language table holds. With two titles found, the third tab
  // still gets index 3 but an empty text, so its page can still be reached.
  for (int i = 1; i <= 3; ++i)
    tabs.push_back({i <= static_cast<int>(titles.size()) ? titles[static_cast<std::size_t>(i - 1)] : std::string(), i,
                    "jifen_tab_" + std::to_string(i)});
  tab_list_->SetDataList(tabs);
}

void CrossServiceEscortJiFenView::OnTabSelect(int index) {
  // Checks the index before tab_ changes, so a bad one leaves the current page as it was.
  if (!tab_list_ || index < 1 || index > tab_list_->GetCount()) return;
  tab_ = index;
  Show(*this, "winPane", index == 1);
  Show(*this, "losePane", index == 2);
  Show(*this, "personalPane", index == 3);
  // Each tab change asks for the gift state again. FillPage below draws from the data held at that
  // moment, and the bound event fills the page once more when the state changes.
  if (CrossServiceEscortCtrl::Instance) CrossServiceEscortCtrl::Instance->GetCrossServiceGift(1, 0);
  FillPage();
}

void CrossServiceEscortJiFenView::ShowIndexCallBack(int tab) { Flush(tab); }

void CrossServiceEscortJiFenView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  const CrossEscortTable& cfg = CrossServiceEscortData::GetCrossEscortCfg();
  const std::string need = Language::Text("CrossServiceEscort", "GetGiftNeed");
  // The win and lose pages share the camp limit; the personal page has its own.
  for (const char* name : {"winGetText", "loseGetText"})
    if (auto* t = GetNode<engine::Text>(name)) t->SetString(FormatText(need, cfg.nation_rank_limit));
  if (auto* t = GetNode<engine::Text>("personalGetText")) t->SetString(FormatText(need, cfg.actor_rank_limit));
  FillPage();
}

// Fills only the list of the open tab. The other two keep their old rows until their tab is
// chosen, which is why OnTabSelect must set tab_ before it calls this.
void CrossServiceEscortJiFenView::FillPage() {
  if (!tab_list_) return;
  // The tabs again, so each red dot is looked at anew; the selection stays.
  SetTabs();
  const CrossEscortTable& cfg = CrossServiceEscortData::GetCrossEscortCfg();
  if (tab_ == 1 && win_list_) {
    win_list_->SetDataList(BandRows(cfg.win_awards));
    ScrollTo(win_list_.get(), GetMyBand(cfg.win_awards, true));
  } else if (tab_ == 2 && lose_list_) {
    lose_list_->SetDataList(BandRows(cfg.lost_awards));
    ScrollTo(lose_list_.get(), GetMyBand(cfg.lost_awards, false));
  } else if (tab_ == 3 && personal_list_) {
    std::vector<CrossEscortRewardRow> rows;
    int i = 0;
    // Personal rewards go by place, not by score, so the two score bounds are passed as 0 and the
    // row number is the rank.
    for (const std::vector<AwardRecord>& awards : cfg.first_awards) rows.push_back({++i, 0, 0, awards});
    personal_list_->SetDataList(rows);
  }
}

// Puts the scroll off by kScrollDelay. Cancelling first means that several fills in a row end in
// one scroll, to the band asked for last.
void CrossServiceEscortJiFenView::ScrollTo(ListView* list, int band) {
  scroll_timer_.Cancel();
  pending_band_ = band;
  scroll_timer_ = GlobalTimerQuest::AddDelayTimer(
      [list, band] {
        // The test covers a null pointer only, not a list that has since been destroyed. The timer
        // must therefore be cancelled before the lists are reset.
        if (list) list->SetSelectItemToTop(band);
      },
      kScrollDelay);
}

void CrossServiceEscortJiFenView::ReleaseCallBack() {
  gift_binding_ = ScopedBinding();
  // Has to come before the resets below, as the waiting callback holds a raw pointer to one of
  // these lists.
  scroll_timer_.Cancel();
  pending_band_ = 0;
  tab_list_.reset();
  win_list_.reset();
  lose_list_.reset();
  personal_list_.reset();
}

// ---- the score ranking window ----

CrossServiceEscortJiFenRankView::CrossServiceEscortJiFenRankView()
    : TwoListRankView(ViewName::CrossServiceEscortJiFenRankView,
                      {.camp = "lianmenPane", .personal = "myPane", .show_kept = true}) {
  is_modal = true;
  is_async_load = false;
  texture_path_list = {"res/xui/tank.png"};
  config_tab = {XuiConfigEntry{"cross_service_escort_rank_jifen_ui_cfg", 1, {0}}};
}

void CrossServiceEscortJiFenRankView::BuildLists() {
  tab_list_ = MakeList<CrossServiceEscortBtnCell>(*this, "layout_cross_escort_rank", "tabbarPane",
                                                  ListView::Direction::Horizontal);
  camp_list_ = MakeList<CrossServiceEscortJiFenRankCell>(*this, "lianmenPane", "zhanlingPane");
  personal_list_ = MakeList<CrossServiceEscortJiFenRankCell>(*this, "myPane", "rankPane");
  // The event's argument is ignored, so a change in another ranking refreshes this window too.
  rank_binding_ = ScopedBinding(GlobalEventSystem::Bind(TumotaEvent::RankDataChange, [this](int) { Refresh(); }));
  if (!tab_list_) return;
  tab_list_->SetItemsInterval(kTabSpacing);
  std::vector<CrossEscortTab> tabs;
  int i = 0;
  // Here the titles decide how many tabs there are, unlike the fixed three of the reward window.
  for (std::string& title : LangList("CrossServiceEscort", "TabGrop2")) {
    ++i;
    tabs.push_back({std::move(title), i, "jifen_rank_tab_" + std::to_string(i)});
  }
  tab_list_->SetDataList(tabs);
}

// Tab 1 asks for the camp ranking and every other tab for the personal one. Fill makes the same
// choice, and the two must stay in step, or a list would show a ranking that was not requested.
void CrossServiceEscortJiFenRankView::Ask(int tab) {
  if (TumotaCtrl::Instance) TumotaCtrl::Instance->ReqGetTumotaRankInfo(tab == 1 ? kCampRank : kPersonalRank);
}

void CrossServiceEscortJiFenRankView::Fill(ListView& list, int tab) {
  list.SetDataList(RankRows(tab == 1 ? kCampRank : kPersonalRank));
}
