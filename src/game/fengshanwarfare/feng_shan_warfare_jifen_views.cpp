/*
 * Shows the nation war's scores in two windows that share a two-tab frame: one with awards and
 * claim buttons, one with plain rankings. Picking a tab shows its pane and asks the server for
 * that ranking; the answer lands in the model, and its event makes the window rebuild the rows of
 * the page in view. Rows are built from the model and the war table, and the cells turn them into
 * texts, award items and claim buttons. In the award window rank 0 marks the occupier's or
 * winner's row, which stands apart from the numbered places.
 */
#include "game/fengshanwarfare/feng_shan_warfare_jifen_views.h"

#include <algorithm>
#include <any>

#include "audio/audio_manager.h"
#include "config/named_tables.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/common/award_rows.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/node_util.h"
#include "game/common/ranked_cross.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/fengshanwarfare/feng_shan_warfare_btn_cell.h"
#include "game/fengshanwarfare/feng_shan_warfare_ctrl.h"
#include "game/fengshanwarfare/feng_shan_warfare_view.h"
#include "game/role/role_data.h"
#include "game/common/obj_attr.h"
#include "runtime/format_text.h"

namespace {

constexpr double kTabSpacing = 20;
constexpr double kItemScale = 0.7;

void PlaySound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

using node_util::SetText;

// A field of the war table; null when the table or the field is missing.
const nlohmann::json* WarCfg(const TablePtr& cfg, const char* field) {
  // The result points into the table, so the caller has to keep its table pointer for as long as
  // it reads the field.
  if (!cfg || !cfg->is_object() || !cfg->contains(field)) return nullptr;
  return &(*cfg)[field];
}

std::vector<AwardRecord> Awards(const char* field) {
  // The local pointer keeps the table alive until the award records have been read out of it.
  TablePtr cfg = NamedTables::Get("CrossCountryWarConfig");
  const nlohmann::json* list = WarCfg(cfg, field);
  return list ? ReadAwardRecords(*list, field) : std::vector<AwardRecord>{};
}

// The awards of the first tier of `field` that holds place p; none beyond every tier.
std::vector<AwardRecord> TierAwards(const char* field, int p) {
  TablePtr cfg = NamedTables::Get("CrossCountryWarConfig");
  const nlohmann::json* list = WarCfg(cfg, field);
  if (!list) return {};
  // Tiers are tried in table order, so where two ranges overlap the earlier one decides the award.
  for (const RankTier& t : ReadRankTiers(*list, field))
    if (TierHolds(t, p)) return t.awards;
  return {};
}

// A missing caption gives an empty text but still makes the tab, so the list positions stay 1 and
// 2 and match the pages.
std::vector<std::any> ScoreTabs() {
  std::vector<std::any> tabs;
  for (int i = 1; i <= 2; ++i)
    tabs.emplace_back(FengShanWarfareTab{i, Language::Get("FengShanWarfare", "TabGrop", i).value_or("")});
  return tabs;
}

// Null while no model exists; the cells then offer no claim.
const FengShanWarfareInfoRecord* Info() {
  return FengShanWarfareData::Instance ? &FengShanWarfareData::Instance->GetFengShanWarfareData() : nullptr;
}

std::string Vacant() { return Language::Text("FengShanWarfare", "XuWeiYiDaiText"); }

std::string RankText(int rank) { return FormatText(Language::Text("FengShanWarfare", "RankNumText"), rank); }

// Unset rows empty the list instead of leaving the previous rows on screen.
template <class T>
void Fill(const std::unique_ptr<ListView>& list, const std::optional<std::vector<T>>& rows) {
  if (!list) return;
  if (rows) list->SetDataList(*rows);
  else list->SetDataList(std::vector<std::any>{});
}

}  // namespace

// ---- award rows ----

BaseCell* FengShanWarfareAwardRowCell::GetItemCell(int n) const {
  // Cells are counted from 1 here but stored from 0: n = 1 gives the first. Anything outside 1 to
  // kCells gives null, as does a cell that was never built because the layout has no strip.
  return n >= 1 && n <= kCells ? cells_[static_cast<std::size_t>(n - 1)].get() : nullptr;
}

void FengShanWarfareAwardRowCell::CreateChild() {
  BuildFromLayout();
  engine::Node* strip = FindNode("itemPane");
  if (!strip) return;
  // The item cells are made once, hidden, and reused by each later flush, so refilling a row
  // creates no new nodes.
  for (std::size_t k = 0; k < cells_.size(); ++k) {
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName("fsw_award_" + std::to_string(k + 1));
    cell->SetAnchorPoint({0, 0});
    cell->SetScale(kItemScale);
    cell->SetVisible(false);
    strip->AddChild(cell, 5);
    cells_[k] = std::move(cell);
  }
}

void FengShanWarfareAwardRowCell::FlushAwards(const std::vector<AwardRecord>& awards) {
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(awards);
  // Awards beyond the number of cells are not shown.
  const int n = static_cast<int>(std::min<std::size_t>(items.size(), cells_.size()));
  // Centres the items as a group, dropping any fraction. If the strip were 400 wide and the gap
  // 80, three items would start at (400 - 240) / 2 = 80 and stand at 80, 160 and 240.
  const double x0 = static_cast<double>(static_cast<int>((kStripWidth - kGap * n) / 2));
  for (std::size_t k = 0; k < cells_.size(); ++k) {
    BaseCell* c = cells_[k].get();
    if (!c) continue;
    const bool shown = static_cast<int>(k) < n;
    c->SetVisible(shown);
    // A cell without an item is just hidden and keeps its old data until it is needed again.
    if (!shown) continue;
    c->SetData(items[k]);
    c->SetPosition(x0 + kGap * static_cast<double>(k), 0);
  }
}

void FengShanWarfareAwardRowCell::SetClaim(bool shown, bool enabled) {
  engine::Node* btn = FindNode("getBtn");
  if (!btn) return;
  btn->SetVisible(shown);
  // A hidden button is disabled too, whatever the caller passes for enabled.
  XUI::SetButtonEnabled(btn, shown && enabled);
}

void FengShanWarfareZhanLingCell::CreateChild() {
  // The base builds the layout, so it has to run before the button is looked up.
  FengShanWarfareAwardRowCell::CreateChild();
  XUI::AddClickEventListener(FindNode("getBtn"), [](engine::Node*) {
    if (FengShanWarfareCtrl::Instance)
      FengShanWarfareCtrl::Instance->GetFengShanWarfareRankGift(FengShanWarfareCtrl::kUnionGift);
  });
}

void FengShanWarfareZhanLingCell::OnFlush() {
  const auto* r = GetDataAs<FengShanWarfareRankRow>();
  if (!r) return;
  // The occupier's row has rank 0 and shows no number.
  SetText(FindNode<engine::Text>("rankNumText"), r->rankNum > 0 ? std::to_string(r->rankNum) : "");
  SetText(FindNode<engine::Text>("nameText"), r->countryId == 0 ? Vacant() : FengShanWarfareUnionName(r->countryId));
  SetText(FindNode<engine::Text>("jifenText"), std::to_string(r->score));
  FlushAwards(r->award);
  const FengShanWarfareInfoRecord* info = Info();
  // Union id 0 stands for a vacant place. Without the test against 0, a player whose own id is 0
  // would match a vacant row and be shown its claim button.
  const bool mine = info && info->countryId && *info->countryId != 0 && *info->countryId == r->countryId;
  // On the player's own union the button stays visible but greyed unless the gift state is 1.
  SetClaim(mine, mine && info->unionRankState == 1);
}

void FengShanWarfareRankCell::CreateChild() {
  FengShanWarfareAwardRowCell::CreateChild();
  XUI::AddClickEventListener(FindNode("getBtn"), [this](engine::Node*) {
    // The row is read at the moment of the click, not when the cell is built, because a refill can
    // give the cell another row.
    const auto* r = GetDataAs<FengShanWarfareRankRow>();
    if (!r || !FengShanWarfareCtrl::Instance) return;
    // Rank 0 is the winner's row and claims the winner's gift; a numbered place claims the
    // personal one.
    FengShanWarfareCtrl::Instance->GetFengShanWarfareRankGift(r->rankNum == 0 ? FengShanWarfareCtrl::kWinGift
                                                                              : FengShanWarfareCtrl::kPersonalGift);
  });
}

void FengShanWarfareRankCell::OnFlush() {
  const auto* r = GetDataAs<FengShanWarfareRankRow>();
  if (!r) return;
  const std::string name = r->roleName.value_or("");
  SetText(FindNode<engine::Text>("rankText"), r->rankNum > 0 ? RankText(r->rankNum) : "");
  SetText(FindNode<engine::Text>("nameText"), name.empty() ? Vacant() : name);
  SetText(FindNode<engine::Text>("jifenText"), std::to_string(r->score));
  FlushAwards(r->award);
  const FengShanWarfareInfoRecord* info = Info();
  // A true result here proves that the role data exists, which the name comparison below relies
  // on.
  const bool camp = RoleData::Instance && RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_CAMP) > 0;
  // An empty name is nobody's row, not the player's.
  const bool mine = info && camp && !name.empty() && RoleData::Instance->GetName() == name;
  // The rank chooses the state: a row at place 3 follows the personal gift, the row with rank 0
  // the winner's. Without an info record the state is 0.
  const int state = info ? (r->rankNum > 0 ? info->personalRankState : info->winUnionState) : 0;
  SetClaim(mine, state == 1);
}

// Serves both rankings: a row with a role name is a person's, one without it is a union's and is
// named from its id.
void FengShanWarfareJiFenRankCell::OnFlush() {
  const auto* r = GetDataAs<FengShanWarfareRankRow>();
  if (!r) return;
  SetText(FindNode<engine::Text>("rankNumText"), RankText(r->rankNum));
  SetText(FindNode<engine::Text>("nameText"), r->roleName ? *r->roleName : FengShanWarfareUnionName(r->countryId));
  SetText(FindNode<engine::Text>("jifenText"), std::to_string(r->score));
}

// ---- the shared tab frame ----

void FengShanWarfareScoreViewBase::BuildTabs(std::string_view root, const std::vector<std::any>& tabs) {
  tab_list_ = MakeLayoutList<FengShanWarfareBtnCell>(*this, GetNode(root), "tabbarPane", "tabbarItem",
                                                     {.name = "fsw_tab_list", .interval = kTabSpacing, .z = 10});
  // Without a tab list no page is selected and no query goes out from here.
  if (!tab_list_) return;
  tab_list_->SetDataList(tabs);
  tab_list_->JumpToTop();
  // The callback is set before the first selection, so that opening on tab 1 can also pass through
  // SelectPage.
  tab_list_->SetSelectCallBack([this](BaseRender*, int index) { SelectPage(index); });
  tab_list_->SelectIndex(1);
}

void FengShanWarfareScoreViewBase::SelectPage(int page) {
  // The page is stored before the query goes out, because the refresh that follows the answer uses
  // it to choose which lists to fill.
  page_ = page;
  if (engine::Node* n = GetNode("lianmenPane")) n->SetVisible(page == 1);
  if (engine::Node* n = GetNode("myPane")) n->SetVisible(page != 1);
  if (!FengShanWarfareCtrl::Instance) return;
  // Each selection asks again. Nothing is drawn here; the rows change when the answer's event
  // arrives.
  if (page == 1) FengShanWarfareCtrl::Instance->GetFengShanWarfareUnionRankInfo();
  else FengShanWarfareCtrl::Instance->GetFengShanWarfarePersonalRankInfo();
}

void FengShanWarfareScoreViewBase::OpenCallBack() { PlaySound(); }
void FengShanWarfareScoreViewBase::CloseCallBack() { PlaySound(); }
void FengShanWarfareScoreViewBase::ShowIndexCallBack(int tab) { Flush(tab); }

// The page goes back to 1 to match the tab that BuildTabs selects when the window is loaded again.
void FengShanWarfareScoreViewBase::ReleaseCallBack() {
  tab_list_.reset();
  bindings_.clear();
  page_ = 1;
}

// ---- the score window ----

FengShanWarfareJiFenView::FengShanWarfareJiFenView()
    : FengShanWarfareScoreViewBase(ViewName::FengShanWarfareJiFenView) {
  is_modal = true;
  is_async_load = false;
  texture_path_list = {"res/xui/tank.png"};
  config_tab = {XuiConfigEntry{"fengshan_warfare_jifen_ui_cfg", 1, {0}}};
}

FengShanWarfareJiFenView::~FengShanWarfareJiFenView() = default;

// Unset until the union ranking has arrived. After that there is exactly one row, even with no
// occupier: id 0 then shows the vacant text.
std::optional<std::vector<FengShanWarfareRankRow>> FengShanWarfareJiFenView::OccupierRows() {
  if (!FengShanWarfareData::Instance) return std::nullopt;
  const FengShanWarfareUnionRankRecord& u = FengShanWarfareData::Instance->GetCountryRankData();
  if (!u.rankData) return std::nullopt;
  return std::vector<FengShanWarfareRankRow>{
      {0, u.occupyCountryId, std::nullopt, u.occupyCountryScore, Awards("winAward")}};
}

std::optional<std::vector<FengShanWarfareRankRow>> FengShanWarfareJiFenView::UnionRows() {
  if (!FengShanWarfareData::Instance) return std::nullopt;
  const FengShanWarfareUnionRankRecord& u = FengShanWarfareData::Instance->GetCountryRankData();
  if (!u.rankData) return std::nullopt;
  std::vector<FengShanWarfareRankRow> rows;
  // Places are counted without the occupier. If the list runs 3, 1, 2 and union 3 is the occupier,
  // union 1 is place 1 and union 2 is place 2, and their awards follow those places.
  int p = 0;
  for (const FengShanWarfareCountryScore& e : *u.rankData) {
    ++p;
    rows.push_back({p, e.countryId, std::nullopt, e.score, TierAwards("failAward", p)});
  }
  return rows;
}

std::optional<std::vector<FengShanWarfareRankRow>> FengShanWarfareJiFenView::WinnerRows() {
  if (!FengShanWarfareData::Instance) return std::nullopt;
  const FengShanWarfarePersonalRankRecord& r = FengShanWarfareData::Instance->GetPersonalRankData();
  if (!r.personalRankData) return std::nullopt;
  // Rank 0 makes the cell leave out the number and claim the winner's gift. An empty first name
  // shows as vacant.
  return std::vector<FengShanWarfareRankRow>{{0, 0, r.firstName, r.firstScore, Awards("exWinAward")}};
}

std::optional<std::vector<FengShanWarfareRankRow>> FengShanWarfareJiFenView::PersonalRows() {
  if (!FengShanWarfareData::Instance) return std::nullopt;
  const FengShanWarfarePersonalRankRecord& r = FengShanWarfareData::Instance->GetPersonalRankData();
  if (!r.personalRankData) return std::nullopt;
  std::vector<FengShanWarfareRankRow> rows;
  // The place is the position in the received list, counted from 1; nothing is sorted here. A
  // place beyond the last tier keeps its row but has no awards.
  int p = 0;
  for (const FengShanWarfarePersonalScore& e : *r.personalRankData) {
    ++p;
    rows.push_back({p, e.countryId, e.roleName, e.score, TierAwards("rankAwards", p)});
  }
  return rows;
}

ListView* FengShanWarfareJiFenView::GetList(std::string_view pane) const {
  if (pane == "zhanlingPane") return zhanling_list_.get();
  if (pane == "otherPane") return other_list_.get();
  if (pane == "onePane") return one_list_.get();
  if (pane == "rankPane") return rank_list_.get();
  return nullptr;
}

void FengShanWarfareJiFenView::LoadCallBack(int /*tab*/, int loaded_times) {
  // Lists and bindings are made on the first load alone; repeating this would bind the same events
  // twice.
  if (loaded_times != 1) return;
  BuildTabs("layout_fsw_jifen", ScoreTabs());
  // Both union lists use one row template and cell class, and both personal lists another; the
  // rank inside the row tells the special row from the numbered ones.
  zhanling_list_ = MakeLayoutList<FengShanWarfareZhanLingCell>(*this, GetNode("lianmenPane"), "zhanlingPane",
                                                               "zhanlingItemPane", {.name = "fsw_zhanling_list"});
  other_list_ = MakeLayoutList<FengShanWarfareZhanLingCell>(*this, GetNode("lianmenPane"), "otherPane",
                                                            "zhanlingItemPane", {.name = "fsw_union_list"});
  one_list_ = MakeLayoutList<FengShanWarfareRankCell>(*this, GetNode("myPane"), "onePane", "myItemPane",
                                                      {.name = "fsw_one_list"});
  rank_list_ = MakeLayoutList<FengShanWarfareRankCell>(*this, GetNode("myPane"), "rankPane", "myItemPane",
                                                       {.name = "fsw_rank_list"});
  for (ListView* l : {zhanling_list_.get(), other_list_.get(), one_list_.get(), rank_list_.get()})
    if (l) l->JumpToTop();
  // The info event is bound as well, because a claimed gift changes the buttons without a new
  // ranking.
  for (const EventId<>* e :
       {&CrossServiceEvent::FengShanWarfareCountryRankData, &CrossServiceEvent::FengShanWarfarePersonalRankData,
        &CrossServiceEvent::FengShanWarfareDataChange})
    bindings_.emplace_back(GlobalEventSystem::Bind(*e, [this] { RefreshPane(); }));
}

// Sets just the two texts; the lists are filled by the events. A missing or non-integer minimum
// score is shown as 0.
void FengShanWarfareJiFenView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  if (auto* t = GetNode<engine::Text>("getText")) t->SetString("");
  std::int64_t min_score = 0;
  TablePtr cfg = NamedTables::Get("CrossCountryWarConfig");
  if (const nlohmann::json* m = WarCfg(cfg, "MinRankScore"); m && m->is_number_integer())
    min_score = m->get<std::int64_t>();
  if (auto* t = GetNode<engine::Text>("getMyText"))
    t->SetString(FormatText(Language::Text("FengShanWarfare", "GetGiftNeed"), min_score));
}

void FengShanWarfareJiFenView::RefreshPane() {
  // Refilling keeps the selection and runs no query; it re-reads both tabs' dots.
  if (tab_list_) tab_list_->SetDataList(ScoreTabs());
  // The hidden page is left as it is, since switching to it sends its own query and the answer
  // refills it.
  if (page_ == 1) {
    Fill(zhanling_list_, OccupierRows());
    Fill(other_list_, UnionRows());
  } else {
    Fill(one_list_, WinnerRows());
    Fill(rank_list_, PersonalRows());
  }
}

void FengShanWarfareJiFenView::ReleaseCallBack() {
  // The base drops the event bindings first, so no refresh is still bound while the lists go.
  FengShanWarfareScoreViewBase::ReleaseCallBack();
  zhanling_list_.reset();
  other_list_.reset();
  one_list_.reset();
  rank_list_.reset();
}

// ---- the score rank window ----

FengshanWarfareJifenRankView::FengshanWarfareJifenRankView()
    : FengShanWarfareScoreViewBase(ViewName::FengshanWarfareJifenRankView) {
  is_modal = true;
  is_async_load = false;
  texture_path_list = {"res/xui/tank.png"};
  config_tab = {XuiConfigEntry{"fengshan_warfare_jifen_rank_ui_cfg", 1, {0}}};
}

FengshanWarfareJifenRankView::~FengshanWarfareJifenRankView() = default;

ListView* FengshanWarfareJifenRankView::GetList(std::string_view pane) const {
  if (pane == "zhanlingPane") return zhanling_list_.get();
  if (pane == "rankPane") return rank_list_.get();
  return nullptr;
}

void FengshanWarfareJifenRankView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  std::vector<std::any> tabs;
  // These tabs are plain texts, so their buttons take no part in the gift checks and keep the dot
  // hidden.
  for (int i = 1; i <= 2; ++i) tabs.emplace_back(Language::Get("FengShanWarfare", "TabGrop2", i).value_or(""));
  BuildTabs("layout_fsw_jifen_rank", tabs);
  zhanling_list_ = MakeLayoutList<FengShanWarfareJiFenRankCell>(*this, GetNode("lianmenPane"), "zhanlingPane",
                                                                "zhanlingItemPane", {.name = "fswr_union_list"});
  rank_list_ = MakeLayoutList<FengShanWarfareJiFenRankCell>(*this, GetNode("myPane"), "rankPane", "myItemPane",
                                                            {.name = "fswr_rank_list"});
  for (ListView* l : {zhanling_list_.get(), rank_list_.get()})
    if (l) l->JumpToTop();
  // Rows here have no claim button, so the gift state event is not needed.
  for (const EventId<>* e :
       {&CrossServiceEvent::FengShanWarfareCountryRankData, &CrossServiceEvent::FengShanWarfarePersonalRankData})
    bindings_.emplace_back(GlobalEventSystem::Bind(*e, [this] { RefreshPane(); }));
}

// A flush draws at once from what the model already holds, which may be the last answer; the reply
// to the tab's query then replaces it.
void FengshanWarfareJifenRankView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) { RefreshPane(); }

void FengshanWarfareJifenRankView::RefreshPane() {
  if (!FengShanWarfareData::Instance) return;
  const FengShanWarfareData& d = *FengShanWarfareData::Instance;
  std::vector<FengShanWarfareRankRow> rows;
  int p = 0;
  if (page_ == 1) {
    // This is the whole list with the occupier in it, so an occupier listed first is place 1 here,
    // while the award window leaves it out of the numbering.
    if (d.GetCountryRankData().countryRankData)
      for (const FengShanWarfareCountryScore& e : *d.GetCountryRankData().countryRankData)
        rows.push_back({++p, e.countryId, std::nullopt, e.score, {}});
    // With no answer yet the rows are empty, and setting them clears the list.
    if (zhanling_list_) zhanling_list_->SetDataList(rows);
  } else {
    if (d.GetPersonalRankData().personalRankData)
      for (const FengShanWarfarePersonalScore& e : *d.GetPersonalRankData().personalRankData)
        rows.push_back({++p, e.countryId, e.roleName, e.score, {}});
    if (rank_list_) rank_list_->SetDataList(rows);
  }
}

void FengshanWarfareJifenRankView::ReleaseCallBack() {
  // Bindings go before the lists here too.
  FengShanWarfareScoreViewBase::ReleaseCallBack();
  zhanling_list_.reset();
  rank_list_.reset();
}
