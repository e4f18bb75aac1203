/*
 * Fills a boss page from a config table and the boss feature's refresh times. Opening it builds
 * the list and sends one refresh-time request per row; a refresh event rebuilds the list, and a
 * delayed selection then leads to ShowBoss, which paints the detail side and runs the countdown or
 * offers the go button. BuildRows sorts the bosses into groups_, while list rows carry just a
 * group key and a 1-based position that EntryOf turns back into an entry. InitPage has to come
 * first, since rebuilding and showing return early without list_ or view_.
 */
#include "game/cross_service_zonghengdalu/page/zong_heng_da_lu_boss_page.h"

#include <algorithm>

#include "config/named_tables.h"
#include "core/game_math.h"
#include "core/stage_consts.h"
#include "engine/log.h"
#include "game/bag/item_data.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_data.h"
#include "game/boss/page/boss_page_util.h"
#include "game/common/award_rows.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/node_util.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/boss_event_type.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "game/time/time_ctrl.h"

namespace {

constexpr const char* kTable = "CrossServerZongHengDaLuBossCfg";
constexpr double kGroupSpacing = 8;
constexpr double kChildSpacing = 4;
constexpr double kTabSpacing = 10;
constexpr int kCellZ = 103;
constexpr int kLevelZ = 600;
constexpr double kLevelSpace = -4;
constexpr double kCondSize = 20;
constexpr double kMessageSize = 21;

// Names looked up in the window's layout. kList, kTab and kCell are read as placeholders for their
// position, the others as nodes.
constexpr const char* kRoot = "zhdl_boss_page";
constexpr const char* kList = "zhdl_boss_btnPane";
constexpr const char* kModel = "zhdl_boss_effPane";
constexpr const char* kTab = "zhdl_boss_tabbarPane";
constexpr const char* kCell = "zhdl_boss_cell";
constexpr const char* kLevel = "layout_bossLv";
constexpr const char* kLevelText = "goLevelText";
constexpr const char* kGo = "goBtn";
constexpr const char* kCond = "goNeedlText";
constexpr const char* kMap = "goMapText";
constexpr const char* kTime = "page2_time_text";
constexpr const char* kMessage = "bossMessage";
// Order matters: ShowBoss lights the first n of these. The upper bound in ConditionPoints has to
// match this array's length, or the index would run past it.
constexpr const char* kPoints[] = {"img_point_1", "img_point_2", "img_point_3"};

using node_util::Show;

// Keeps a missing or non-numeric field apart from a real 0, so each caller picks its own default.
// A fractional number passes the test and loses its fraction in get<int>.
std::optional<int> OptInt(const nlohmann::json& row, const char* key) {
  auto it = row.find(key);
  if (it == row.end() || !it->is_number()) return std::nullopt;
  return it->get<int>();
}

// All or nothing for the place: a missing scene, x or y drops the whole target and with it the go
// button. Only npcId may be absent, which OnGo takes as a plain walk.
std::optional<zhdl_boss::NpcInfo> ReadNpcInfo(const nlohmann::json& row) {
  auto it = row.find("npcInfo");
  if (it == row.end() || !it->is_object()) return std::nullopt;
  const std::optional<int> scene = OptInt(*it, "sceneId");
  const std::optional<int> x = OptInt(*it, "x");
  const std::optional<int> y = OptInt(*it, "y");
  if (!scene || !x || !y) return std::nullopt;
  return zhdl_boss::NpcInfo{*scene, *x, *y, OptInt(*it, "npcId")};
}

// The row as the boss feature's list cell reads it: name, stamp and its node name.
HuntBossEntry ForCell(const zhdl_boss::BossEntry& e) {
  HuntBossEntry out;
  // The cell gets its own shared copy of the record, so it stays valid when the next rebuild
  // clears groups_.
  if (e.bossInfo) out.bossInfo = std::make_shared<const MonsterRecord>(*e.bossInfo);
  out.name = e.name;
  out.config.bossId = e.config.bossId;
  out.config.tabidx = e.config.tabidx;
  out.config.title = e.config.title;
  out.config.sceneId = e.config.sceneId;
  // An absent teleport turns into 0 for the cell. ShowBoss needs the difference and reads the
  // optional in the page's own entry.
  out.config.teleId = e.config.teleId.value_or(0);
  out.haveNum = e.haveNum;
  return out;
}

}  // namespace

namespace zhdl_boss {

std::vector<BossRow> ReadRows() {
  std::vector<BossRow> out;
  TablePtr table = NamedTables::Get(kTable);
  // An absent table gives an empty list, so the page simply has no groups.
  if (!table || !table->is_array()) return out;
  for (const nlohmann::json& row : *table) {
    if (!row.is_object()) continue;
    BossRow r;
    r.bossId = OptInt(row, "bossId").value_or(0);
    if (r.bossId <= 0) {
      if (engine::logging::FirstTime("zhdl boss row without bossId"))
        Log("CrossServiceZongHengDaLuBossRarePage: a ", kTable, " row without a bossId is skipped");
      continue;
    }
    // Rows without a tabidx are gathered in group 1, the group InitPage selects at first.
    r.tabidx = OptInt(row, "tabidx").value_or(1);
    if (auto t = row.find("title"); t != row.end() && t->is_string()) r.title = t->get<std::string>();
    r.sceneId = OptInt(row, "sceneId").value_or(0);
    r.teleId = OptInt(row, "teleId");
    r.npcInfo = ReadNpcInfo(row);
    if (auto a = row.find("showAwards"); a != row.end()) r.showAwards = ReadAwardRecords(*a, "zhdl boss showAwards");
    if (auto m = row.find("bossMessage"); m != row.end() && m->is_string()) r.bossMessage = m->get<std::string>();
    if (auto y = row.find("moveY"); y != row.end() && y->is_number()) r.moveY = y->get<double>();
    out.push_back(std::move(r));
  }
  return out;
}

int HaveNum(std::optional<std::int64_t> refresh_time, double now) {
  // The whole || expression decides between 1 and 0. With now at 1000, a refresh time of 1000
  // gives 1 and 1001 gives 0; no known time counts as up.
  return !refresh_time || static_cast<double>(*refresh_time) <= now ? 1 : 0;
}

int ConditionPoints(const std::string& text) {
  if (text.empty()) return 0;
  int runs = 0;
  bool in_run = false;
  // Counts where a run of braces begins, not the braces: "{a}{b}" gives 2 and "{{a}" gives 1. Text
  // without a brace ends at 0 runs and is lifted to 1 by the clamp, and four runs are cut to 3.
  for (char c : text) {
    const bool brace = c == '{';
    if (brace && !in_run) ++runs;
    in_run = brace;
  }
  return std::clamp(runs, 1, 3);
}

}  // namespace zhdl_boss

// The timers and the event binding capture this, so they have to be dropped before the members
// they use are destroyed.
CrossServiceZongHengDaLuBossRarePage::~CrossServiceZongHengDaLuBossRarePage() { DeleteMe(); }

engine::Node* CrossServiceZongHengDaLuBossRarePage::Node(const char* name) const {
  return view_ ? view_->GetNode(name) : nullptr;
}

// Tears down first, so calling it again rebuilds the page rather than doubling its cells and
// bindings. The list, model, tabs and level are each built only if the layout has their place;
// otherwise the member stays null, which later code tests for.
void CrossServiceZongHengDaLuBossRarePage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  engine::Node* root = Node(kRoot);
  if (const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder(kList); root && ph) {
    list_ = std::make_unique<Accordion>();
    list_->Create(
        root, ph->x, ph->y, ph->w, ph->h,
        [](double width, bool child) {
          return engine::RefPtr<AccordionItemRender>(engine::MakeRef<BossRareBtnCell>(width, child));
        },
        1);
    list_->SetItemsInterval(kGroupSpacing);
    list_->SetChildrenInterval(kChildSpacing);
    list_->SetTreeItemSelectCallBack([this](AccordionItemRender* r) { OnChildSelected(r); });
    list_->SetGroupSelectCallBack([this](AccordionItemRender* r) { OnGroupSelected(r); });
    // Opening a group marks its header and the child the list remembers for it; if no such child
    // is found, the header alone is marked.
    list_->SetExpandCallBack([this](AccordionItemRender* r) {
      r->SetSelect(true);
      if (AccordionItemRender* child =
              list_->GetChildItem(r->GetGroupIndex(), list_->GetSelectChildIndex(r->GetGroupIndex())))
        child->SetSelect(true);
    });
    list_->SetCollapseCallBack([](AccordionItemRender* r) { r->SetSelect(false); });
  }
  if (engine::Node* pane = Node(kModel)) {
    const engine::Size s = pane->GetContentSize();
    // Height and centre are kept because ShowBoss places the model anew from the pane's middle,
    // shifted by the row's moveY.
    model_pane_h_ = s.height;
    model_origin_ = {s.width / 2, s.height / 2};
    model_ =
        std::make_unique<ModelAnimate>(pane, model_origin_, 1.0, GameMath::DirDownLeft, FrameTime::RoleStand,
                                       [](int model, int d) { return ResPath::GetMonsterAnimPath(model, "stand", d); });
  }
  if (const std::optional<XuiPlaceholder> tab_pane = view_->GetPlaceholder(kTab); root && tab_pane) {
    award_tab_ = std::make_unique<Tabbar>();
    TabbarStyle style;
    style.normal = ResPath::GetCommon("toggle_2_normal");
    std::vector<std::string> titles;
    // A missing language entry falls back to the bare number, so there are two tabs in any case
    // and hiding tab 2 below has something to act on.
    for (int i = 1; i <= 2; ++i)
      titles.push_back(Language::Get("Boss", "BossRareTabbar", i).value_or(std::to_string(i)));
    award_tab_->CreateWithNameList(
        root, tab_pane->x, tab_pane->y, [](int) {}, titles, false, style);
    award_tab_->SetSpaceInterval(kTabSpacing);
    // No digging in the land war: the second tab never shows.
    award_tab_->SetToggleVisible(2, false);
    award_tab_->ChangeToIndex(1);
  }
  if (const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder(kCell))
    cells_ = boss_ui::MakeItemCells(root, {ph->x, ph->y}, kCellStep, kAwardCells, kCellZ, "zhdl_boss_award");
  if (engine::Node* lv = Node(kLevel)) {
    level_ = NumberBar::Create();
    level_->SetRootPath(ResPath::GetCommonPath("num_102_"));
    level_->SetSpace(kLevelSpace);
    lv->AddChild(level_, kLevelZ);
  }
  Show(Node(kLevelText), false);
  if (engine::Node* go = Node(kGo)) XUI::AddClickEventListener(go, [this](engine::Node*) { OnGo(); });
  // The event's argument is ignored, so an answer for one boss rebuilds the rows of all. Passing
  // false updates the standing list instead of setting it afresh.
  refresh_evt_ =
      ScopedBinding(GlobalEventSystem::Bind(BossEventType::BossDataRefreshTime, [this](int) { BuildList(false); }));
  // DeleteMe leaves both indexes alone, so they are reset here for the first delayed selection.
  // The first is a tabidx, the second a position within that group, counted from 1.
  select_index1_ = 1;
  select_index2_ = 1;
}

void CrossServiceZongHengDaLuBossRarePage::DeleteMe() {
  // The callbacks go first, as they capture this and use the members released below. InitPage and
  // the destructor both come through here, so members that were never built must be accepted.
  refresh_timer_.Cancel();
  select_timer_.Cancel();
  refresh_evt_ = ScopedBinding();
  list_.reset();
  model_.reset();
  boss_ui::DeleteCells(cells_);
  if (level_) level_->RemoveFromParent();
  level_ = nullptr;
  if (award_tab_) award_tab_->DeleteMe();
  award_tab_.reset();
  groups_.clear();
  select_data_.reset();
  // Zero makes the next ShowBoss load its model even if the id is the same as before, because the
  // ModelAnimate will be a new one.
  shown_model_ = 0;
  view_ = nullptr;
}

void CrossServiceZongHengDaLuBossRarePage::UpdateData(const nlohmann::json&) {
  if (!view_) return;
  // The list appears at once with the refresh times already held; answers to the requests below
  // then correct it through the event. Two rows with the same boss send two requests.
  BuildList(true);
  if (!BossCtrl::Instance) return;
  for (const zhdl_boss::BossRow& row : zhdl_boss::ReadRows()) BossCtrl::Instance->CSGetBossRefreshTimeReq(row.bossId);
}

// Rebuilds groups_, keys_ and the returned rows from one table read, so the three agree. Groups
// come out by ascending tabidx because the map is ordered, while bosses keep table order within
// their group. Any pointer obtained from EntryOf earlier is invalid after this.
std::vector<AccordionRow> CrossServiceZongHengDaLuBossRarePage::BuildRows() {
  groups_.clear();
  keys_.clear();
  const BossData* data = BossData::Instance;
  // One clock reading serves all rows, so bosses with equal refresh times get equal states.
  const double now = TimeCtrl::ServerNow();
  for (zhdl_boss::BossRow& row : zhdl_boss::ReadRows()) {
    zhdl_boss::BossEntry e;
    e.bossInfo = BossData::GetMosterRecord(row.bossId);
    if (!e.bossInfo && engine::logging::FirstTime("zhdl boss monster " + std::to_string(row.bossId)))
      Log("CrossServiceZongHengDaLuBossRarePage: no monster record for boss ", row.bossId);
    // A boss without a monster record keeps its place in the list under a dash name; ShowBoss then
    // gives it no model and level 0.
    e.name = e.bossInfo ? e.bossInfo->name : "--";
    const BossRefreshRecord* r = data ? data->getBossRefreshTimeByTypeAndId(kRefreshType, row.bossId) : nullptr;
    e.haveNum = zhdl_boss::HaveNum(r ? std::optional<std::int64_t>(r->refreshTime) : std::nullopt, now);
    e.config = std::move(row);
    groups_[e.config.tabidx].push_back(std::move(e));
  }
  std::vector<AccordionRow> out;
  for (const auto& [tabidx, children] : groups_) {
    HuntGroupRow g;
    // A group exists only once a boss was pushed into it, so front() is valid; the first boss in
    // table order names the group.
    g.name = children.front().config.title;
    g.index = tabidx;
    AccordionRow r;
    for (std::size_t k = 0; k < children.size(); ++k) {
      auto cell = std::make_shared<const HuntBossEntry>(ForCell(children[k]));
      g.child.push_back(cell);
      // Positions count from 1: the boss at k = 0 is stored as 1, and EntryOf takes the 1 off
      // again. The cell can be moved here because g.child already holds its share.
      r.child.emplace_back(HuntBossListRow{children[k].name, tabidx, static_cast<int>(k) + 1, std::move(cell)});
    }
    r.data = std::move(g);
    keys_.push_back(tabidx);
    out.push_back(std::move(r));
  }
  return out;
}

void CrossServiceZongHengDaLuBossRarePage::BuildList(bool full) {
  if (!list_) return;
  // groups_ is rebuilt before the list gets the rows, so a selection the list reports from here on
  // finds matching entries.
  std::vector<AccordionRow> rows = BuildRows();
  list_->SetGroupKeys(keys_);
  if (full) list_->SetData(std::move(rows));
  else list_->SetUpdataData(std::move(rows));
  // A burst of refresh answers leads to one selection.
  if (select_timer_.Active()) return;
  // The delay runs from the first rebuild of a burst, and later rebuilds don't push it back. The
  // indexes are read when it fires, so a boss tapped in the meantime stays the one selected.
  select_timer_ = GlobalTimerQuest::AddDelayTimer(
      [this] {
        // Clears the handle before selecting, so the next BuildList no longer takes the selection
        // as pending.
        select_timer_.Cancel();
        ++select_runs_;
        if (list_) list_->SelectChild(select_index1_, select_index2_);
      },
      kSelectDelay);
}

// Gives a pointer into groups_, good only until the next BuildRows. A null row, other row data, an
// unknown group or a position outside the group gives null: with three bosses, position 3 maps to
// slot 2 and 4 is refused.
const zhdl_boss::BossEntry* CrossServiceZongHengDaLuBossRarePage::EntryOf(const AccordionItemRender* row) const {
  const HuntBossListRow* r = row ? row->GetDataAs<HuntBossListRow>() : nullptr;
  if (!r) return nullptr;
  auto g = groups_.find(r->mainIndex);
  if (g == groups_.end() || r->subIndex < 1 || r->subIndex > static_cast<int>(g->second.size())) return nullptr;
  return &g->second[static_cast<std::size_t>(r->subIndex - 1)];
}

void CrossServiceZongHengDaLuBossRarePage::OnChildSelected(AccordionItemRender* row) {
  const zhdl_boss::BossEntry* e = EntryOf(row);
  if (!e) return;
  const HuntBossListRow* r = row->GetDataAs<HuntBossListRow>();
  select_index1_ = r->mainIndex;
  select_index2_ = r->subIndex;
  // Copied, so a rebuild of groups_ can't pull the entry away while the calls below use it.
  const zhdl_boss::BossEntry entry = *e;
  if (award_tab_) award_tab_->ChangeToIndex(1);
  ShowBoss(entry);
}

void CrossServiceZongHengDaLuBossRarePage::OnGroupSelected(AccordionItemRender* row) {
  if (!row || !list_) return;
  const int pos = list_->GetSelectChildIndex(row->GetGroupIndex());
  // Without a remembered child the detail side keeps the boss it was showing.
  AccordionItemRender* child = pos > 0 ? list_->GetChildItem(row->GetGroupIndex(), pos) : nullptr;
  const zhdl_boss::BossEntry* e = EntryOf(child);
  if (!e) return;
  select_index1_ = e->config.tabidx;
  const zhdl_boss::BossEntry entry = *e;
  if (award_tab_) award_tab_->ChangeToIndex(1);
  ShowBoss(entry);
}

void CrossServiceZongHengDaLuBossRarePage::ShowBoss(const zhdl_boss::BossEntry& entry) {
  if (!view_) return;
  // Stored before anything else because ShowGoOrNothing and OnGo read it, possibly long after
  // groups_ was rebuilt.
  select_data_ = entry;
  const zhdl_boss::BossRow& cfg = entry.config;
  BossData* data = BossData::Instance;
  // 1, 2. Entry conditions of the teleport, one clause a line, a point beside each.
  for (const char* p : kPoints) Show(Node(p), false);
  // Stays empty without a teleport, boss data or a check result; the text is then cleared and no
  // point shows.
  std::string cond;
  if (cfg.teleId && data)
    if (std::optional<TeleportCheck> c = data->CheckWorldBossCanGo(*cfg.teleId, "\n")) cond = c->joined;
  if (auto* t = view_->GetNode<engine::RichText>(kCond))
    RichTextUtil::ParseRichText(t, cond, kCondSize, COLOR3B::WHITE);
  const int points = zhdl_boss::ConditionPoints(cond);
  for (int k = 0; k < points; ++k) Show(Node(kPoints[k]), true);
  // 3. The row's own message, its right edge where the layout anchors it.
  if (auto* t = view_->GetNode<engine::RichText>(kMessage))
    RichTextUtil::ParseRichText(t, cfg.bossMessage.value_or(""), kMessageSize, COLOR3B::BRIGHT_GREEN);
  // 4. Model; a monster without a record shows none.
  if (model_ && !entry.bossInfo) {
    if (engine::AnimSprite* sprite = model_->GetSprite()) sprite->SetVisible(false);
    // Forgets the hidden model, so a later boss that uses it goes through Show again.
    shown_model_ = 0;
  }
  // An unchanged model id skips the block, so the reselection after each burst of answers doesn't
  // restart the model on show.
  if (model_ && entry.bossInfo && entry.bossInfo->modelid != shown_model_) {
    model_->SetDir(entry.bossInfo->dir ? GameMath::DirDown : GameMath::DirDownLeft);
    model_->Show(entry.bossInfo->modelid);
    shown_model_ = entry.bossInfo->modelid;
    // A pane 400 high with moveY 60 gives y = 200 + 30 = 230; a row without moveY stays in the
    // middle.
    model_->SetPosition({model_origin_.x, model_pane_h_ / 2 + cfg.moveY.value_or(0) / 2});
  }
  // 5. Only the drops tab exists here.
  if (award_tab_) award_tab_->ChangeToIndex(1);
  // 6. Level and place.
  if (level_) level_->SetNumber(entry.bossInfo ? entry.bossInfo->level : 0);
  if (auto* t = view_->GetNode<engine::Text>(kMap))
    t->SetString(Language::Text("Boss", "BossPos") + boss_ui::SceneName(cfg.sceneId));
  // 7, 8. The refresh countdown is kept under the monster's entity id, which need not be the
  // row's boss id the request names.
  cd_time_ = 0;
  const BossRefreshRecord* r =
      data && entry.bossInfo ? data->getBossRefreshTimeByTypeAndId(kRefreshType, entry.bossInfo->entityid) : nullptr;
  // A refresh time of 1060 at server time 1000 leaves 60. A time already past gives a negative
  // value and takes the same branch as no record.
  if (r) cd_time_ = static_cast<double>(r->refreshTime) - TimeCtrl::ServerNow();
  if (cd_time_ > 0) {
    // The first call shows the time without waiting a second. The old timer is then replaced,
    // since two running at once would count cd_time_ down twice as fast.
    Tick();
    refresh_timer_.Cancel();
    refresh_timer_ = GlobalTimerQuest::AddRunQuest([this] { Tick(); }, 1);
    Show(Node(kGo), false);
  } else {
    refresh_timer_.Cancel();
    ShowGoOrNothing();
  }
  // 9. Drops with the better-equipment arrow.
  boss_ui::ShowItems(cells_, ItemData::AwardsToItems(cfg.showAwards));
}

// The end state without a countdown: no time text, and the go button only if the chosen row names
// a place to walk to.
void CrossServiceZongHengDaLuBossRarePage::ShowGoOrNothing() {
  if (auto* t = view_ ? view_->GetNode<engine::Text>(kTime) : nullptr) t->SetString("");
  Show(Node(kGo), select_data_ && select_data_->config.npcInfo.has_value());
}

// Shows the value and then takes one off: from 3 it shows 3, 2 and 1, and the fourth call stops
// the timer and settles the go button. The server clock isn't read again between ticks.
void CrossServiceZongHengDaLuBossRarePage::Tick() {
  if (!view_) return;
  // Reaching 0 asks nothing: the rows change with the next refresh answer.
  if (cd_time_ <= 0) {
    refresh_timer_.Cancel();
    ShowGoOrNothing();
    return;
  }
  if (auto* t = view_->GetNode<engine::Text>(kTime)) t->SetString(boss_ui::CountdownText(cd_time_));
  cd_time_ -= 1;
}

void CrossServiceZongHengDaLuBossRarePage::OnGo() {
  if (!select_data_ || !select_data_->config.npcInfo) return;
  MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  if (!role) return;
  const zhdl_boss::NpcInfo& to = *select_data_->config.npcInfo;
  role->SetIsAutoFight(false);
  // The NPC end type goes along only when the row names an NPC; otherwise the role is just sent to
  // the coordinates.
  if (to.npcId) role->LeaveFor(to.sceneId, to.x, to.y, MoveEndType::NpcTask, *to.npcId);
  else role->LeaveFor(to.sceneId, to.x, to.y);
}
