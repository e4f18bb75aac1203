/*
 * Runs the challenge's main window, with its enter, ranking and help buttons, and the rank window
 * with a reward tab and a ranking tab. The rank window asks the controller for fresh data on
 * opening and draws what is already stored. When replies arrive, the data-change event calls
 * Refresh, which rebuilds the lists from the config table and CrossViolentChallengeData. Claims go
 * from a reward row's button through the controller, and the red dot follows the remind count.
 */
#include "game/cross_activity_violentchallenge/cross_violent_challenge_views.h"

#include "audio/audio_manager.h"
#include "config/named_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/common/award_rows.h"
#include "game/common/base_cell.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/cross_activity_violentchallenge/cross_violent_challenge_ctrl.h"
#include "game/cross_service_activity/cross_activity/cross_activity_data.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/events/other_event_type.h"
#include "runtime/format_text.h"

namespace {

void PlaySound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

CrossViolentChallengeCtrl* Ctrl() { return CrossViolentChallengeCtrl::Instance; }

// Fills the shared rank text with one number or a range: low 3 and high 3 give 3, low 4 and high
// 10 give "4~10".
std::string RankText(const ViolentChallengeRewardRow& r) {
  const std::string fmt = Language::Text("FengShanWarfare", "RankNumText");
  if (r.low == r.high) return FormatText(fmt, r.low);
  return FormatText(fmt, std::to_string(r.low) + "~" + std::to_string(r.high));
}

}  // namespace

// ---- main window ----

CrossViolentChallengeView::CrossViolentChallengeView() : XuiBaseView(ViewName::CrossViolentChallengeView) {
  is_modal = true;
  is_async_load = false;
  title_path = ResPath::GetCrossActivityPath("title17");
  texture_path_list = {"res/xui/cross_activity.png"};
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}}, E{"cross_violentchallenge_ui_cfg", 1, {0}}, E{"common_ui_cfg", 2, {0}}};
}

CrossViolentChallengeView::~CrossViolentChallengeView() = default;

void CrossViolentChallengeView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  XUI::AddClickEventListener(GetNode("btn_violent1"), [this](engine::Node*) {
    if (Ctrl()) Ctrl()->EnterViolentChallengeReq();
    const int state = CrossActivityData::Instance
                          ? CrossActivityData::Instance->GetActivityState(CrossViolentChallengeCtrl::kActivityId)
                          : 0;
    // The request is sent whatever the state is, but the window closes only when the activity
    // state is 1. Without CrossActivityData the state counts as 0 and the window stays open.
    if (state == 1) Close();
  });
  XUI::AddClickEventListener(GetNode("btn_violent2"), [this](engine::Node*) {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::CrossViolentChallengeRankView);
    Close();
  });
  XUI::AddClickEventListener(GetNode("btn_violent_help"), [](engine::Node*) {
    if (DescTip::Instance)
      DescTip::Instance->SetContent(Language::Get("CrossActivity", "ViolentChallengeHelp", 2).value_or(""),
                                    Language::Text("CrossActivity", "ActivityDescTitle"));
  });
}

void CrossViolentChallengeView::OpenCallBack() { PlaySound(); }
void CrossViolentChallengeView::ShowIndexCallBack(int tab) { Flush(tab); }
void CrossViolentChallengeView::CloseCallBack() { PlaySound(); }

// ---- cells ----

void CrossViolentChallengeAwardItem::CreateChild() {
  BuildFromLayout();
  // The award list takes the size of its placeholder node. Without that node items_ stays null,
  // and OnFlush skips the awards but still fills the rest of the row.
  if (engine::Node* ph = FindNode("ph_cells_list")) {
    items_ = std::make_unique<ListView>();
    const engine::Size s = ph->GetContentSize();
    items_->Create(
        ph, 0, 0, s.width, s.height, [] { return engine::RefPtr<BaseRender>(engine::MakeRef<BaseCell>()); },
        ListView::Direction::Horizontal, 1);
    items_->SetItemsInterval(2);
  }
  XUI::AddClickEventListener(FindNode("btn_1"), [](engine::Node*) {
    if (Ctrl()) Ctrl()->ViolentChallengeRankAwardReq(1);
  });
}

void CrossViolentChallengeAwardItem::OnFlush() {
  const ViolentChallengeAwardEntry* e = GetDataAs<ViolentChallengeAwardEntry>();
  if (!e) return;
  SetName("violent_award_" + std::to_string(e->config.low) + "_" + std::to_string(e->config.high));
  if (auto* t = FindNode<engine::Text>("rankText")) t->SetString(RankText(e->config));
  if (items_) items_->SetDataList(ItemData::AwardsToItems(e->config.awards));
  if (auto* b = FindNode<engine::Button>("btn_1")) {
    // The claim button appears only on the band that holds the player's rank, and can be pressed
    // only while the gift state is 1. Both are set on every flush because the row may be given
    // another band.
    b->SetVisible(e->isSelf);
    XUI::SetButtonEnabled(b, e->state == 1);
  }
}

void CrossViolentChallengeRankItem::OnFlush() {
  const ViolentChallengeRankLine* l = GetDataAs<ViolentChallengeRankLine>();
  if (!l) return;
  if (auto* t = FindNode<engine::Text>("rankText"))
    t->SetString(FormatText(Language::Text("FengShanWarfare", "RankNumText"), l->rankNum));
  if (auto* t = FindNode<engine::Text>("nameText")) t->SetString(l->roleName);
  if (auto* t = FindNode<engine::Text>("scoreText")) t->SetString(std::to_string(l->score));
}

// ---- rank window ----

std::vector<ViolentChallengeRewardRow> CrossViolentChallengeRankView::RewardRows() {
  std::vector<ViolentChallengeRewardRow> rows;
  const TablePtr cfg = NamedTables::Get("CrossViolentChallengeCfg");
  const nlohmann::json* list = cfg ? FindMember(*cfg, "playerRankAward") : nullptr;
  if (!list || !list->is_array()) return rows;
  for (const nlohmann::json& row : *list) {
    const nlohmann::json* cond = FindMember(row, "cond");
    const nlohmann::json* a = cond ? At1(*cond, 1) : nullptr;
    const nlohmann::json* b = cond ? At1(*cond, 2) : nullptr;
    const std::optional<int> lo = a ? NumberAs<int>(*a, "cond") : std::nullopt;
    const std::optional<int> hi = b ? NumberAs<int>(*b, "cond") : std::nullopt;
    // A band needs both bounds to be matched against a rank, so a row without them is skipped. The
    // log is limited to the first case, as this runs again on every Refresh.
    if (!lo || !hi) {
      if (engine::logging::FirstTime("playerRankAward cond")) Log("CrossViolentChallengeRankView: a band without cond");
      continue;
    }
    ViolentChallengeRewardRow r{*lo, *hi, {}};
    if (const nlohmann::json* awards = FindMember(row, "awards"))
      r.awards = ReadAwardRecords(*awards, "playerRankAward awards");
    rows.push_back(std::move(r));
  }
  return rows;
}

// Expands bands into one entry per place, so that index p - 1 is the band of place p. This holds
// when the bands start at 1 and follow each other without gaps. Bands 1-1 and 2-3 expand to three
// entries, and place 3 finds band 2-3 at index 2.
std::vector<ViolentChallengeRewardRow> CrossViolentChallengeRankView::Positions(
    const std::vector<ViolentChallengeRewardRow>& rows) {
  // A band's width is the table's: capped so a huge band cannot make a huge list.
  constexpr std::int64_t kMaxBand = 1000;
  std::vector<ViolentChallengeRewardRow> out;
  for (const ViolentChallengeRewardRow& r : rows) {
    // Tested only between bands, so the last band added is expanded in full and the result may
    // exceed kLeastPositions. It stays shorter when the table runs out first.
    if (out.size() >= static_cast<std::size_t>(kLeastPositions)) break;
    // Widening to 64 bits before subtracting avoids int overflow with extreme bounds. A band
    // 1-5000 is cut to 1000 entries; a reversed band 5-3 gives -1, and the loop adds nothing.
    const std::int64_t n = std::min<std::int64_t>(std::int64_t{r.high} - r.low + 1, kMaxBand);
    for (std::int64_t k = 0; k < n; ++k) out.push_back(r);
  }
  return out;
}

CrossViolentChallengeRankView::CrossViolentChallengeRankView() : XuiBaseView(ViewName::CrossViolentChallengeRankView) {
  is_modal = true;
  is_async_load = false;
  texture_path_list = {"res/xui/kunshouzhidou.png", "res/xui/tank.png"};
  config_tab = {XuiConfigEntry{"cross_violentchallenge_ui_cfg", 2, {0}}};
}

CrossViolentChallengeRankView::~CrossViolentChallengeRankView() = default;

void CrossViolentChallengeRankView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  // The reward tab is the starting tab after each fresh load. It also stays selected if the layout
  // has no tab_pane, since only the tab bar changes tab_index.
  tab_index = 1;
  rank_list_ = MakeLayoutList<CrossViolentChallengeRankItem>(*this, GetNode("myPane"), "ph_violent_rank",
                                                             "ph_violent_rank", {.interval = 2, .z = 5});
  if (engine::Node* p = GetNode("myPane")) p->SetVisible(false);
  award_list_ = MakeLayoutList<CrossViolentChallengeAwardItem>(*this, GetNode("myPane2"), "ph_violent_award",
                                                               "ph_violent_award", {.interval = 4, .z = 5});
  if (GetNode("tab_pane")) {
    // Tab value 1 is the reward list and 2 the ranking; Refresh and UpdateDot depend on these
    // numbers.
    ViewTabbar::Setup setup{{1, 2}, {"奖励", "排名"}};
    setup.style.normal = ResPath::GetCommon("toggle_3_normal");
    setup.host = "tab_pane";
    tabbar_.Create(*this, std::move(setup), [this](int t) {
      tab_index = t;
      Refresh();
    });
  }
  // The callbacks capture this, so the bindings are kept as members and cleared in
  // ReleaseCallBack.
  data_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(CrossServiceEvent::CrossViolentChallengeDataChange, [this] { Refresh(); }));
  remind_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(OtherEventType::REMIND_CAHANGE, [this](std::string name, int n) {
        if (name == RemindName::CrossViolentChallenge) UpdateDot(n);
      }));
}

// The replies come later and reach the window through the data-change event. Until then the flush
// shows the last stored data.
void CrossViolentChallengeRankView::OpenCallBack() {
  PlaySound();
  if (Ctrl()) {
    Ctrl()->ViolentChallengeRankReq();
    Ctrl()->ViolentChallengeRankAwardReq(0);
  }
}

void CrossViolentChallengeRankView::ShowIndexCallBack(int tab) { Flush(tab); }

void CrossViolentChallengeRankView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  UpdateDot();
  Refresh();
}

// Uses the count carried by the remind event when there is one; a plain flush asks RemindManager
// instead, or takes 0 without it. The dot sits on tab 1, where the claim button is.
void CrossViolentChallengeRankView::UpdateDot(std::optional<int> count) {
  const int n = count                     ? *count
                : RemindManager::Instance ? RemindManager::Instance->GetRemind(RemindName::CrossViolentChallenge)
                                          : 0;
  tabbar_.SetRemind(1, n > 0);
}

// Redraws the whole window from current data. It runs on a flush, a tab change and a data change,
// and fills only the list of the selected tab.
void CrossViolentChallengeRankView::Refresh() {
  CrossViolentChallengeData* data = CrossViolentChallengeData::Instance;
  if (!data) return;
  // GetMyInfo completes a record without a rank to zeros, so an unknown standing arrives here as
  // rank 0 and state 0.
  const ViolentChallengeMyInfoRecord mine = data->GetMyInfo();
  const int my_rank = mine.myRank.value_or(0);
  const int state = mine.giftState.value_or(0);
  if (auto* t = GetNode<engine::Text>("txtMyScore")) {
    const TablePtr cfg = NamedTables::Get("CrossViolentChallengeCfg");
    // The number shown is rankLimit from the config table, or 0 if it cannot be read; it does not
    // come from the player's record.
    t->SetString(std::to_string(cfg ? FieldInt<std::int64_t>(*cfg, "rankLimit").value_or(0) : 0));
  }
  const std::vector<ViolentChallengeRewardRow> rows = RewardRows();
  // Expanded once and then kept, also across ReleaseCallBack, whereas the reward rows are read
  // again on each call.
  if (!positions_) positions_ = Positions(rows);
  if (engine::Node* p = GetNode("myPane")) p->SetVisible(tab_index == 2);
  if (engine::Node* p = GetNode("myPane2")) p->SetVisible(tab_index != 2);
  if (tab_index != 2) {
    std::vector<ViolentChallengeAwardEntry> list;
    // Both bounds count as inside: rank 5 marks band 4-10 as the player's own. Rank 0 matches no
    // band that starts at 1 or higher. The gift state is copied into every row, but matters only
    // where isSelf shows the button.
    for (const auto& r : rows) list.push_back({r, r.low <= my_rank && my_rank <= r.high, state});
    if (award_list_) {
      award_list_->SetDataList(list);
      award_list_->JumpToTop();
    }
    // The hidden tab's list is emptied, so it holds no stale rows and is filled again when its tab
    // is chosen.
    if (rank_list_) rank_list_->SetDataList(std::vector<std::any>{});
    return;
  }
  const std::vector<ViolentChallengeRankEntry>& ranked = data->GetRankInfo(1);
  std::vector<ViolentChallengeRankLine> lines;
  // Places count from 1 while both vectors count from 0. The number of lines comes from
  // positions_, not from the server list: with 10 positions and 3 ranked players, places 4 to 10
  // keep the placeholder name and score 0. Ranked players beyond the last position are not shown.
  for (std::size_t p = 1; p <= positions_->size(); ++p) {
    ViolentChallengeRankLine l{(*positions_)[p - 1],
                               static_cast<int>(p),
                               Language::Text("Common", "ZanWu"),
                               0,
                               my_rank == static_cast<int>(p),
                               state};
    if (p <= ranked.size()) {
      l.roleName = ranked[p - 1].name;
      l.score = ranked[p - 1].score;
    }
    lines.push_back(std::move(l));
  }
  if (rank_list_) {
    rank_list_->SetDataList(lines);
    rank_list_->JumpToTop();
  }
  if (award_list_) award_list_->SetDataList(std::vector<std::any>{});
}

void CrossViolentChallengeRankView::CloseCallBack() { PlaySound(); }

// Lists and tab bar belong to the loaded layout and are rebuilt by the next first load. Empty
// bindings replace the old ones, so later events no longer call Refresh on a released window.
void CrossViolentChallengeRankView::ReleaseCallBack() {
  rank_list_.reset();
  award_list_.reset();
  tabbar_.Release();
  data_binding_ = ScopedBinding();
  remind_binding_ = ScopedBinding();
}
