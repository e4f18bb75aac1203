/*
 * Draws the cross league's windows from the model: the standing, the match result with its
 * countdown, the awards, the score ranking and the eight-seat bracket. All but the result window
 * ask for data through the controller and redraw when the matching event is announced, showing
 * until then what the model already holds. The result window is opened by the model once a result
 * is stored, and reads it when flushed. The award states in the standing drive the red dots and
 * claim buttons alike: 1 lights a dot, 2 leaves a disabled button.
 */
#include "game/cross_service_activity/corss_league_matches/cross_league_views.h"

#include <algorithm>
#include <cstdio>

#include "audio/audio_manager.h"
#include "config/named_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "engine/widgets.h"
#include "game/arena/arena_ctrl.h"
#include "game/bag/item_data.h"
#include "game/common/award_rows.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/node_util.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/cross_service_activity/corss_league_matches/cross_league_ctrl.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/fengshanwarfare/feng_shan_warfare_btn_cell.h"
#include "runtime/status.h"

namespace {

constexpr const char* kTable = "CrossNewLeagueMatchesCfg";
// Bracket colours: gold for a round won, grey for the round in which an entrant stopped, the pale
// one for a box with no entrant.
constexpr const char* kGrey = "636363";
constexpr const char* kGold = "ffcb3e";
constexpr const char* kEmpty = "feffe6";

void PlaySound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

using node_util::Show;

// A missing node is skipped. Without a colour the text keeps the one it has; a colour that cannot
// be parsed turns it white.
void SetText(engine::Text* t, const std::string& text, const char* colour = nullptr) {
  if (!t) return;
  t->SetString(text);
  if (colour) t->SetTextColor(XuiParseColor(colour).value_or(engine::Color3B{255, 255, 255}));
}

std::string NoPost() { return Language::Text("WangChengZhengBa", "NoPost"); }

// Placing row j of area `area` of FinalGame, or score row j of rankAwards.
const nlohmann::json* AwardRow(int type, int row) {
  // A missing table, section or row gives null. ClaimOf relies on this to end its search through
  // the rows.
  const TablePtr cfg = NamedTables::Get(kTable);
  if (!cfg) return nullptr;
  if (type == 4) {
    const nlohmann::json* list = FindMember(*cfg, "rankAwards");
    return list ? At1(*list, row) : nullptr;
  }
  const nlohmann::json* final_game = FindMember(*cfg, "FinalGame");
  const nlohmann::json* area = final_game ? At1(*final_game, type) : nullptr;
  const nlohmann::json* awards = area ? FindMember(*area, "Awards") : nullptr;
  return awards ? At1(*awards, row) : nullptr;
}

// Reads the lowest and highest rank of a row, both inclusive. A missing row or number reads as 0,
// which looks like the range 0 to 0, so a caller that cares must check the row itself.
std::pair<std::int64_t, std::int64_t> Cond(const nlohmann::json* row) {
  const nlohmann::json* cond = row ? FindMember(*row, "cond") : nullptr;
  const nlohmann::json* a = cond ? At1(*cond, 1) : nullptr;
  const nlohmann::json* b = cond ? At1(*cond, 2) : nullptr;
  return {a ? NumberAs<std::int64_t>(*a, "cond").value_or(0) : 0,
          b ? NumberAs<std::int64_t>(*b, "cond").value_or(0) : 0};
}

std::vector<AwardRecord> Awards(const nlohmann::json* row) {
  const nlohmann::json* awards = row ? FindMember(*row, "awards") : nullptr;
  return awards ? ReadAwardRecords(*awards, "CrossNewLeagueMatchesCfg awards") : std::vector<AwardRecord>{};
}

// Null until the first standing has arrived. The pointer leads into the model's own record, so
// callers read it at once and do not keep it.
const CrossLeagueMainInfoRecord* MainInfo() {
  const CrossLeagueData* d = CrossLeagueData::Instance;
  return d && d->GetMainInfo() ? &*d->GetMainInfo() : nullptr;
}

CrossLeagueCtrl* Ctrl() { return CrossLeagueCtrl::Instance; }

}  // namespace

// ---- main window ----

std::string CrossLeagueView::AreaName(int my_area) {
  // Area 0 or below means no area yet and quietly gets the fallback text. A positive number
  // without a name gets the same text but is logged as well.
  if (my_area > 0)
    if (std::optional<std::string> name = Language::Get("CrossServerMatch", "jifenName", my_area)) return *name;
  if (my_area > 0 && engine::logging::FirstTime("CrossLeague area name " + std::to_string(my_area)))
    Log("CrossLeagueView: no area name ", my_area);
  return "暂无";
}

// Gives the six hex digits that XuiParseColor is handed. Short values are padded, so 0xff becomes
// "0000ff"; of eight digits the first six stay, so 0x12345678 becomes "123456". The mask drops the
// sign bits of a negative number, which keeps the output to eight digits at most.
std::string CrossLeagueView::ItemColour(std::int64_t color) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%06llx", static_cast<unsigned long long>(color) & 0xffffffffULL);
  return std::string(buf).substr(0, 6);
}

CrossLeagueView::CrossLeagueView() : XuiBaseView(ViewName::CrossLeagueView) {
  is_modal = true;
  is_async_load = false;
  title_path = ResPath::GetCrossLeaguePath("title_main");
  texture_path_list = {"res/xui/cross_server_league.png"};
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}}, E{"cross_server_league_ui_cfg", 1, {0}}, E{"common_ui_cfg", 2, {0}}};
}

CrossLeagueView::~CrossLeagueView() = default;

void CrossLeagueView::LoadCallBack(int /*tab*/, int loaded_times) {
  // The cell, the binding and the click listeners are built on the first load only; running this
  // again would add them a second time.
  if (loaded_times != 1) return;
  if (engine::Node* slot = GetNode("item1")) {
    item_ = engine::MakeRef<BaseCell>();
    item_->Build();
    item_->SetAnchorPoint({0.5, 0.5});
    item_->SetPosition(slot->GetContentSize().width / 2, slot->GetContentSize().height / 2);
    slot->AddChild(item_, 1);
    // The featured item is known by its id alone, so it is wrapped in an award record with the
    // other fields at their defaults to use the same conversion as real awards.
    const ItemDataWrapper item = ItemData::AwardToItem([] {
      AwardRecord a;
      a.id = kFeaturedItem;
      return a;
    }());
    item_->SetData(item);
    if (item.stdItem)
      SetText(GetNode<engine::Text>("item1_name"), std::string(item.stdItem->name),
              ItemColour(item.stdItem->color).c_str());
  }
  // The handler captures this window, so the binding is held in a member and dropped in
  // ReleaseCallBack.
  main_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(CrossServiceEvent::CrossServiceCrossLeagueMainInfoBack, [this] { FlushStanding(); }));
  XUI::AddClickEventListener(GetNode("btn_start"), [this](engine::Node*) {
    // The window closes straight after the request is sent, without waiting for an answer.
    if (Ctrl()) Ctrl()->SendCSCrossServerLeagueBeginMatch();
    Close();
  });
  // The listener keeps just a string_view, so the name passed in must outlive the window.
  auto open = [](std::string_view name) {
    return [name](engine::Node*) {
      if (ViewManager::Instance) ViewManager::Instance->Open(name);
    };
  };
  XUI::AddClickEventListener(GetNode("btn_jifen_rank"), open(ViewName::CrossLeagueJiFenView));
  XUI::AddClickEventListener(GetNode("btn_list"), open(ViewName::CrossLeagueMatchListView));
  XUI::AddClickEventListener(GetNode("btn_award"), open(ViewName::CrossLeagueAwardView));
  XUI::AddClickEventListener(GetNode("btn_help"), [](engine::Node*) {
    if (DescTip::Instance)
      DescTip::Instance->SetContent(Language::Get("CrossServerMatch", "help", 2).value_or(""),
                                    Language::Get("CrossServerMatch", "help", 1).value_or(""));
  });
  // Hidden before the flush because FlushStanding returns early while there is no standing and
  // would leave the mark as the layout has it.
  Show(*this, "tipsPic", false);
  FlushStanding();
}

void CrossLeagueView::FlushStanding() {
  const CrossLeagueMainInfoRecord* m = MainInfo();
  if (!m) return;
  SetText(GetNode<engine::Text>("teamName"), AreaName(m->myArea));
  SetText(GetNode<engine::Text>("teamRank"), std::to_string(m->myAreaRank));
  SetText(GetNode<engine::Text>("myScore"), std::to_string(m->myJiFen));
  SetText(GetNode<engine::Text>("myRank"), std::to_string(m->myJiFenRank));
  // One mark serves both awards: either state at 1 shows it, and it goes when neither can be
  // claimed.
  Show(*this, "tipsPic", m->myRankGetState == 1 || m->myJiFenGetState == 1);
  Show(*this, "btn_list", m->showBtnState != 0);
}

// Asks for a fresh standing at each opening; the answer reaches FlushStanding through the event
// bound in LoadCallBack.
void CrossLeagueView::OpenCallBack() {
  PlaySound();
  if (Ctrl()) Ctrl()->SendCorssLeagueReq();
}

void CrossLeagueView::CloseCallBack() { PlaySound(); }

void CrossLeagueView::ReleaseCallBack() {
  main_binding_ = ScopedBinding();
  item_ = nullptr;
}

// ---- result window ----

CrossLeagueResultView::Outcome CrossLeagueResultView::OutcomeOf(int state) {
  // Turns the match state into an index used for both picture and tip. State 1 gives r 1 and state
  // 3 gives r 2; any other state gives 0 and a grey background. State 3 thus loads "win_state_2",
  // and ShowOutcome takes tip 3, as it adds 1.
  Outcome o;
  o.r = state == 1 ? 1 : state == 3 ? 2 : 0;
  o.grey = o.r == 0;
  o.title = "win_state_" + std::to_string(o.r);
  return o;
}

// A final earns no score, so its text is empty. Otherwise the state picks the AddScore row: an
// addScore of 5 gives "积分+5". A missing row is logged and shows nothing rather than a made-up 0.
std::string CrossLeagueResultView::ScoreText(const CrossLeagueMatchRecord& m) {
  if (m.isFinal != 0) return {};
  const TablePtr cfg = NamedTables::Get(kTable);
  const nlohmann::json* add = cfg ? FindMember(*cfg, "AddScore") : nullptr;
  const nlohmann::json* row = add ? At1(*add, m.state) : nullptr;
  const std::optional<std::int64_t> score = row ? FieldInt<std::int64_t>(*row, "addScore") : std::nullopt;
  if (!score) {
    if (engine::logging::FirstTime("CrossLeague AddScore " + std::to_string(m.state)))
      Log("CrossLeagueResultView: no AddScore row ", m.state);
    return {};
  }
  return "积分+" + std::to_string(*score);
}

CrossLeagueResultView::CrossLeagueResultView() : XuiBaseView(ViewName::CrossLeagueResultView) {
  is_modal = true;
  is_async_load = true;
  is_any_click_close = true;
  texture_path_list = {"res/xui/arena.png", "res/xui/cross_server_league.png"};
  config_tab = {XuiConfigEntry{"cross_server_league_ui_cfg", 5, {0}}};
}

CrossLeagueResultView::~CrossLeagueResultView() = default;

void CrossLeagueResultView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  reward_list_ = MakeLayoutList(*this, GetNode("layout_fight_result"), "ph_league_reward",
                                [] { return engine::RefPtr<BaseRender>(engine::MakeRef<BaseCell>()); },
                                {.interval = 10, .direction = ListView::Direction::Horizontal, .z = 5});
  XUI::AddClickEventListener(GetNode("btn_confirm"), [this](engine::Node*) { Close(); });
}

void CrossLeagueResultView::OpenCallBack() {
  PlaySound();
  ArenaCtrl::ArenaFetchFightAwardsReq();
  // The count restarts here since the same window object can be opened again.
  ticks_ = 0;
  timer_ = GlobalTimerQuest::AddTimesTimer([this] { Tick(); }, 1, kSeconds);
  // Called once by hand so that the caption shows the full count at once. The timer then brings
  // kSeconds more calls, and the last of them finds nothing left and closes the window.
  Tick();
}

// The first tick shows (10), tick k (10 - k); the tenth closes the window as its button does.
void CrossLeagueResultView::Tick() {
  // The count goes up even when the text node is not found, so the closing time does not depend on
  // the caption being drawn.
  const int left = kSeconds - ticks_++;
  if (left <= 0) {
    timer_.Cancel();
    Close();
    return;
  }
  if (auto* t = GetNode<engine::Text>("txt_btn_title"))
    t->SetString(Language::Text("Common", "Confirm") + "(" + std::to_string(left) + ")");
}

void CrossLeagueResultView::ShowIndexCallBack(int tab) { Flush(tab); }

void CrossLeagueResultView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) { ShowOutcome(); }

void CrossLeagueResultView::ShowOutcome() {
  const CrossLeagueData* d = CrossLeagueData::Instance;
  if (!d || !d->GetMatchInfo()) return;
  const CrossLeagueMatchRecord& m = *d->GetMatchInfo();
  const Outcome o = OutcomeOf(m.state);
  if (auto* bg = GetNode<engine::ImageView>("img_big_bg")) bg->SetGrey(o.grey);
  if (auto* title = GetNode<engine::ImageView>("img_title")) title->LoadTexture(ResPath::GetCrossLeaguePath(o.title));
  SetText(GetNode<engine::Text>("txt_result_tip"), Language::Get("Arena", "ResultTip", o.r + 1).value_or(""));
  // Cleared before the branch because a final returns without writing a score, and the text of an
  // earlier match would otherwise stay.
  SetText(GetNode<engine::Text>("text_jifen"), "");
  if (m.isFinal != 0) {
    Show(*this, "showImg", false);
    return;
  }
  SetText(GetNode<engine::Text>("text_jifen"), ScoreText(m));
  Show(*this, "showImg", true);
  const TablePtr cfg = NamedTables::Get(kTable);
  const nlohmann::json* add = cfg ? FindMember(*cfg, "AddScore") : nullptr;
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(Awards(add ? At1(*add, m.state) : nullptr));
  if (!reward_list_) return;
  reward_list_->SetDataList(items);
  // One or two rewards are centred in the placeholder; three or more start at its left edge. The
  // 10 has to match the list interval set in LoadCallBack. If cells were 80 wide and the area 300,
  // two items would take 170 and move right by 65. The max keeps an empty list from counting a
  // negative gap.
  if (engine::Node* v = reward_list_->GetView()) {
    const std::optional<XuiPlaceholder> area = GetPlaceholder("ph_league_reward");
    const double w = area ? area->w : 0;
    const double n = static_cast<double>(items.size());
    const double total = BaseCell::kSize * n + 10 * std::max(0.0, n - 1);
    const double x0 = area ? area->x : 0;
    v->SetPosition(items.size() < 3 ? x0 + (w - total) / 2 : x0, v->GetPosition().y);
  }
}

// Stops the countdown however the window was closed, so a late tick cannot close it again. The
// arena fight scene window is closed along with it.
void CrossLeagueResultView::CloseCallBack() {
  PlaySound();
  timer_.Cancel();
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::ArenaFightSceneView);
}

void CrossLeagueResultView::ReleaseCallBack() {
  timer_.Cancel();
  reward_list_.reset();
}

// ---- award window cells ----

CrossLeagueAwardCell::~CrossLeagueAwardCell() = default;

// Decides whether a row has a claim button and whether it can be pressed. State 0 shows none, 1 an
// enabled one, 2 a disabled one. Without a standing the default Claim is returned.
CrossLeagueAwardCell::Claim CrossLeagueAwardCell::ClaimOf(int type, int row) {
  Claim c;
  const CrossLeagueMainInfoRecord* m = MainInfo();
  if (!m) return c;
  if (type >= 1 && type <= 3) {
    // Area awards concern the player's own area alone, so rows on the other area pages get no
    // button.
    if (m->myRankGetState < 1 || type != m->myArea) return c;
    // Searches from the first row for the range that holds the player's rank and shows the button
    // if that is the row asked about. Stopping at the first match keeps it to one row per area:
    // with ranges 1-1, 2-2 and 3-4, rank 4 stops at row 3, so row 4 stays without one.
    for (int j = 1;; ++j) {
      const nlohmann::json* p = AwardRow(type, j);
      if (!p) return c;
      const auto [lo, hi] = Cond(p);
      if (lo <= m->myAreaRank && m->myAreaRank <= hi) {
        c.shown = j == row;
        break;
      }
    }
    c.enabled = c.shown && m->myRankGetState != 2;
    return c;
  }
  if (m->myJiFenGetState < 1) return c;
  const auto [lo, hi] = Cond(AwardRow(4, row));
  // Score rows are tested one by one, with no search for a first match. The row itself is checked
  // too, since a missing one reads as 0 to 0 and would match rank 0.
  c.shown = AwardRow(4, row) && lo <= m->myJiFenRank && m->myJiFenRank <= hi;
  c.enabled = c.shown && m->myJiFenGetState != 2;
  return c;
}

// Area rows 1 and 2 carry the titles for champion and runner-up, and score row 1 a single place,
// where the general form would read "第1-1名". The rest are built from the row's range, so 3 and 4
// give "第3-4名".
std::string CrossLeagueAwardCell::RankText(int type, int row) {
  if (type != 4 && row == 1) return "冠军";
  if (type != 4 && row == 2) return "亚军";
  if (type == 4 && row == 1) return "第1名";
  const auto [lo, hi] = Cond(AwardRow(type, row));
  return "第" + std::to_string(lo) + "-" + std::to_string(hi) + "名";
}

void CrossLeagueAwardCell::CreateChild() {
  // The layout has to be built first, as the FindNode calls below look for its nodes.
  BuildFromLayout();
  if (engine::Node* pane = FindNode("itemPane")) {
    // Three slots at x 0, 90 and 180 are made once and kept hidden; OnFlush fills them. A fourth
    // item in a row would not be drawn.
    for (int k = 0; k < 3; ++k) {
      auto cell = engine::MakeRef<BaseCell>();
      cell->Build();
      cell->SetAnchorPoint({0, 0});
      cell->SetPosition(k * 90.0, 0);
      cell->SetVisible(false);
      pane->AddChild(cell, 1);
      slots_.push_back(std::move(cell));
    }
  }
  XUI::AddClickEventListener(FindNode("btn"), [this](engine::Node*) {
    // The row is read at the click, not captured here, because the cell can be given other data
    // later. The request counts awards differently from the pages: page 4 is sent as 1, any area
    // page as 2.
    const CrossLeagueAwardRow* r = GetDataAs<CrossLeagueAwardRow>();
    if (r && Ctrl()) Ctrl()->SendCrossServerLeagueGetAward(r->type == 4 ? 1 : 2);
  });
  // Each cell listens for itself, so a new standing updates its button without the list being
  // filled again.
  main_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(CrossServiceEvent::CrossServiceCrossLeagueMainInfoBack, [this] { FlushClaim(); }));
}

void CrossLeagueAwardCell::OnFlush() {
  const CrossLeagueAwardRow* r = GetDataAs<CrossLeagueAwardRow>();
  if (!r) return;
  SetText(FindNode<engine::Text>("playName"), r->type == 4 ? "" : r->name);
  SetText(FindNode<engine::Text>("rankNum"), RankText(r->type, r->row));
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(Awards(AwardRow(r->type, r->row)));
  // Slots beyond the row's items are hidden, which removes items left from the cell's previous
  // data.
  for (std::size_t k = 0; k < slots_.size(); ++k) {
    slots_[k]->SetVisible(k < items.size());
    if (k < items.size()) slots_[k]->SetData(items[k]);
  }
  if (engine::Node* pane = FindNode("itemPane")) {
    // Score rows have no name: their items stand where the name stands.
    const engine::Node* name = FindNode("playName");
    // The position is worked out from the name node and not from the pane's own x, so flushing
    // again does not push it further left. With the name at x 200 the pane goes to 140.
    if (name && r->type == 4) pane->SetPosition(name->GetPosition().x - 60, pane->GetPosition().y);
  }
  FlushClaim();
}

void CrossLeagueAwardCell::FlushClaim() {
  const CrossLeagueAwardRow* r = GetDataAs<CrossLeagueAwardRow>();
  auto* btn = FindNode<engine::Button>("btn");
  if (!btn) return;
  // Hidden first, so a cell without data shows no button.
  btn->SetVisible(false);
  if (!r) return;
  const Claim c = ClaimOf(r->type, r->row);
  btn->SetVisible(c.shown);
  XUI::SetButtonEnabled(btn, c.enabled);
}

CrossLeagueAwardBtnCell::~CrossLeagueAwardBtnCell() = default;

// Tab 4 follows the score award, and an area tab lights only if it is the player's own. With the
// area award at 1 and area 2, the mark is on tab 2; tab 4 depends on the score state alone.
bool CrossLeagueAwardBtnCell::DotOf(int tab) {
  const CrossLeagueMainInfoRecord* m = MainInfo();
  if (!m) return false;
  return (m->myJiFenGetState == 1 && tab == 4) || (m->myRankGetState == 1 && tab == m->myArea);
}

void CrossLeagueAwardBtnCell::CreateChild() {
  BuildFromLayout();
  if (engine::Node* n = FindNode("readPosPic")) n->SetVisible(false);
  main_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(CrossServiceEvent::CrossServiceCrossLeagueMainInfoBack, [this] { FlushDot(); }));
}

void CrossLeagueAwardBtnCell::OnFlush() {
  const CrossLeagueTab* t = GetDataAs<CrossLeagueTab>();
  if (!t) return;
  SetText(FindNode<engine::Text>("btnName"), t->text);
  // Applied by hand because filling the cell does not itself report a selection, and the colours
  // must suit the current one.
  OnSelectChange(IsSelect());
  FlushDot();
}

void CrossLeagueAwardBtnCell::OnSelectChange(bool selected) {
  if (engine::Node* bg = FindNode("selectBg")) bg->SetVisible(selected);
  if (auto* name = FindNode<engine::Text>("btnName"))
    name->SetTextColor(XuiParseColor(selected ? "ffe38c" : "877a69").value_or(engine::Color3B{255, 255, 255}));
}

void CrossLeagueAwardBtnCell::FlushDot() {
  const CrossLeagueTab* t = GetDataAs<CrossLeagueTab>();
  if (engine::Node* dot = FindNode("tipsPic")) dot->SetVisible(t && DotOf(t->index));
}

void CrossLeagueJiFenCell::OnFlush() {
  const CrossLeagueJiFenRow* r = GetDataAs<CrossLeagueJiFenRow>();
  // The type indexes kPageColours below, so anything outside 1 to 3 must stop here.
  if (!r || r->type < 1 || r->type > 3) return;
  const char* colour = kPageColours[r->type - 1];
  SetText(FindNode<engine::Text>("areaName"), Language::Get("CrossServerMatch", "jifenName", r->type).value_or(""),
          colour);
  // Rows count from 1 on each page, so the overall place is worked out here: page 2, row 3 gives 3
  // + 8 = 11. The 8 must agree with kPerPage, by which Page cuts up the ranking.
  SetText(FindNode<engine::Text>("rankNum"), std::to_string(r->row + (r->type - 1) * 8), colour);
  SetText(FindNode<engine::Text>("roleName"), r->name, colour);
  SetText(FindNode<engine::Text>("jifen"), std::to_string(r->score), colour);
}

// ---- award window ----

std::vector<CrossLeagueAwardRow> CrossLeagueAwardView::AreaRows(int area) {
  // Works on a copy, so sorting leaves the model's order alone.
  std::vector<CrossLeagueEntrantRecord> entrants;
  if (const CrossLeagueData* d = CrossLeagueData::Instance; d && d->GetAreaList())
    if (auto it = d->GetAreaList()->find(area); it != d->GetAreaList()->end()) entrants = it->second;
  // Highest state first puts the champion (7) before the finalist (3). States 1, 3, 0, 7 become 7,
  // 3, 1, 0, and the two names kept fill rows 1 and 2. Equal states keep the order they came in.
  std::stable_sort(entrants.begin(), entrants.end(), [](const auto& a, const auto& b) { return a.state > b.state; });
  std::vector<std::string> names;
  for (const auto& e : entrants)
    if (e.state == 7 || e.state == 3) names.push_back(e.name);
  std::vector<CrossLeagueAwardRow> rows;
  // There are four rows even without any entrants, so the awards can be seen before the bracket is
  // decided. Rows 3 and 4 carry no name.
  for (int j = 1; j <= 4; ++j)
    rows.push_back(
        {area, j <= 2 && static_cast<std::size_t>(j) <= names.size() ? names[static_cast<std::size_t>(j - 1)] : "", j});
  return rows;
}

CrossLeagueAwardView::CrossLeagueAwardView() : PagedRankView(ViewName::CrossLeagueAwardView) {
  is_modal = true;
  is_async_load = true;
  is_any_click_close = true;
  texture_path_list = {"res/xui/cross_server_league.png"};
  config_tab = {XuiConfigEntry{"cross_server_league_ui_cfg", 3, {0}}};
}

CrossLeagueAwardView::~CrossLeagueAwardView() = default;

void CrossLeagueAwardView::BuildLists() {
  list_ = MakeLayoutList<CrossLeagueAwardCell>(*this, GetNode("layout_list"), "ph_award_list", "ph_award_list",
                                               {.interval = 4, .z = 5});
  tabs_ =
      MakeLayoutList<CrossLeagueAwardBtnCell>(*this, GetNode("tabbarPane"), "ph_award_tabs", "ph_award_tabs",
                                              {.interval = 6, .direction = ListView::Direction::Horizontal, .z = 5});
  if (tabs_) {
    std::vector<CrossLeagueTab> tabs;
    // The index doubles as page number, as key into pages_ and as the type given to ClaimOf, so
    // tab 4 must remain the score award.
    for (int i = 1; i <= 4; ++i) tabs.push_back({Language::Get("CrossServerMatch", "awardName", i).value_or(""), i});
    tabs_->SetDataList(tabs);
  }
  rank_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(CrossServiceEvent::CrossServiceCrossLeagueAreaBack, [this] { DataReady(); }));
}

// An answer with no areas in it still counts as data here; only the lack of any answer does not.
bool CrossLeagueAwardView::HasData() const {
  return CrossLeagueData::Instance && CrossLeagueData::Instance->GetAreaList();
}

void CrossLeagueAwardView::Ask() {
  if (Ctrl()) Ctrl()->SendCrossServerLeagueMyAreaReq();
}

// Takes a snapshot of the brackets, so it has to run again after a new area answer. The score page
// needs no names and is simply rows 1 to 8 of the table.
void CrossLeagueAwardView::PrepareData() {
  for (int k = 1; k <= 3; ++k) pages_[k] = AreaRows(k);
  std::vector<CrossLeagueAwardRow> score;
  for (int j = 1; j <= 8; ++j) score.push_back({4, "", j});
  pages_[4] = std::move(score);
}

// Expects list_ from BuildLists and pages_ from PrepareData. The two title bars exclude each
// other: page 4 has the score heading, the others the area heading.
void CrossLeagueAwardView::ShowPage(int page) {
  list_->SetDataList(pages_[page]);
  Show(*this, "layout_title", page != 4);
  Show(*this, "layout_jifen_title", page == 4);
}

void CrossLeagueAwardView::OnPageChosen() {
  if (list_) list_->JumpToTop();
}

void CrossLeagueAwardView::ShowIndexCallBack(int tab) { Flush(tab); }

void CrossLeagueAwardView::ReleaseCallBack() {
  // The base class cleans up first, then the copied names go, so the next opening does not start
  // from an old bracket.
  PagedRankView::ReleaseCallBack();
  pages_.clear();
}

// ---- score window ----

std::vector<CrossLeagueJiFenRow> CrossLeagueJiFenView::Page(int page) {
  static const std::vector<CrossLeagueRankEntry> kNone;
  const std::vector<CrossLeagueRankEntry>& list =
      CrossLeagueData::Instance ? CrossLeagueData::Instance->GetRankList(1) : kNone;
  std::vector<CrossLeagueJiFenRow> rows;
  for (int j = 1; j <= kPerPage; ++j) {
    const std::size_t place = static_cast<std::size_t>(kPerPage * (page - 1) + j);
    if (place <= list.size()) rows.push_back({page, j, list[place - 1].name, list[place - 1].score});
    else rows.push_back({page, j, NoPost(), 0});
  }
  return rows;
}

CrossLeagueJiFenView::CrossLeagueJiFenView() : PagedRankView(ViewName::CrossLeagueJiFenView) {
  is_modal = true;
  is_async_load = true;
  is_any_click_close = true;
  texture_path_list = {"res/xui/cross_server_league.png"};
  config_tab = {XuiConfigEntry{"cross_server_league_ui_cfg", 4, {0}}};
}

CrossLeagueJiFenView::~CrossLeagueJiFenView() = default;

void CrossLeagueJiFenView::BuildLists() {
  list_ = MakeLayoutList<CrossLeagueJiFenCell>(*this, GetNode("layout_list"), "ph_jifen_list", "ph_jifen_list",
                                               {.interval = 2, .z = 5});
  // A page has a fixed number of rows, so there is nothing to scroll and dragging is switched off.
  if (list_ && list_->GetView()) list_->GetView()->SetTouchEnabled(false);
  tabs_ = MakeLayoutList<FengShanWarfareBtnCell>(*this, GetNode("tabbarPane"), "ph_jifen_tabs", "ph_jifen_tabs",
                                                 {.interval = 6, .direction = ListView::Direction::Horizontal, .z = 5});
  if (tabs_) {
    std::vector<std::string> names;
    for (int i = 1; i <= 3; ++i) names.push_back(Language::Get("CrossServerMatch", "jifenName", i).value_or(""));
    tabs_->SetDataList(names);
  }
  rank_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(CrossServiceEvent::CrossServiceCrossLeagueRankBack, [this] { DataReady(); }));
}

// Unlike the award window, an empty ranking counts as no data here. The type 1 must be the same
// here, in Ask and in Page.
bool CrossLeagueJiFenView::HasData() const {
  return CrossLeagueData::Instance && !CrossLeagueData::Instance->GetRankList(1).empty();
}

void CrossLeagueJiFenView::Ask() {
  if (Ctrl()) Ctrl()->SendCrossServerLeagueRankReq(1);
}

// Rows are cut from the model at each call, so there is no page copy to refresh after a new
// answer.
void CrossLeagueJiFenView::ShowPage(int page) { list_->SetDataList(Page(page)); }

// ---- bracket window ----

CrossLeagueMatchListView::Bracket CrossLeagueMatchListView::Draw(
    const std::vector<CrossLeagueEntrantRecord>* entrants) {
  Bracket b;
  const std::string none = NoPost();
  // All 15 boxes (8 + 4 + 2 + 1) start with the placeholder, so names from another area are
  // overwritten even when there are no entrants.
  for (int s = 1; s <= 8; ++s) b.texts["g_8_" + std::to_string(s)] = {none, kEmpty};
  for (int s = 1; s <= 4; ++s) b.texts["g_4_" + std::to_string(s)] = {none, kEmpty};
  for (int s = 1; s <= 2; ++s) b.texts["g_2_" + std::to_string(s)] = {none, kEmpty};
  b.texts["no1"] = {none, kEmpty};
  if (!entrants) return b;
  for (const CrossLeagueEntrantRecord& e : *entrants) {
    const int s = e.srcIndex;
    // Seats outside 1 to 8 have no box in the bracket; they are logged and left out while the
    // others are still drawn.
    if (s < 1 || s > 8) {
      if (engine::logging::FirstTime("CrossLeague seat " + std::to_string(s)))
        Log("CrossLeagueMatchListView: seat ", s);
      continue;
    }
    const std::string seat = std::to_string(s);
    // Two seats share a box in the round of four, and four seats share one in the final. Seat 6
    // gives 5 / 2 + 1 = 3 and 5 / 4 + 1 = 2, both by whole-number division.
    const std::string semi = std::to_string((s - 1) / 2 + 1);
    const std::string fin = std::to_string((s - 1) / 4 + 1);
    // Everyone starts grey in the first round; the branches below turn this gold for those who got
    // further.
    b.texts["g_8_" + seat] = {e.name, kGrey};
    if (e.state == 7) {
      // The champion is gold all the way. From seat 6 that is g_8_6, g_4_3, g_2_2 and no1, with
      // line8_6, line4_3 and line2_2 lit.
      b.texts["no1"] = {e.name, kGold};
      b.texts["g_2_" + fin] = {e.name, kGold};
      b.texts["g_4_" + semi] = {e.name, kGold};
      b.texts["g_8_" + seat] = {e.name, kGold};
      b.lines.insert({"line2_" + fin, "line4_" + semi, "line8_" + seat});
    } else if (e.state == 3) {
      // A finalist reached the last two and lost there: gold up to g_4, grey in g_2, and no line2.
      // From seat 3 the grey box is g_2_1.
      b.texts["g_4_" + semi] = {e.name, kGold};
      b.texts["g_2_" + fin] = {e.name, kGrey};
      b.texts["g_8_" + seat] = {e.name, kGold};
      b.lines.insert({"line4_" + semi, "line8_" + seat});
    } else if (e.state == 1) {
      // A semi-finalist won one match, so the name stands grey in g_4 and only the first line is
      // lit.
      b.texts["g_4_" + semi] = {e.name, kGrey};
      b.texts["g_8_" + seat] = {e.name, kGold};
      b.lines.insert("line8_" + seat);
    }
  }
  return b;
}

CrossLeagueMatchListView::CrossLeagueMatchListView() : XuiBaseView(ViewName::CrossLeagueMatchListView) {
  is_modal = true;
  is_async_load = false;
  title_path = ResPath::GetCrossLeaguePath("title_main");
  texture_path_list = {"res/xui/cross_server_league.png"};
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}}, E{"cross_server_league_ui_cfg", 2, {0}}, E{"common_ui_cfg", 2, {0}}};
  // Tabs go by tens, one per area; DrawBracket divides by 10, so tab 20 is area 2. Index 0 is
  // treated as 10 throughout.
  def_index = 10;
}

CrossLeagueMatchListView::~CrossLeagueMatchListView() = default;

void CrossLeagueMatchListView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  ViewTabbar::Setup setup{Tabs(), ViewTabbar::Titles("CrossServerMatch", "jifenName", 3)};
  tabbar_.Create(*this, std::move(setup), [this](int t) { SelectTab(t); });
  tabbar_.SelectTab(GetShowIndex() == 0 ? 10 : GetShowIndex());
  area_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(CrossServiceEvent::CrossServiceCrossLeagueAreaBack, [this] { DrawBracket(); }));
}

void CrossLeagueMatchListView::OpenCallBack() {
  PlaySound();
  // Asks at each opening, as results may have changed since; the answer redraws the tab then
  // showing.
  if (Ctrl()) Ctrl()->SendCrossServerLeagueMyAreaReq();
}

void CrossLeagueMatchListView::ShowIndexCallBack(int tab) {
  const int index = tab == 0 ? 10 : tab;
  tabbar_.SelectTab(index);
  SelectTab(index);
}

void CrossLeagueMatchListView::SelectTab(int index) {
  // ShowIndexCallBack leads back into this method, so the index is changed only when it differs;
  // without the check the two could keep calling each other.
  if (GetShowIndex() != index) ChangeToIndex(index);
  DrawBracket();
}

void CrossLeagueMatchListView::DrawBracket() {
  const int area = (GetShowIndex() == 0 ? 10 : GetShowIndex()) / 10;
  // Stays null when no answer came or the area is not in it, and Draw then returns the empty
  // bracket. The pointer leads into the model and is used within this call only.
  const std::vector<CrossLeagueEntrantRecord>* entrants = nullptr;
  if (const CrossLeagueData* d = CrossLeagueData::Instance; d && d->GetAreaList())
    if (auto it = d->GetAreaList()->find(area); it != d->GetAreaList()->end()) entrants = &it->second;
  const Bracket b = Draw(entrants);
  for (const auto& [name, text] : b.texts) SetText(GetNode<engine::Text>(name), text.first, text.second.c_str());
  // Every line not in the set is hidden, which clears the route of the area shown before. The same
  // 1 to 8 is tried for all three prefixes, and names without a node are passed over.
  for (const char* prefix : {"line8_", "line4_", "line2_"})
    for (int k = 1; k <= 8; ++k) {
      const std::string n = prefix + std::to_string(k);
      if (engine::Node* line = GetNode(n)) line->SetVisible(b.lines.count(n) > 0);
    }
}

void CrossLeagueMatchListView::CloseCallBack() { PlaySound(); }

void CrossLeagueMatchListView::ReleaseCallBack() {
  // Tab bar and event binding both hold callbacks to this window, so both are let go here;
  // LoadCallBack makes them again.
  tabbar_.Release();
  area_binding_ = ScopedBinding();
}
