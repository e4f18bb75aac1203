/*
 * Draws the beast battle's main window and its rank window from what CrossActivityData and
 * KunShouZhiDouData hold. The main window builds its nodes on the first load, and a flush then
 * fills the rules, the awards and the state block; the reward event refreshes the state block
 * alone. The rank window sends its request through the controller and later fills its lists from
 * the data object, with the rank event as the link between the two steps. Both windows hold event
 * bindings that capture them.
 */
#include "game/kunshouzhidou/kun_shou_zhi_dou_view.h"

#include <algorithm>
#include <string>

#include "audio/audio_manager.h"
#include "config/named_tables.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/common/award_rows.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/node_util.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/cross_service_activity/cross_activity/cross_activity_data.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/kunshouzhidou/kun_shou_zhi_dou_ctrl.h"
#include "runtime/format_text.h"

namespace {

constexpr double kRulesFont = 20;
constexpr double kRulesWidth = 340;
constexpr double kStateFont = 23;
constexpr double kAwardSpacing = 90;
constexpr double kTabSpacing = 20;

// Serves opening and closing alike, and stays silent when there is no audio manager.
void PlaySound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

// A missing node or a hex string that does not parse leaves the colour as it was.
void SetColour(engine::Text* t, const char* hex) {
  if (!t) return;
  if (const std::optional<RichColour> c = RichTextUtil::ParseColour(hex))
    t->SetTextColor({c->rgb.r, c->rgb.g, c->rgb.b});
}

using node_util::Show;

}  // namespace

// ---- the main window ----

KunShouZhiDouView::KunShouZhiDouView() : XuiBaseView(ViewName::KunShouZhiDouView) {
  is_modal = true;
  is_async_load = false;
  texture_path_list = {"res/xui/kunshouzhidou.png"};
  title_path = ResPath::GetKunShouZhiDouPath("title1");
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}}, E{"cross_server_kunshouzhidou_ui_cfg", 1, {0}}, E{"common_ui_cfg", 2, {0}}};
}

KunShouZhiDouView::~KunShouZhiDouView() = default;

// Depends on its arguments alone. States 0 and 1 both show the go button, with title entries 2 and
// 1; state 2 swaps it for the gift button. A claimable gift lights the dot in state 2 only: state
// 1 with gift_claimable true still gives gift_dot false. An unlisted state, such as 3, leaves
// every flag false, so neither button shows.
KunShouZhiDouView::StateShow KunShouZhiDouView::StateBlock(int state, bool gift_claimable) {
  StateShow s;
  if (state == 0) {
    s.go = true;
    s.go_title = 2;
  } else if (state == 1) {
    s.go = true;
    s.go_title = 1;
  } else if (state == 2) {
    s.gift = true;
    s.gift_dot = gift_claimable;
  }
  return s;
}

// n counts from 1: 1 gives cells_[0], 4 gives cells_[3], while 0 and 5 give null. A slot in range
// is null too before loading and after release.
BaseCell* KunShouZhiDouView::GetAwardCell(int n) const {
  return n >= 1 && n <= kAwardCells ? cells_[static_cast<std::size_t>(n - 1)].get() : nullptr;
}

void KunShouZhiDouView::LoadCallBack(int /*tab*/, int loaded_times) {
  // Building again would add a second set of nodes and listeners, so only the first load passes.
  if (loaded_times != 1) return;
  if (engine::Node* pane = GetNode("kszdRulesPane")) {
    rules_ = engine::RichText::Create();
    rules_->SetName("kszd_rules");
    // Anchored at the top left, so the y set in OnFlush is the text's top edge.
    rules_->SetAnchorPoint({0, 1});
    rules_->SetWrapWidth(kRulesWidth);
    pane->AddChild(rules_, 1);
  }
  if (engine::Node* pane = GetNode("kszdStatePane")) {
    state_text_ = engine::RichText::Create();
    state_text_->SetName("kszd_state");
    state_text_->SetAnchorPoint({0.5, 0.5});
    state_text_->SetPosition(pane->GetContentSize().width / 2, pane->GetContentSize().height / 2);
    pane->AddChild(state_text_, 1);
  }
  if (engine::Node* row = GetNode("kszdAwardPane")) {
    for (std::size_t k = 0; k < cells_.size(); ++k) {
      auto cell = engine::MakeRef<BaseCell>();
      cell->Build();
      cell->SetName("kszd_award_" + std::to_string(k + 1));
      cell->SetAnchorPoint({0, 0});
      // Cells stay hidden until OnFlush has an item for them.
      cell->SetVisible(false);
      row->AddChild(cell, 5);
      // Has to come last in the loop: after the move the local reference is empty and could not be
      // configured or added.
      cells_[k] = std::move(cell);
    }
  }
  XUI::AddClickEventListener(GetNode("kszdGoBtn"), [this](engine::Node*) {
    if (KunShouZhiDouCtrl::Instance) KunShouZhiDouCtrl::Instance->GoToKunShouZhiDou();
    // Closes even when there was no controller to take the request.
    Close();
  });
  // Claims nothing itself; it opens a page of another window, and this one stays open.
  XUI::AddClickEventListener(GetNode("kszdGiftBtn"), [](engine::Node*) {
    if (ViewManager::Instance)
      ViewManager::Instance->Open(ViewName::CrossServiceZongHengDaLuRankView, TabIndex::zonghengdalu_rank_page5);
  });
  // Only the state block depends on the standing, so this event skips the rules and awards. The
  // callback captures this, which is why the binding is a member that ReleaseCallBack can drop.
  reward_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(CrossServiceEvent::CrossServiceKunShouZhiDouRewardDataChange, [this] { FlushState(); }));
}

void KunShouZhiDouView::OpenCallBack() { PlaySound(); }

void KunShouZhiDouView::ShowIndexCallBack(int tab) { Flush(tab); }

void KunShouZhiDouView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  if (rules_) {
    RichTextUtil::ParseRichText(rules_.get(), Language::Text("KunShouZhiDou", "KunShouZhiDouMessage"), kRulesFont,
                                COLOR3B::WHITE);
    // Must follow the parse, because the height is that of the new text. A text 300 high gets y
    // 385 (kRulesTop), while one 450 high gets y 450, so a long text keeps its lower edge at 0
    // instead of running below it.
    rules_->SetPosition(0, std::max(kRulesTop, rules_->GetLaidOutSize().height));
  }
  std::vector<AwardRecord> awards;
  // A missing table or key leaves awards empty, and the loop below then hides every cell.
  if (TablePtr cfg = NamedTables::Get("CrossBeastBattleCfg"); cfg && cfg->is_object() && cfg->contains("showAwards"))
    awards = ReadAwardRecords((*cfg)["showAwards"], "CrossBeastBattleCfg showAwards");
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(awards);
  // Items beyond the four cells are dropped.
  const std::size_t n = std::min(items.size(), cells_.size());
  engine::Node* row = GetNode("kszdAwardPane");
  const double w = row ? row->GetContentSize().width : kAwardSpacing * kAwardCells;
  // Centres the visible cells. The bracket is their real span: n steps of 90 less the empty gap
  // after the last cell, so two cells span 90 + BaseCell::kSize rather than 180. Without that
  // correction the row would sit too far left.
  const double x0 = (w - (static_cast<double>(n) * kAwardSpacing - (kAwardSpacing - BaseCell::kSize))) / 2;
  for (std::size_t k = 0; k < cells_.size(); ++k) {
    BaseCell* c = cells_[k].get();
    if (!c) continue;
    c->SetVisible(k < n);
    if (k >= n) continue;
    c->SetData(items[k]);
    c->SetPosition(x0 + kAwardSpacing * static_cast<double>(k), 0);
  }
  FlushState();
}

void KunShouZhiDouView::FlushState() {
  // The go button is only ever switched on below, so hiding it here is what removes it when the
  // state moves on to 2.
  Show(*this, "kszdGoBtn", false);
  Show(*this, "kszdGiftBtn", false);
  Show(*this, "kszdGiftDot", false);
  // The 1 is the same id as KunShouZhiDouCtrl::kActivityId. Without activity data the state counts
  // as 0, which shows the go button with title 2.
  const int state = CrossActivityData::Instance ? CrossActivityData::Instance->GetActivityState(1) : 0;
  RankMyInfo mine;
  if (KunShouZhiDouData::Instance) mine = KunShouZhiDouData::Instance->GetKunShouZhiDouMyInfo();
  // Either gift being at 1 is enough for the dot. Before the first answer the standing is a
  // default one, so the dot stays off.
  const StateShow s = StateBlock(state, mine.giftState == 1 || mine.myTeamGiftState == 1);
  if (s.go) {
    Show(*this, "kszdGoBtn", true);
    // A missing entry gives an empty title, not the previous one.
    if (auto* b = GetNode<engine::Button>("kszdGoBtn"))
      b->SetTitleText(Language::Get("KunShouZhiDou", "ActivityBtnState", s.go_title).value_or(""));
  }
  Show(*this, "kszdGiftBtn", s.gift);
  Show(*this, "kszdGiftDot", s.gift_dot);
  // The state number itself is the text key, so a state without an entry clears the line.
  if (state_text_)
    RichTextUtil::ParseRichText(
        state_text_.get(), Language::GetByKey("KunShouZhiDou", "ActivityState", std::to_string(state)).value_or(""),
        kStateFont, Str2C3b("ebc32e"));
}

void KunShouZhiDouView::CloseCallBack() { PlaySound(); }

void KunShouZhiDouView::ReleaseCallBack() {
  // Dropped first, so no event reaches FlushState while the nodes are being let go.
  reward_binding_ = ScopedBinding();
  rules_ = nullptr;
  state_text_ = nullptr;
  for (auto& c : cells_) c = nullptr;
}

// ---- the rank window ----

void KunShouZhiDouRankBtnCell::OnFlush() {
  const KunShouZhiDouTab* tab = GetDataAs<KunShouZhiDouTab>();
  // A cell without tab data keeps its present name and title.
  if (!tab) return;
  SetName("kszd_rank_tab_" + std::to_string(tab->index));
  if (auto* title = FindNode<engine::Text>("tabTitle")) title->SetString(tab->text);
}

void KunShouZhiDouRankBtnCell::OnSelectChange(bool selected) {
  if (engine::Node* bg = FindNode("selectBg")) bg->SetVisible(selected);
  SetColour(FindNode<engine::Text>("tabTitle"), selected ? kSelected : kNormal);
}

void KunShouZhiDouRankCell::OnFlush() {
  const KunShouZhiDouRankRow* r = GetDataAs<KunShouZhiDouRankRow>();
  if (!r) return;
  if (auto* t = FindNode<engine::Text>("rankNumText"))
    t->SetString(FormatText(Language::Text("FengShanWarfare", "RankNumText"), r->rank));
  if (auto* t = FindNode<engine::Text>("nameText")) t->SetString(r->name);
  if (auto* t = FindNode<engine::Text>("jifenText")) t->SetString(std::to_string(r->score));
}

KunShouZhiDouRankView::KunShouZhiDouRankView()
    : TwoListRankView(ViewName::KunShouZhiDouRankView, {.camp = "kszdCampPane", .personal = "kszdPersonalPane"}) {
  is_modal = true;
  is_async_load = false;
  texture_path_list = {"res/xui/kunshouzhidou.png", "res/xui/tank.png"};
  config_tab = {XuiConfigEntry{"cross_server_kunshouzhidou_ui_cfg", 2, {0}}};
}

void KunShouZhiDouRankView::BuildLists() {
  tab_list_ = MakeLayoutList<KunShouZhiDouRankBtnCell>(*this, GetNode("layout_kszd_rank"), "kszdTabPane", "kszdTabPane",
                                                       {.direction = ListView::Direction::Vertical, .z = 10});
  camp_list_ =
      MakeLayoutList<KunShouZhiDouRankCell>(*this, GetNode("kszdCampPane"), "kszdCampList", "kszdCampList", {.z = 10});
  personal_list_ = MakeLayoutList<KunShouZhiDouRankCell>(*this, GetNode("kszdPersonalPane"), "kszdPersonalList",
                                                         "kszdPersonalList", {.z = 10});
  // Bound before the check on the tab list, so the two rank lists still refresh when that list
  // could not be made.
  rank_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(CrossServiceEvent::CrossServiceKunShouZhiDouRankDataChange, [this] { Refresh(); }));
  if (!tab_list_) return;
  tab_list_->SetItemsInterval(kTabSpacing);
  std::vector<KunShouZhiDouTab> tabs;
  // i is both the key of the title and the tab's index, so the titles must be stored in the order
  // Ask uses: 1 camps, 2 players.
  for (int i = 1; i <= 2; ++i) tabs.push_back({Language::Get("FengShanWarfare", "TabGrop2", i).value_or(""), i});
  tab_list_->SetDataList(tabs);
}

// Tab 1 the camps (rank type 2), tab 2 the players (type 1).
void KunShouZhiDouRankView::Ask(int tab) {
  if (KunShouZhiDouCtrl::Instance) KunShouZhiDouCtrl::Instance->GetKunShouZhiDouRank(tab == 1 ? 2 : 1);
}

// Ranks come from the order of the stored list, not from a field: the third entry gets rank 3,
// even if its score equals the second's. A type with no answer yet fills the list with no rows.
void KunShouZhiDouRankView::Fill(ListView& list, int tab) {
  if (!KunShouZhiDouData::Instance) return;
  std::vector<KunShouZhiDouRankRow> rows;
  int i = 0;
  // This choice of type must match the one in Ask, or a tab would show the list requested for the
  // other.
  for (const RankedCrossEntry& e : KunShouZhiDouData::Instance->GetKunShouZhiDouRankInfo(tab == 1 ? 2 : 1))
    rows.push_back({++i, e.name, e.score});
  list.SetDataList(rows);
}
