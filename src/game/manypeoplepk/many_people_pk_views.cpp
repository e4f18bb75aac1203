/*
 * Draws the melee's main, rank and reward windows from the shared model. Opening a window sends a
 * request; the answer is stored by the controller and announced by an event, and the bound
 * handlers then redraw from the model. Rows carry places in the model's rank list rather than
 * copies of entries, so a cell looks its entry up each time it is drawn. Controls and bindings are
 * made on the first load and dropped in ReleaseCallBack, since the handlers capture the window.
 * OnFlush draws only what needs no server answer, or empties the list until one comes.
 */
#include "game/manypeoplepk/many_people_pk_views.h"

#include <algorithm>
#include <any>

#include "audio/audio_manager.h"
#include "config/named_tables.h"
#include "engine/log.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/common/award_rows.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/node_util.h"
#include "game/common/ranked_cross.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/scroll_rule_text.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/cross_service_zonghengdalu/cell/zong_heng_da_lu_rank_cells.h"
#include "game/manypeoplepk/many_people_pk_ctrl.h"
#include "game/role/role_data.h"

namespace {

constexpr double kRuleWidth = 340;
constexpr double kRuleFont = 20;
constexpr double kStateFont = 23;
constexpr double kStateWidth = 620;
constexpr double kAwardGap = 85;
constexpr double kAwardWidth = 340;
constexpr double kRowStripWidth = 180;
constexpr double kRowGap = 50;
// Used only to find the start of the strip; the row's items then stand kRowGap apart. Three items
// start at (180 - 180) / 2 + 10 = 10 and stand at 10, 60 and 110.
constexpr double kRowCentreGap = 60;
constexpr double kRowItemScale = 0.6;
constexpr double kTabSpacing = 20;

void PlaySound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

// A colour that does not parse leaves the text as it was.
void SetColour(engine::Text* t, const char* hex) {
  if (!t) return;
  if (const std::optional<RichColour> c = RichTextUtil::ParseColour(hex))
    t->SetTextColor({c->rgb.r, c->rgb.g, c->rgb.b});
}

using node_util::SetText;

// Null while no model exists, so callers check it before use.
const ManyPeoplePkData* Data() { return ManyPeoplePkData::Instance; }

// Gives null for a place outside the current list, which can happen when a row was built from an
// earlier, longer one. The pointer leads into the model's vector and must not be kept past the
// next rank message.
const ManyPeoplePkRankEntry* EntryAt(std::size_t i) {
  const ManyPeoplePkData* d = Data();
  if (!d || !d->GetManyPeoplePkRankInfo() || i >= d->GetManyPeoplePkRankInfo()->rankData.size()) return nullptr;
  return &d->GetManyPeoplePkRankInfo()->rankData[i];
}

// The parent must not be null. The cell starts hidden and stays so until ShowStrip gives it an
// item.
engine::RefPtr<BaseCell> MakeItemCell(engine::Node* parent, const std::string& name, double scale) {
  auto cell = engine::MakeRef<BaseCell>();
  cell->Build();
  cell->SetName(name);
  cell->SetAnchorPoint({0, 0});
  cell->SetScale(scale);
  cell->SetVisible(false);
  parent->AddChild(cell, 5);
  return cell;
}

// Shows the items in the cells, the shown ones centred; items beyond the cells are dropped.
template <std::size_t N>
void ShowStrip(std::array<engine::RefPtr<BaseCell>, N>& cells, const std::vector<AwardRecord>& awards, double width,
               double centre_gap, double gap, double y) {
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(awards);
  // The strip is centred with centre_gap but stepped with gap, so the two may differ. The last
  // argument shifts the whole strip 10 to the right.
  const ManyPeoplePkStrip strip = ManyPeoplePkCentre(items.size(), N, width, centre_gap, 10);
  for (std::size_t k = 0; k < N; ++k) {
    BaseCell* c = cells[k].get();
    // Cells are null when their pane was not found in the layout.
    if (!c) continue;
    // Surplus cells are hidden each time, so a row reused for a shorter award shows no items left
    // from the last one.
    c->SetVisible(k < strip.shown);
    if (k >= strip.shown) continue;
    c->SetData(items[k]);
    c->SetPosition(strip.x0 + gap * static_cast<double>(k), y);
  }
}

}  // namespace

// The cast cuts the half width to a whole number before pad is added. One item over 340 with gap
// 85 gives 127.5, cut to 127, so x0 is 137; two items give 85 + 10 = 95. With no items shown is 0
// and x0 has no use.
ManyPeoplePkStrip ManyPeoplePkCentre(std::size_t items, std::size_t cells, double width, double gap, double pad) {
  const std::size_t n = std::min(items, cells);
  return {n, static_cast<double>(static_cast<long long>((width - gap * static_cast<double>(n)) / 2)) + pad};
}

// ---- main window ----

ManyPeoplePkView::ManyPeoplePkView() : XuiBaseView(ViewName::ManyPeoplePkView) {
  is_modal = true;
  is_async_load = false;
  texture_path_list = {"res/xui/manypeoplepk.png"};
  title_path = ResPath::GetManyPeoplePkPath("title1");
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}}, E{"cross_server_many_people_pk_ui_cfg", 1, {0}},
                E{"common_ui_cfg", 2, {0}}};
}

ManyPeoplePkView::~ManyPeoplePkView() = default;

// Counts from 1: with four cells, 0 and 5 give null, as does a valid number before the cells are
// made.
BaseCell* ManyPeoplePkView::GetAwardCell(int n) const {
  return n >= 1 && n <= kAwardCells ? cells_[static_cast<std::size_t>(n - 1)].get() : nullptr;
}

void ManyPeoplePkView::LoadCallBack(int /*tab*/, int loaded_times) {
  // Later loads skip the set-up, which would otherwise add a second set of cells and another state
  // text to the panes.
  if (loaded_times != 1) return;
  if (engine::Node* row = GetNode("rewardPane"))
    for (std::size_t k = 0; k < cells_.size(); ++k)
      cells_[k] = MakeItemCell(row, "mppk_award_" + std::to_string(k + 1), 1);
  if (engine::Node* pane = GetNode("timeText")) {
    state_text_ = engine::RichText::Create();
    state_text_->SetName("mppk_state");
    // Anchored at its left edge and middle height, so FlushState can centre it by setting x alone.
    state_text_->SetAnchorPoint({0, 0.5});
    state_text_->SetPosition(0, pane->GetContentSize().height / 2);
    pane->AddChild(state_text_, 1);
  }
  // Enrolling sends the request and closes the window at once, without waiting for an answer.
  XUI::AddClickEventListener(GetNode("goBtn"), [this](engine::Node*) {
    if (ManyPeoplePkCtrl::Instance) ManyPeoplePkCtrl::Instance->ManyPeoplePkEnroll();
    Close();
  });
  XUI::AddClickEventListener(GetNode("goGiftBtn"), [](engine::Node*) {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ManyPeoplePkRewardView);
  });
  // The reward button and its dot stay hidden until an info message says that the reward phase has
  // come.
  for (const char* n : {"goGiftBtn", "redPic"})
    if (engine::Node* node = GetNode(n)) node->SetVisible(false);
  // The handler captures this, so the binding must end no later than the window's controls;
  // ReleaseCallBack ends it.
  info_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(CrossServiceEvent::CrossServiceManyPeoplePkChange, [this] { FlushState(); }));
}

void ManyPeoplePkView::OpenCallBack() {
  PlaySound();
  // The answer comes back through CrossServiceManyPeoplePkChange and is drawn by FlushState.
  if (ManyPeoplePkCtrl::Instance) ManyPeoplePkCtrl::Instance->GetManyPeoplePkInfo();
}

void ManyPeoplePkView::CloseCallBack() { PlaySound(); }

void ManyPeoplePkView::ShowIndexCallBack(int tab) { Flush(tab); }

// Draws the rules and the rewards on show, which come from the language and config tables and need
// no server answer.
void ManyPeoplePkView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  ScrollRuleText(GetNode<engine::ScrollView>("messagePane"), Language::Text("ManyPeoplePk", "ManyPeoplePkMessage"),
                 kRuleWidth, kRuleFont, COLOR3B::WHITE);
  std::vector<AwardRecord> awards;
  // A missing table or key leaves awards empty, and ShowStrip then hides all four cells.
  if (TablePtr cfg = NamedTables::Get("CrossMultiPKConfig"); cfg && cfg->is_object() && cfg->contains("showAward"))
    awards = ReadAwardRecords((*cfg)["showAward"], "CrossMultiPKConfig showAward");
  ShowStrip(cells_, awards, kAwardWidth, kAwardGap, kAwardGap, 10);
}

// Buttons change only on info events: until then they keep what they showed.
void ManyPeoplePkView::FlushState() {
  // Everything is hidden first, so each branch below only has to show what belongs to its state.
  for (const char* n : {"goGiftBtn", "goBtn", "redPic"})
    if (engine::Node* node = GetNode(n)) node->SetVisible(false);
  const ManyPeoplePkData* d = Data();
  if (!d || !d->GetManyPeoplePkInfo()) return;
  const ManyPeoplePkInfo& info = *d->GetManyPeoplePkInfo();
  // State 2 shows goBtn alone and returns before the state text is touched.
  if (info.activityState == 2) {
    if (engine::Node* go = GetNode("goBtn")) go->SetVisible(true);
    return;
  }
  if (state_text_) {
    // A state with no text in the language table gives an empty line.
    RichTextUtil::ParseRichText(
        state_text_.get(),
        Language::GetByKey("ManyPeoplePk", "ActivityState", std::to_string(info.activityState)).value_or(""),
        kStateFont, RichTextUtil::ParseColour("ebc32e").value_or(RichColour{}).rgb);
    // Set after parsing, since the width depends on the new text: one 200 wide goes to x = (620 -
    // 200) / 2 = 210.
    state_text_->SetPositionX((kStateWidth - state_text_->GetLaidOutSize().width) / 2);
  }
  if (info.activityState != ManyPeoplePkData::kRewardState) return;
  if (engine::Node* gift = GetNode("goGiftBtn")) gift->SetVisible(true);
  // A claimed reward (2) keeps the button, which still opens the reward window, but loses the dot.
  if (engine::Node* dot = GetNode("redPic")) dot->SetVisible(info.rewardSate == 1);
}

void ManyPeoplePkView::ReleaseCallBack() {
  // The binding goes first, so no event can reach FlushState while the controls are being dropped.
  info_binding_ = ScopedBinding();
  state_text_ = nullptr;
  for (auto& c : cells_) c = nullptr;
}

// ---- rank window ----

void ManyPeoplePkRankCell::OnFlush() {
  const auto* r = GetDataAs<ManyPeoplePkRow>();
  const ManyPeoplePkRankEntry* e = r ? EntryAt(r->entry) : nullptr;
  // Without an entry the row keeps the texts it had.
  if (!e) return;
  // The number shown is the row's place from 1, while the entry itself is looked up by its place
  // from 0.
  SetText(FindNode<engine::Text>("rankName"), std::to_string(r->index));
  SetText(FindNode<engine::Text>("roleName"), e->roleName);
  SetText(FindNode<engine::Text>("killNum"), std::to_string(e->killNum));
  SetText(FindNode<engine::Text>("mineralNum"), std::to_string(e->mineralNum));
  SetText(FindNode<engine::Text>("scoreNum"), std::to_string(e->scoreNum));
  SetText(FindNode<engine::Text>("teamName"), ZongHengDaLuTeamName(e->teamNum));
}

ManyPeoplePkRankView::ManyPeoplePkRankView() : XuiBaseView(ViewName::ManyPeoplePkRankView) {
  is_modal = true;
  is_async_load = false;
  texture_path_list = {"res/xui/manypeoplepk.png"};
  title_path = ResPath::GetManyPeoplePkPath("title1");
  config_tab = {XuiConfigEntry{"cross_server_many_people_pk_ui_cfg", 2, {0}}};
}

ManyPeoplePkRankView::~ManyPeoplePkRankView() = default;

void ManyPeoplePkRankView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  list_ = MakeLayoutList<ManyPeoplePkRankCell>(*this, GetNode("layout_mppk_rank"), "teamPane1", "myCell",
                                               {.name = "mppk_rank_list"});
  rank_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(CrossServiceEvent::CrossServiceManyPeoplePkRankChange, [this] { Fill(); }));
  XUI::AddClickEventListener(GetNode("closeBtn"), [this](engine::Node*) { Close(); });
}

void ManyPeoplePkRankView::OpenCallBack() {
  PlaySound();
  // Rows appear when the answer fires the rank event and Fill runs.
  if (ManyPeoplePkCtrl::Instance) ManyPeoplePkCtrl::Instance->GetManyPeoplePkRankInfo();
}

void ManyPeoplePkRankView::CloseCallBack() {
  PlaySound();
  // The next opening counts as a first fill again and starts at the top.
  first_fill_ = true;
}

void ManyPeoplePkRankView::ShowIndexCallBack(int tab) { Flush(tab); }

void ManyPeoplePkRankView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  // Empties the list, so rows of an earlier answer do not stand there while the new one is
  // awaited.
  if (list_) list_->SetDataList(std::vector<std::any>{});
}

void ManyPeoplePkRankView::Fill() {
  const ManyPeoplePkData* d = Data();
  // Before the first rank message there is nothing to list, and the list is left alone.
  if (!list_ || !d || !d->GetManyPeoplePkRankInfo()) return;
  std::vector<ManyPeoplePkRow> rows;
  const std::size_t n = d->GetManyPeoplePkRankInfo()->rankData.size();
  rows.reserve(n);
  // The whole list is shown in the order the server sent it, both teams together: entry 0 becomes
  // row {1, 0}, entry 1 row {2, 1}.
  for (std::size_t i = 0; i < n; ++i) rows.push_back({static_cast<int>(i + 1), i});
  list_->SetDataList(rows);
  // Only the first fill after opening jumps to the top; a later rank message does not force the
  // player back there.
  if (first_fill_) list_->JumpToTop();
  first_fill_ = false;
}

void ManyPeoplePkRankView::ReleaseCallBack() {
  // Fill checks list_, so it does nothing once the list is gone.
  list_.reset();
  rank_binding_ = ScopedBinding();
  first_fill_ = true;
}

// ---- reward window ----

std::vector<AwardRecord> ManyPeoplePkRewardCell::AwardOf(bool is_win, int p) {
  // sides, tier and cond all refer into this table, so cfg is held until the award has been read.
  TablePtr cfg = NamedTables::Get("CrossMultiPKConfig");
  if (!cfg || !cfg->is_object() || !cfg->contains("Awards") || !(*cfg)["Awards"].is_array()) return {};
  const nlohmann::json& sides = (*cfg)["Awards"];
  // Awards holds two lists of tiers: the winners' at 0 and the others' at 1.
  const std::size_t side = is_win ? 0 : 1;
  if (side >= sides.size() || !sides[side].is_array()) return {};
  for (const nlohmann::json& tier : sides[side]) {
    const nlohmann::json* cond = tier.is_object() && tier.contains("cond") ? &tier["cond"] : nullptr;
    // A tier counts only if cond is a pair of whole numbers; a malformed one is skipped and the
    // search goes on.
    if (!cond || !cond->is_array() || cond->size() != 2 || !(*cond)[0].is_number_integer() ||
        !(*cond)[1].is_number_integer()) {
      if (engine::logging::FirstTime("CrossMultiPKConfig tier")) Log("ManyPeoplePk: a tier without [first, last]");
      continue;
    }
    // Both ends are included. With tiers [1, 3] and [4, 10], p = 3 takes the first, p = 4 the
    // second, and p = 11 falls through to an empty award. If tiers overlap, the earlier one wins.
    if ((*cond)[0].get<std::int64_t>() <= p && p <= (*cond)[1].get<std::int64_t>())
      return tier.contains("award") ? ReadAwardRecords(tier["award"], "CrossMultiPKConfig Awards")
                                    : std::vector<AwardRecord>{};
  }
  return {};
}

void ManyPeoplePkRewardCell::CreateChild() {
  BuildFromLayout();
  // The cells are made once for each row and refilled by OnFlush whenever the row gets other data.
  if (engine::Node* strip = FindNode("itemPane"))
    for (std::size_t k = 0; k < cells_.size(); ++k)
      cells_[k] = MakeItemCell(strip, "mppk_row_award_" + std::to_string(k + 1), kRowItemScale);
  // The request names no row or player, so the button does the same wherever it stands; OnFlush
  // shows it only on the player's own row.
  XUI::AddClickEventListener(FindNode("getBtn"), [](engine::Node*) {
    if (ManyPeoplePkCtrl::Instance) ManyPeoplePkCtrl::Instance->GetManyPeoplePkReward();
  });
}

void ManyPeoplePkRewardCell::OnFlush() {
  const auto* r = GetDataAs<ManyPeoplePkRow>();
  const ManyPeoplePkRankEntry* e = r ? EntryAt(r->entry) : nullptr;
  if (!e) return;
  SetText(FindNode<engine::Text>("rankNo"), std::to_string(r->index));
  SetText(FindNode<engine::Text>("roleName"), e->roleName);
  SetText(FindNode<engine::Text>("killNum"), std::to_string(e->killNum));
  SetText(FindNode<engine::Text>("mineralNum"), std::to_string(e->mineralNum));
  SetText(FindNode<engine::Text>("scoreNum"), std::to_string(e->scoreNum));
  auto* team = FindNode<engine::Text>("teamName");
  SetText(team, ZongHengDaLuTeamName(e->teamNum));
  SetColour(team, e->isWin ? "00ff00" : "ebc32e");
  // r->index is the place within the team, not in the whole list, which is what the tiers of
  // AwardOf are matched against. The second-best listed player of the other team is looked up as
  // place 2 of Awards[1].
  ShowStrip(cells_, AwardOf(e->isWin, r->index), kRowStripWidth, kRowCentreGap, kRowGap, 0);
  engine::Node* btn = FindNode("getBtn");
  if (!btn) return;
  const ManyPeoplePkData* d = Data();
  // Empty until the first info message, in which case the button stays hidden.
  const std::optional<ManyPeoplePkInfo> info = d ? d->GetManyPeoplePkInfo() : std::nullopt;
  const bool mine = RoleData::Instance && e->roleName == RoleData::Instance->GetName();
  // The button needs the reward phase, the player's own row and a reward state of 1 or 2. State 1
  // shows it enabled, state 2 shows it disabled, and 0 hides it.
  const bool shown = info && (info->rewardSate == 1 || info->rewardSate == 2) && mine &&
                     info->activityState == ManyPeoplePkData::kRewardState;
  btn->SetVisible(shown);
  XUI::SetButtonEnabled(btn, shown && info->rewardSate == 1);
}

void ManyPeoplePkRankBtnCell::CreateChild() {
  BuildFromLayout();
  if (engine::Node* dot = FindNode("readPosPic")) dot->SetVisible(false);
  // The dot depends on both messages, the reward state from one and the player's team from the
  // other. Listening to both keeps it right whichever arrives last.
  info_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(CrossServiceEvent::CrossServiceManyPeoplePkChange, [this] { FlushDot(); }));
  rank_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(CrossServiceEvent::CrossServiceManyPeoplePkRankChange, [this] { FlushDot(); }));
}

void ManyPeoplePkRankBtnCell::OnFlush() {
  const auto* tab = GetDataAs<ManyPeoplePkTab>();
  if (!tab) return;
  // The name is built from the place, giving mppk_tab_1 and mppk_tab_2.
  SetName("mppk_tab_" + std::to_string(tab->place));
  SetText(FindNode<engine::Text>("btnName"), tab->btnName);
  if (engine::Node* bg = FindNode("selectBg")) bg->SetVisible(false);
  // Applies the current selection again after the background was hidden, so redrawing a selected
  // tab does not lose its highlight.
  OnSelectChange(IsSelect());
  FlushDot();
}

// The dot marks the tab holding the player's row while the reward waits.
void ManyPeoplePkRankBtnCell::FlushDot() {
  engine::Node* dot = FindNode("readPosPic");
  const auto* tab = GetDataAs<ManyPeoplePkTab>();
  if (!dot || !tab) return;
  const ManyPeoplePkData* d = Data();
  // myIndex uses the same numbers as the tabs, 1 for winners and 2 for the others; -1 matches
  // neither, so a player who is not listed gets no dot.
  dot->SetVisible(d && d->GetManyPeoplePkInfo() && d->GetManyPeoplePkInfo()->rewardSate == 1 &&
                  d->GetManyPeoplePkRankInfo() && d->GetManyPeoplePkRankInfo()->myIndex == tab->place);
}

// Sets both the background and the name's colour, so the two cannot disagree about which tab is
// chosen.
void ManyPeoplePkRankBtnCell::OnSelectChange(bool selected) {
  if (engine::Node* bg = FindNode("selectBg")) bg->SetVisible(selected);
  SetColour(FindNode<engine::Text>("btnName"), selected ? kSelected : kNormal);
}

ManyPeoplePkRewardView::ManyPeoplePkRewardView() : XuiBaseView(ViewName::ManyPeoplePkRewardView) {
  is_modal = true;
  is_async_load = false;
  texture_path_list = {"res/xui/manypeoplepk.png"};
  title_path = ResPath::GetManyPeoplePkPath("title1");
  config_tab = {XuiConfigEntry{"cross_server_many_people_pk_ui_cfg", 3, {0}}};
}

ManyPeoplePkRewardView::~ManyPeoplePkRewardView() = default;

void ManyPeoplePkRewardView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  list_ = MakeLayoutList<ManyPeoplePkRewardCell>(*this, GetNode("layout_mppk_reward"), "itemPane", "myRewardCell",
                                                 {.name = "mppk_reward_list"});
  tab_list_ = MakeLayoutList<ManyPeoplePkRankBtnCell>(*this, GetNode("layout_mppk_reward"), "tabbarPane", "tabbarItem",
                                                      {.name = "mppk_tab_list", .interval = kTabSpacing, .z = 10});
  if (tab_list_) {
    std::vector<ManyPeoplePkTab> tabs;
    // Places 1 and 2 must stay in step with TeamList's pages and with myIndex, which FlushDot
    // compares them to.
    for (int i = 1; i <= 2; ++i) tabs.push_back({Language::Get("ManyPeoplePk", "btnName", i).value_or(""), i});
    tab_list_->SetDataList(tabs);
    tab_list_->JumpToTop();
    // Set before SelectIndex below, so that a callback made by that first selection is not missed.
    // The index given becomes the page passed to TeamList.
    tab_list_->SetSelectCallBack([this](BaseRender*, int index) {
      page_ = index;
      Refresh();
    });
    tab_list_->SelectIndex(1);
  }
  XUI::AddClickEventListener(GetNode("yesBtn"), [this](engine::Node*) { Close(); });
  // Refresh needs the rank list for its rows and the info for the claim button and the scroll, so
  // either message redraws the list.
  rank_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(CrossServiceEvent::CrossServiceManyPeoplePkRankChange, [this] { Refresh(); }));
  info_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(CrossServiceEvent::CrossServiceManyPeoplePkChange, [this] { Refresh(); }));
}

void ManyPeoplePkRewardView::OpenCallBack() {
  PlaySound();
  // Asks for the rank list only; the reward state used is the one the last info message stored.
  if (ManyPeoplePkCtrl::Instance) ManyPeoplePkCtrl::Instance->GetManyPeoplePkRankInfo();
}

void ManyPeoplePkRewardView::CloseCallBack() { PlaySound(); }

void ManyPeoplePkRewardView::ShowIndexCallBack(int tab) { Flush(tab); }

void ManyPeoplePkRewardView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  // Clears the rows until Refresh fills them from the model.
  if (list_) list_->SetDataList(std::vector<std::any>{});
}

void ManyPeoplePkRewardView::Refresh() {
  const ManyPeoplePkData* d = Data();
  // TeamList is empty before the first rank message, so choosing a tab early changes page_ and
  // nothing else.
  if (!list_ || !d || !d->TeamList(page_)) return;
  const std::vector<std::size_t>& team = *d->TeamList(page_);
  std::vector<ManyPeoplePkRow> rows;
  rows.reserve(team.size());
  int mine = 0;
  const std::string me = RoleData::Instance ? RoleData::Instance->GetName() : "";
  for (std::size_t k = 0; k < team.size(); ++k) {
    // Numbers the row within its team and keeps the place in the whole list. A team list of {2, 5}
    // gives rows {1, 2} and {2, 5}.
    rows.push_back({static_cast<int>(k + 1), team[k]});
    const ManyPeoplePkRankEntry* e = EntryAt(team[k]);
    // The last match wins, as in the model's own search for the player. On the other team's tab
    // mine stays 0.
    if (e && !me.empty() && e->roleName == me) mine = static_cast<int>(k + 1);
  }
  list_->SetDataList(rows);
  const int my_index = d->GetManyPeoplePkRankInfo() ? d->GetManyPeoplePkRankInfo()->myIndex : -1;
  // The hint shows only for a player found in neither team, whichever tab is open.
  if (engine::Node* hint = GetNode("messageText")) hint->SetVisible(my_index == -1);
  // Outside the reward phase, or for a player who is not listed, the list is filled but not
  // scrolled.
  if (my_index == -1 || !d->GetManyPeoplePkInfo() ||
      d->GetManyPeoplePkInfo()->activityState != ManyPeoplePkData::kRewardState)
    return;
  // The player's own row comes to the top; on the other tab, the first row.
  const int target = mine > 0 ? mine : 1;
  // The scroll waits kScrollDelay seconds after the list gets its rows. target is captured by
  // value because it is a local that is gone by then.
  scroll_ = GlobalTimerQuest::AddDelayTimer(
      [this, target] {
        if (list_) list_->SetSelectItemToTop(target);
      },
      kScrollDelay);
}

void ManyPeoplePkRewardView::ReleaseCallBack() {
  // The pending scroll captures this, so it is cancelled before the list it would move is dropped.
  scroll_.Cancel();
  list_.reset();
  tab_list_.reset();
  rank_binding_ = ScopedBinding();
  info_binding_ = ScopedBinding();
  // Back to the winners' page, matching the tab that LoadCallBack selects.
  page_ = 1;
}
