/*
 * Runs a guild page with two tabs, one for tasks with a contribution ranking and one for boss
 * fights. InitPage builds the widgets and binds the events, UpdateData requests fresh state, and
 * the events redraw the part they concern. BossCards, BossPanel and ContributionRows work out what
 * to show from plain values, and the Flush methods put that into the widgets. The boss pane turns
 * on select_boss_, a copy of the chosen entry that has to be refreshed whenever the cards are
 * rebuilt. DeleteMe takes down what InitPage set up.
 */
#include "game/guild/guild_child_view/guild_activity_page.h"

#include <algorithm>
#include <map>

#include "config/named_tables.h"
#include "config/server_tables.h"
#include "config/table.h"
#include "core/render_unit.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_data.h"
#include "game/bag/item_data.h"
#include "game/common/award_rows.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/events/guild_event_type.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_page_util.h"
#include "game/guild/guild_view.h"
#include "game/other/other_data.h"
#include "game/scene/scene.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/time/time_ctrl.h"
#include "game/tumota/tumota_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"

namespace {

using guild_ui::OnClick;
using guild_ui::SetRich;
using guild_ui::Show;

// Entry n (from 1) of a list, or member "n" of a table keyed by numbers.
const nlohmann::json* Nth(const nlohmann::json* j, std::int64_t n) {
  // Null goes in and null comes out, so lookups can be nested, team and then task, with one test
  // at the end.
  if (!j) return nullptr;
  if (j->is_array()) return At1(*j, n);
  if (j->is_object()) {
    auto it = j->find(std::to_string(n));
    return it == j->end() ? nullptr : &*it;
  }
  return nullptr;
}

// Without OtherData the day counts as 0, so content that asks for day 1 or later stays shut.
int OpenDay() { return OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0; }

std::unique_ptr<ListView> MakeList(GuildView& view, std::string_view ph_name, std::string_view host,
                                   RenderFactory factory, ListView::Direction dir, std::string name) {
  return MakeLayoutList(view, view.GetNode(host), ph_name, std::move(factory),
                        {.name = name, .direction = dir, .z = 2});
}

engine::RefPtr<BaseCell> MakeCell(GuildView& view, std::string_view ph_name, std::string_view host, std::string name) {
  std::optional<XuiPlaceholder> ph = view.GetPlaceholder(ph_name);
  engine::Node* parent = view.GetNode(host);
  // A layout without the placeholder or the host yields a null cell, which is why the code that
  // fills the cells tests each one first.
  if (!ph || !parent) return nullptr;
  auto cell = engine::MakeRef<BaseCell>();
  cell->Build();
  cell->SetName(std::move(name));
  cell->SetAnchorPoint({0.5, 0.5});
  // The anchor is the cell's middle, so it goes to the middle of the placeholder: x 10 and width
  // 80 give 50.
  cell->SetPosition(ph->x + ph->w / 2, ph->y + ph->h / 2);
  cell->SetVisible(false);
  parent->AddChild(cell, 5);
  return cell;
}

std::vector<ItemDataWrapper> AwardItems(const nlohmann::json* awards, std::string_view what) {
  if (!awards || !awards->is_array()) return {};
  return ItemData::AwardsToItems(ReadAwardRecords(*awards, what));
}

TablePtr TaskCfg() { return NamedTables::Get("GuildTaskConfig"); }
TablePtr BossCfg() { return NamedTables::Get("GuildBossConfig"); }

}  // namespace

// The countdown's callback holds a pointer to this page, so the timer must not outlive it.
GuildActivityPage::~GuildActivityPage() { StopCountDown(); }

// The targets of the tasks come from this record, while their names, awards and teleport ids come
// from GuildTaskConfig. FlushTaskPane matches the two by team and task number, so both must keep
// the same order.
TablePtr GuildActivityPage::GetTaskConfig() { return GetServerRecord("rule/GuildTaskRuleConfig"); }

// Takes the day from the first group rule, where it may be a bare number or the first entry of a
// list. If it is missing the result is 0, which sets no waiting time.
int GuildActivityPage::TaskOpenDay() {
  TablePtr cfg = TaskCfg();
  const nlohmann::json* first = Nth(FindMember(cfg.get(), "groupRule"), 1);
  const nlohmann::json* days = FindMember(first, "openServerDay");
  const nlohmann::json* day = days && days->is_array() ? At1(*days, 1) : days;
  return day ? LooseNumberAs<int>(*day, "openServerDay").value_or(0) : 0;
}

// Each pair holds the last rank it covers and the contribution needed. With
// [[1,500],[3,300],[10,100]], rank 1 needs 500, ranks 2 and 3 need 300 and rank 4 needs 100. The
// pairs must be sorted by rank, because the first match wins.
std::int64_t GuildActivityPage::NeedContribution(int rank, const nlohmann::json& rank_cond) {
  if (!rank_cond.is_array() || rank_cond.empty()) return 0;
  auto pair = [&](std::size_t i) -> std::pair<std::int64_t, std::int64_t> {
    const nlohmann::json& p = rank_cond[i];
    // A malformed pair becomes {0, 0}, whose bound no rank from 1 up can match.
    if (!p.is_array() || p.size() < 2) return {0, 0};
    return {LooseNumberAs<std::int64_t>(p[0], "rankCond").value_or(0),
            LooseNumberAs<std::int64_t>(p[1], "rankCond").value_or(0)};
  };
  for (std::size_t i = 0; i + 1 < rank_cond.size(); ++i) {
    const auto [bound, value] = pair(i);
    const auto next_bound = pair(i + 1).first;
    if (rank <= bound && rank < next_bound) return value;
  }
  // The last pair is taken without testing its bound, so it also serves every rank beyond it; in
  // the example above rank 11 needs 100 too.
  return pair(rank_cond.size() - 1).second;
}

std::vector<GuildContributionRow> GuildActivityPage::ContributionRows(const std::vector<TumotaRankRow>& entries,
                                                                      const nlohmann::json& rank_cond) {
  std::map<int, const TumotaRankRow*> by_rank;
  // When two entries claim the same rank, emplace keeps the first. The map points into entries and
  // so is good only within this call.
  for (const TumotaRankRow& e : entries) by_rank.emplace(e.rank, &e);
  std::vector<GuildContributionRow> rows;
  // There are always kRankRows rows: a rank nobody holds gets the NoPost text and a score of 0 but
  // still shows what it needs. Entries with ranks outside the range are ignored.
  for (int r = 1; r <= kRankRows; ++r) {
    GuildContributionRow row{r, Language::Text("WangChengZhengBa", "NoPost"), 0, NeedContribution(r, rank_cond)};
    if (auto it = by_rank.find(r); it != by_rank.end()) {
      row.name = it->second->player_name;
      row.contributionNum = it->second->score;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// A card opens when guild level and server day suffice and its position is at most one past the
// cleared one. With clearance 2 and all conditions met, cards 1 to 3 are open and 3 is the
// default. Card 4 is then neither open nor given the open message, which is kept for an unmet
// level or day.
GuildActivityPage::Cards GuildActivityPage::BossCards(const nlohmann::json& boss_rows, int open_day, int guild_level,
                                                      int clearance, int state, int running) {
  Cards cards;
  if (!boss_rows.is_array()) return cards;
  int last_open = 0;
  int k = 0;
  // Positions past the cleared one are counted in 64 bits: a hostile clearance of INT32_MAX.
  const std::int64_t reach = static_cast<std::int64_t>(clearance) + 1;
  for (const nlohmann::json& row : boss_rows) {
    ++k;
    GuildBossCardEntry e;
    // A row without bossIdx takes its position in the list as its index.
    e.index = row.is_object() ? LooseInt<int>(row, "bossIdx", k) : k;
    e.config = row;
    const nlohmann::json* cond = FindMember(&row, "openCond");
    // A missing condition counts as 0 and so holds nobody back.
    const int need_level = cond ? LooseInt<int>(*cond, "guildLevel") : 0;
    const int need_day = cond ? LooseInt<int>(*cond, "afterOpenServerDay") : 0;
    if (guild_level >= need_level && need_day <= open_day) {
      if (k <= reach) {
        e.isOpen = true;
        last_open = k;
        // During a fight, state 2, the open cards other than the running one are locked.
        e.isLock = state == 2 && running != k;
      }
    } else {
      e.isShowOpenMessage = true;
    }
    cards.entries.push_back(std::move(e));
  }
  // With no open card the first is chosen, so the default is a valid position in any list that has
  // entries.
  cards.default_pos = last_open > 0 ? last_open : 1;
  return cards;
}

// The tests run in order of weight. A closed card shows just the open button, even during a fight;
// then a running fight offers entry and the countdown; only then do the openings left and the
// player's post matter. open_enabled is set in one case alone, a leader with openings left.
GuildActivityPage::Panel GuildActivityPage::BossPanel(const GuildBossCardEntry& card, int state, int openings_left,
                                                      bool leader) {
  Panel p;
  p.left = openings_left;
  if (!card.isOpen) {
    p.open_btn = true;
    p.count_line = false;
    return p;
  }
  if (state == 2) {
    p.enter_btn = true;
    p.countdown = true;
    return p;
  }
  if (openings_left > 0) {
    if (leader) {
      p.open_btn = p.open_enabled = p.need_text = true;
    } else {
      p.open_hint = p.message_text = true;
    }
  } else {
    p.open_btn = true;
  }
  return p;
}

void GuildActivityPage::InitPage(GuildView* view) {
  // A second set-up on the same layout lets the first go.
  DeleteMe();
  GuildPage::InitPage(view);
  if (!view) return;
  if (std::optional<XuiPlaceholder> ph = view->GetPlaceholder("ph_activity_tabbar")) {
    if (engine::Node* parent = view->GetNode("layout_guild_activity")) {
      std::vector<std::string> titles;
      // A missing title becomes an empty string, so there are still two tabs and their numbers do
      // not shift.
      for (int i = 1; i <= 2; ++i) titles.push_back(Language::Get("Guild", "ActivityTabGroup", i).value_or(""));
      TabbarStyle style;
      style.normal = ResPath::GetCommon("toggle_2_normal");
      tabbar_ = std::make_unique<Tabbar>();
      tabbar_->CreateWithNameList(
          parent, ph->x, ph->y, [this](int i) { OnTabSelect(i); }, std::move(titles), false, style);
      tabbar_->SetSpaceInterval(10);
      if (tabbar_->GetView()) tabbar_->GetView()->SetName("activity_tabbar");
    }
  }
  item_list_ = MakeList(*view, "ph_boss_list", "guildBossPane", MakeRenderFactory<GuildBossCell>(),
                        ListView::Direction::Horizontal, "guild_boss_list");
  if (item_list_) item_list_->SetSelectCallBack([this](BaseRender*, int i) { SelectItemCallback(i); });
  task_list_ = MakeList(*view, "ph_task_list", "guildTaskPane", MakeRenderFactory<GuildTaskCell>(),
                        ListView::Direction::Vertical, "guild_task_list");
  contribution_list_ =
      MakeList(*view, "ph_contribution_list", "guildTaskPane", MakeRenderFactory<GuildContributionCell>(),
               ListView::Direction::Vertical, "guild_contribution_list");
  // The placeholders are numbered from 1 and the array from 0, hence the i + 1 in both names.
  for (int i = 0; i < 4; ++i)
    boss_show_cells_[static_cast<std::size_t>(i)] = MakeCell(
        *view, "ph_boss_award_" + std::to_string(i + 1), "guildBossPane", "boss_award_cell_" + std::to_string(i + 1));
  for (int i = 0; i < 2; ++i) {
    show_cell1_[static_cast<std::size_t>(i)] =
        MakeCell(*view, "ph_cur_task_award_" + std::to_string(i + 1), "layout_cur_task_award",
                 "cur_task_cell_" + std::to_string(i + 1));
    show_cell2_[static_cast<std::size_t>(i)] =
        MakeCell(*view, "ph_next_task_award_" + std::to_string(i + 1), "layout_next_task_award",
                 "next_task_cell_" + std::to_string(i + 1));
  }
  if (auto* enter = view->GetNode("gotoActivityBossBtn")) {
    const engine::Size s = enter->GetContentSize();
    btn_eff_ = HandleRenderUnit::CreateEffect("11", enter, 300, std::nullopt, std::nullopt, s.width / 2, s.height / 2);
    if (btn_eff_) {
      btn_eff_->SetName("enter_boss_eff");
      btn_eff_->SetScaleX(0.9);
      // Stays hidden until FlushBossReward shows it together with the enter button.
      btn_eff_->SetVisible(false);
    }
  }
  SetRich(view, "activityTaskMessage", Language::Text("Guild", "ActivityTaskMessage"), 22, Str2C3b("d2be85"));
  OnClick(view, "gotoKillBossBtn", [this] { OnGotoKillBoss(); });
  OnClick(view, "gotoContributionReward", [] {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::GuildContributionRewardView);
  });
  OnClick(view, "openActivityBossBtn", [this] { OnOpenBoss(); });
  OnClick(view, "gotoActivityBossBtn", [] { GuildCtrl::EnterGuildBossCarbon(); });
  // The handlers capture this page, so the bindings are kept in members, where DeleteMe can
  // replace them with empty ones.
  boss_state_ =
      ScopedBinding(GlobalEventSystem::Bind(GuildEventType::Guild_Boss_State_BACK, [this] { FlushBossState(); }));
  goto_num_ =
      ScopedBinding(GlobalEventSystem::Bind(GuildEventType::Guild_Boss_Goto_Num_BACK, [this] { FlushBossReward(); }));
  task_back_ = ScopedBinding(GlobalEventSystem::Bind(GuildEventType::Guild_Task_BACK, [this] { FlushTaskPane(); }));
  // The event carries the ranking's type, and changes to other rankings are passed over.
  rank_change_ = ScopedBinding(GlobalEventSystem::Bind(TumotaEvent::RankDataChange, [this](int type) {
    if (type == kContributionRank) FlushContributionPane();
  }));
  my_rank_change_ = ScopedBinding(GlobalEventSystem::Bind(TumotaEvent::MyRankDataChange, [this](int type) {
    if (type == kContributionRank) FlushMyRankData();
  }));
  // Has to come last, as the tab callback draws into the lists and cells made above. The task tab
  // is the first choice once its opening day has come.
  if (tabbar_) tabbar_->SelectIndex(OpenDay() >= TaskOpenDay() ? kTaskTab : kBossTab);
}

// The page is drawn at once from the data already held; when the answers to these requests arrive,
// the bound events redraw it.
void GuildActivityPage::UpdateData(const nlohmann::json& param_t) {
  GuildPage::UpdateData(param_t);
  GuildCtrl::GetGuildActivityBossState();
  if (GuildCtrl::Instance) GuildCtrl::Instance->GetGuildTaskData();
  if (TumotaCtrl::Instance) TumotaCtrl::Instance->ReqGetTumotaRankInfo(kContributionRank);
  if (param_t.is_object() && param_t.contains("link_open")) {
    const nlohmann::json& link = param_t["link_open"];
    // A link without open_index keeps the value already stored, and only a number that matches one
    // of the two tabs moves the tab bar.
    if (link.is_object()) open_index = LooseInt<int>(link, "open_index", open_index);
    if (tabbar_ && (open_index == kTaskTab || open_index == kBossTab)) tabbar_->ChangeToIndex(open_index);
  }
  FlushPageView();
}

void GuildActivityPage::OnTabSelect(int /*index*/) { FlushPageView(); }

void GuildActivityPage::FlushPageView() {
  if (!view_ || !tabbar_) return;
  // If tasks open on day 3 and it is day 2, the player gets a message and is moved to the boss
  // tab. The return leaves the drawing to the callback of that tab change.
  if (tabbar_->GetCurSelectIndex() == kTaskTab && OpenDay() < TaskOpenDay()) {
    SysMsgCtrl::Float(Language::Text("Guild", "GuildTaskOpenMsaaget"));
    tabbar_->SelectIndex(kBossTab);
    return;
  }
  // Both panes are hidden first, so switching never leaves the other tab's pane showing.
  Show(view_, "guildTaskPane", false);
  Show(view_, "guildBossPane", false);
  if (tabbar_->GetCurSelectIndex() == kTaskTab) {
    Show(view_, "guildTaskPane", true);
    FlushTaskPane();
    FlushContributionPane();
  } else {
    Show(view_, "guildBossPane", true);
    FlushBossPane(true);
  }
}

void GuildActivityPage::FillCells(std::array<engine::RefPtr<BaseCell>, 2>& cells, const nlohmann::json* awards) {
  const std::vector<ItemDataWrapper> items = AwardItems(awards, "GuildTaskConfig.taskAward");
  // Awards beyond the number of cells are dropped, and cells without an award are hidden.
  const std::size_t shown = std::min(items.size(), cells.size());
  engine::Node* pane = cells[0] ? cells[0]->GetParent() : nullptr;
  // In a pane 200 wide the middle is 100: a single award sits there, and two sit at 55 and 145.
  // Only x is worked out, while the height stays as the placeholder gave it.
  const double centre = pane ? pane->GetContentSize().width / 2 : 0;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (!cells[i]) continue;
    if (i >= shown) {
      cells[i]->SetVisible(false);
      continue;
    }
    cells[i]->SetData(items[i]);
    cells[i]->SetVisible(true);
    // The shown cells are centred in their pane, 90 apart.
    const double x = centre + (static_cast<double>(i) - (static_cast<double>(shown) - 1) / 2) * 90;
    cells[i]->SetPosition(x, cells[i]->GetPosition().y);
  }
}

// Shows the current task and the next one with their awards. Each lookup goes by team id and then
// by task number, both counted from 1, and a missing table ends in null and so in an empty row
// list.
void GuildActivityPage::FlushTaskPane() {
  if (!view_ || !GuildData::Instance) return;
  const GuildTaskProgress& task = GuildData::Instance->GetGuildTaskData();
  TablePtr cfg = TaskCfg();
  TablePtr rules = GetTaskConfig();
  const nlohmann::json* names = Nth(FindMember(cfg.get(), "taskName"), task.taskTeamId);
  const nlohmann::json* awards = Nth(FindMember(cfg.get(), "taskAward"), task.taskTeamId);
  const nlohmann::json* teles = Nth(FindMember(cfg.get(), "taskTele"), task.taskTeamId);
  const nlohmann::json* team_rules = Nth(rules.get(), task.taskTeamId);
  // A missing rule is replaced by a null value, which makes the target 0.
  auto target = [&](std::int64_t i) {
    return LooseInt<int>(Nth(team_rules, i) ? *Nth(team_rules, i) : nlohmann::json(), "cond1");
  };
  auto name = [&](std::int64_t i) -> std::optional<std::string> {
    const nlohmann::json* n = Nth(names, i);
    if (!n || !n->is_string()) return std::nullopt;
    return n->get<std::string>();
  };
  std::vector<GuildTaskRow> rows;
  const nlohmann::json* cur_awards = nullptr;
  const nlohmann::json* next_awards = nullptr;
  const std::int64_t i = task.taskIdIndex;
  // Whether there is a current task is decided by its name. With three names, number 3 gives one
  // row with no next task, and number 4 finds no name, which brings up the text for all tasks
  // done.
  const std::optional<std::string> cur_name = task.taskTeamId > 0 && i > 0 ? name(i) : std::nullopt;
  if (cur_name) {
    // The last value tells the current task, 1, from the next, 2, whose progress is always 0.
    rows.push_back({*cur_name, task.progressNum, target(i), 1});
    cur_awards = FindMember(Nth(awards, i), "awards");
    // Kept for OnGotoKillBoss, which does nothing while this has no value.
    if (const nlohmann::json* tele = Nth(teles, i)) tele_id_ = LooseNumberAs<int>(*tele, "taskTele");
    if (const auto next_name = name(i + 1)) {
      rows.push_back({*next_name, 0, target(i + 1), 2});
      next_awards = FindMember(Nth(awards, i + 1), "awards");
    }
  }
  Show(view_, "completeAllTaskText", !cur_name);
  if (task_list_) task_list_->SetDataList(rows);
  FillCells(show_cell1_, cur_awards);
  FillCells(show_cell2_, next_awards);
}

void GuildActivityPage::FlushContributionPane() {
  if (!contribution_list_) return;
  TablePtr cfg = TaskCfg();
  const nlohmann::json* cond = FindMember(FindMember(cfg.get(), "gxRank"), "rankCond");
  // Without a condition table this empty list is used, and every row then needs 0.
  static const nlohmann::json kNone = nlohmann::json::array();
  // Both branches end in one temporary vector, and the const reference keeps it alive until the
  // method returns.
  const std::vector<TumotaRankRow>& entries =
      TumotaData::Instance ? TumotaData::Instance->GetRankDataByType(kContributionRank) : std::vector<TumotaRankRow>{};
  contribution_list_->SetDataList(ContributionRows(entries, cond ? *cond : kNone));
  contribution_list_->JumpToTop();
  FlushMyRankData();
}

void GuildActivityPage::FlushMyRankData() {
  const TumotaMyRank mine =
      TumotaData::Instance ? TumotaData::Instance->GetMyRankDataByType(kContributionRank) : TumotaMyRank{};
  // Rank 0 stands for not being ranked and takes the second text; any other rank is put into the
  // first.
  const std::string rank =
      mine.my_rank == 0 ? Language::Get("Guild", "ContributionRankText", 2).value_or("")
                        : FormatText(Language::Get("Guild", "ContributionRankText", 1).value_or(""), mine.my_rank);
  SetRich(view_, "myContributionRankText", rank, 22, Str2C3b("ffffff"));
  SetRich(view_, "myContributionNumText",
          FormatText(Language::Get("Guild", "ContributionRankText", 3).value_or(""), mine.my_score), 22,
          Str2C3b("ffffff"));
}

// select_default is true when the page is drawn afresh and false after a state event, so a fight
// starting or ending does not throw away the player's choice.
void GuildActivityPage::FlushBossPane(bool select_default) {
  if (!item_list_ || !GuildData::Instance) return;
  const GuildData& d = *GuildData::Instance;
  TablePtr cfg = BossCfg();
  const nlohmann::json* rows = FindMember(cfg.get(), "boss");
  static const nlohmann::json kNone = nlohmann::json::array();
  // A missing clearance counts as 0, which puts only the first card within reach.
  const Cards cards =
      BossCards(rows ? *rows : kNone, OpenDay(), d.GetGuildInfo().cur_guild_level, d.GetClearanceIndex().value_or(0),
                d.GetGuildBossAcitityData(), d.GetGuildBossOpenIndex().value_or(0));
  item_list_->SetDataList(cards.entries);
  if (select_boss_) {
    // The selected card follows its rebuilt entry.
    for (const GuildBossCardEntry& e : cards.entries)
      if (e.index == select_boss_->index) select_boss_ = e;
  }
  // The selection runs SelectItemCallback, which is what fills the reward panel for the default
  // card.
  if (select_default && !cards.entries.empty()) item_list_->SelectIndex(cards.default_pos);
}

void GuildActivityPage::SelectItemCallback(int position) {
  if (!item_list_) return;
  const std::vector<std::any>& list = item_list_->GetDataList();
  // Positions count from 1 while the data list counts from 0.
  if (position < 1 || static_cast<std::size_t>(position) > list.size()) return;
  const auto* entry = std::any_cast<GuildBossCardEntry>(&list[static_cast<std::size_t>(position - 1)]);
  // The cast gives null when the stored value is of another type, so nothing is selected then.
  if (!entry) return;
  select_boss_ = *entry;
  const GuildData* d = GuildData::Instance;
  const int running = d ? d->GetGuildBossOpenIndex().value_or(0) : 0;
  if (d && d->GetGuildBossAcitityData() == 2 && running != entry->index) {
    // While a fight runs only its boss can be chosen.
    for (std::size_t i = 0; i < list.size(); ++i)
      if (const auto* e = std::any_cast<GuildBossCardEntry>(&list[i]); e && e->index == running) {
        // This calls the method again with the running boss. Its index then matches, so the second
        // pass goes straight on to FlushBossReward and the recursion ends.
        item_list_->SelectIndex(static_cast<int>(i) + 1);
        return;
      }
    return;
  }
  FlushBossReward();
}

// Redraws awards, buttons, texts and countdown for the chosen card. It reads only the copy in
// select_boss_, so FlushBossPane must refresh that copy first when the state has changed.
void GuildActivityPage::FlushBossReward() {
  if (!view_ || !select_boss_ || !GuildData::Instance) return;
  const GuildData& d = *GuildData::Instance;
  // A reference into select_boss_, good only as long as nothing in this method assigns a new entry
  // to it.
  const nlohmann::json& row = select_boss_->config;
  const std::vector<ItemDataWrapper> items = AwardItems(FindMember(&row, "showAwards"), "GuildBossConfig.showAwards");
  for (std::size_t i = 0; i < boss_show_cells_.size(); ++i) {
    if (!boss_show_cells_[i]) continue;
    if (i < items.size()) boss_show_cells_[i]->SetData(items[i]);
    boss_show_cells_[i]->SetVisible(i < items.size());
  }
  if (auto* need = view_->GetNode<engine::Text>("bossNeedText"))
    need->SetString(
        FormatText(Language::Text("Guild", "ActivityBossNeed"), LooseInt<std::int64_t>(row, "needGuildCoin")));
  // Everything that depends on the case is hidden first, so the lines below need only show what
  // BossPanel asks for.
  for (const char* n :
       {"openActivityBossBtn", "gotoActivityBossBtn", "bossNeedText", "bossMessageText", "openMessageText"})
    Show(view_, n, false);
  if (btn_eff_) btn_eff_->SetVisible(false);
  Show(view_, "bossNumText", true);
  TablePtr cfg = BossCfg();
  // Both counts are held between 0 and 1,000,000, so their difference cannot overflow. A maximum
  // of 3 with 1 used leaves 2.
  const int max = cfg ? std::clamp(LooseInt<int>(*cfg, "dailyOpenTimesMax"), 0, 1'000'000) : 0;
  const int used = std::clamp(d.GetEnterTime(), 0, 1'000'000);
  // The right asked through IsCanEditAffiche is what BossPanel receives as being leader.
  const Panel p = BossPanel(*select_boss_, d.GetGuildBossAcitityData(), max - used, d.IsCanEditAffiche());
  Show(view_, "openActivityBossBtn", p.open_btn);
  if (auto* open = view_->GetNode<engine::Button>("openActivityBossBtn")) open->SetEnabled(p.open_enabled);
  Show(view_, "gotoActivityBossBtn", p.enter_btn);
  if (btn_eff_) btn_eff_->SetVisible(p.enter_btn);
  Show(view_, "bossNeedText", p.need_text);
  Show(view_, "openMessageText", p.open_hint);
  if (p.message_text) {
    Show(view_, "bossMessageText", true);
    if (auto* m = view_->GetNode<engine::Text>("bossMessageText"))
      m->SetString(Language::Get("Guild", "GuildBossMessage", 2).value_or(""));
  }
  if (p.countdown) {
    // The old timer goes first, as this method runs on many events and would otherwise start
    // another each time. The direct tick fills the text now and not a second later.
    StopCountDown();
    timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { CountDownTick(); }, 1));
    CountDownTick();
  } else if (select_boss_->isOpen) {
    StopCountDown();
    if (auto* num = view_->GetNode<engine::Text>("bossNumText"))
      num->SetString(FormatText(Language::Text("Guild", "ActivityBossNum"), p.left, max));
  }
}

// Runs once at the start and then every second. The time left is worked out anew from the server's
// clock on each call, so a late or skipped tick does not make it drift. A time of 0, or none
// known, blanks the text.
void GuildActivityPage::CountDownTick() {
  auto* num = view_ ? view_->GetNode<engine::Text>("bossNumText") : nullptr;
  if (!num) return;
  // Counted to the fight's end time, so a later redraw does not start over from the seconds
  // that came with the state.
  const std::int64_t left =
      GuildData::Instance ? GuildData::Instance->GetGuildBossLeftTime(TimeCtrl::ServerNow()).value_or(0) : 0;
  num->SetString(left <= 0 ? std::string()
                           : Language::Text("Guild", "ActivityBossTimeText") +
                                 TimeUtil::FormatSecond(static_cast<double>(left)));
}

void GuildActivityPage::StopCountDown() { timer_.Cancel(); }

// The order matters: FlushBossPane rebuilds the cards and refreshes select_boss_, and
// FlushBossReward then draws from it. The other way round the panel would show the state before
// the event.
void GuildActivityPage::FlushBossState() {
  FlushBossPane(false);
  FlushBossReward();
  const bool running = GuildData::Instance && GuildData::Instance->GetGuildBossAcitityData() == 2;
  // The mark on the boss tab is on only while a fight runs, so players on the task tab see it too.
  if (tabbar_) tabbar_->SetRemindByIndex(kBossTab, running);
}

void GuildActivityPage::OnOpenBoss() {
  if (select_boss_) GuildCtrl::OpenGuildBoss(select_boss_->index);
}

void GuildActivityPage::OnGotoKillBoss() {
  if (!tele_id_) return;
  // Some teleport ids lead to an activity's view and not to a place. If there is no answer for the
  // id, it is treated as a place and sent to the scene.
  if (ActivityData::IsSwitchToOtherView(*tele_id_).value_or(false)) {
    if (ActivityCtrl::Instance) ActivityCtrl::Instance->OpenOneActView(ActivityData::GetCommonTeleCfg(*tele_id_));
    return;
  }
  if (Scene::Instance) Scene::Instance->CommonSwitchTransmitSceneReq(*tele_id_);
}

// Can be run more than once, since each pointer is tested before use and cleared afterwards;
// InitPage relies on this when it calls it on a page never set up. The timer and bindings go
// first, so no callback can reach widgets that are being taken down.
void GuildActivityPage::DeleteMe() {
  StopCountDown();
  boss_state_ = ScopedBinding();
  goto_num_ = ScopedBinding();
  task_back_ = ScopedBinding();
  rank_change_ = ScopedBinding();
  my_rank_change_ = ScopedBinding();
  for (auto* list : {&item_list_, &task_list_, &contribution_list_}) {
    // The parent node holds the view as well, so it has to be removed there; dropping the list
    // alone would leave it in the layout.
    if (*list && (*list)->GetView()) (*list)->GetView()->RemoveFromParent();
    list->reset();
  }
  for (auto& c : boss_show_cells_) {
    if (c) c->RemoveFromParent();
    c.reset();
  }
  for (auto* cells : {&show_cell1_, &show_cell2_})
    for (auto& c : *cells) {
      if (c) c->RemoveFromParent();
      c.reset();
    }
  if (btn_eff_) btn_eff_->RemoveFromParent();
  btn_eff_.reset();
  if (tabbar_) tabbar_->DeleteMe();
  tabbar_.reset();
  // A page set up again starts without a chosen boss, and FlushBossReward does nothing until a
  // card is selected.
  select_boss_.reset();
  GuildPage::DeleteMe();
}
