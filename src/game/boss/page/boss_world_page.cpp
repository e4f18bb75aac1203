/*
 * Builds a two-level boss page: a list of tiers and, for the chosen tier, a sorted list of scenes
 * with award cells. Choosing a tier asks the server for its state and at the same time draws what
 * is already held; the data event later redraws the scenes and, after a short delay, the tiers.
 * select_index ties these paths together, because ShowRight ignores a tier that is not the
 * selected one. The row builders are static and take the role's numbers as arguments, so sorting
 * and filtering do not depend on the widgets. Event and timer callbacks capture the page, which is
 * why DeleteMe has to drop them.
 */
#include "game/boss/page/boss_world_page.h"

#include <algorithm>

#include "config/named_tables.h"
#include "engine/log.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_data.h"
#include "game/boss/page/boss_page_util.h"
#include "game/common/layout_list.h"
#include "game/common/obj_attr.h"
#include "game/common/server_numbers.h"
#include "game/common/xui_base_view.h"
#include "game/events/boss_event_type.h"
#include "game/guide/guide_ctrl.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/task/task_data.h"

namespace {

constexpr double kTierSpacing = 10;
constexpr double kSceneSpacing = 3;
constexpr int kListZ = 20;
constexpr int kCellZ = 103;
constexpr double kCellX = 100;
constexpr double kCellStep = 100;

// Takes one snapshot so that all rows of a rebuild are judged by the same numbers. Where an
// instance does not exist its fields stay 0, so conditions that ask for more than 0 are not met.
BossWorldPage::RoleNow ReadRoleNow() {
  BossWorldPage::RoleNow r;
  if (OtherData::Instance) {
    r.open_day = OtherData::Instance->GetOpenServerDays();
    r.combind_day = OtherData::Instance->GetCombindDays();
  }
  if (RoleData::Instance) {
    r.circle = static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_CIRCLE));
    r.level = static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL));
    r.vip = static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_VIP_GRADE));
  }
  return r;
}

// Every ClientViewTaskGuide record of the window's tab and tier: (scene row, task).
std::vector<std::pair<int, int>> GuideTasks(int tab, int tier) {
  std::vector<std::pair<int, int>> out;
  // The table is read as Boss, then tab, then tier, with the numbers as string keys. A level that
  // is absent or of the wrong kind gives an empty list, which means no guide.
  TablePtr guide = NamedTables::Get("ClientViewTaskGuide");
  if (!guide || !guide->is_object()) return out;
  const auto boss = guide->find("Boss");
  if (boss == guide->end() || !boss->is_object()) return out;
  const auto by_tab = boss->find(std::to_string(tab));
  if (by_tab == boss->end() || !by_tab->is_object()) return out;
  const auto list = by_tab->find(std::to_string(tier));
  if (list == by_tab->end() || !list->is_array()) return out;
  for (const nlohmann::json& e : *list) {
    const std::optional<int> row = FieldInt<int>(e, "btn_index");
    const std::optional<int> task = FieldInt<int>(e, "task_id");
    // A record needs both numbers; one without a row or without a task is dropped.
    if (row && task) out.emplace_back(*row, *task);
  }
  return out;
}

}  // namespace

BossWorldPage::~BossWorldPage() { DeleteMe(); }

void BossWorldPage::InitPage(XuiBaseView* view) {
  // Makes a second InitPage start from nothing, without doubled lists, cells or bindings.
  DeleteMe();
  view_ = view;
  if (!view_) return;
  engine::Node* page = view_->GetNode("page1");
  tier_list_ = MakeLayoutList<BossBtnCell>(*view_, page, "page1_btnPane", "page1_btn_cell",
                                           {.interval = kTierSpacing, .z = kListZ});
  if (tier_list_)
    tier_list_->SetSelectCallBack([this](BaseRender* cell, int) { OnSelectTier(dynamic_cast<BossBtnCell*>(cell)); });
  scene_list_ = MakeLayoutList<BossPosCell>(*view_, page, "page1_itemPane", "page1_pos_cell",
                                            {.interval = kSceneSpacing, .z = kListZ});
  cells_ = boss_ui::MakeItemCells(view_->GetNode("page1_show_pane"), {kCellX, 0}, kCellStep, kAwardCells, kCellZ,
                                  "page1_award");
  data_evt_ = ScopedBinding(
      GlobalEventSystem::Bind(BossEventType::WorldBossDataChange, [this](int type) { OnWorldBossDataChange(type); }));
  select_index = 1;
}

void BossWorldPage::DeleteMe() {
  // The binding and the timers go first, since their callbacks capture this and use the lists that
  // are released below.
  data_evt_ = ScopedBinding();
  select_timer_.Cancel();
  rebuild_timer_.Cancel();
  guide_timer_.Cancel();
  tier_list_.reset();
  scene_list_.reset();
  boss_ui::DeleteCells(cells_);
  // The view is not owned here. With the pointer null, UpdateData and ShowRight return early.
  view_ = nullptr;
}

std::vector<BossBtnRow> BossWorldPage::BuildTierRows(BossData& data, int open_day, int combind_day) {
  std::vector<BossBtnRow> rows;
  for (int index = 1; index <= BossData::kWorldBossTiers; ++index) {
    const WorldBossTierCfg* cfg = data.FindWorldBossCfg(index);
    // Indexes may have gaps: one without a record or a title yields no row and the loop goes on.
    if (!cfg || !cfg->title) continue;
    if (cfg->openday > open_day || cfg->combindDay > combind_day) continue;
    BossBtnRow row;
    row.type = cfg->tier;
    row.name = *cfg->title;
    // Adds up the living bosses of all the tier's scenes, including scenes that BuildSceneRows
    // would hide from this role. A tier without a scene list shows 0.
    int have = 0;
    if (const std::vector<WorldBossScene>* list = data.GetWorldBossListByType(cfg->tier))
      for (const WorldBossScene& s : *list) have = CountSum(have, s.bossNum);
    row.haveNum = have;
    rows.push_back(std::move(row));
  }
  return rows;
}

std::int64_t BossWorldPage::OrderKey(const WorldBossScene& s, bool met,
                                     std::optional<std::pair<int, int>> circle_level) {
  // Packs circle and level into one number, so circle 2 with level 80 gives 20080. A teleport
  // without these conditions counts as 9000000, the same as circle 900, and so sorts behind
  // ordinary ones.
  const std::int64_t c = circle_level ? std::int64_t{circle_level->first} * 10000 + circle_level->second : 9000000;
  // For 20080 and configIndex 3 the key is 90020080003. With no living boss it becomes
  // 190020080003, and an unmet living scene gets 900200800030. The factor 10 thus lifts unmet
  // scenes above even the empty met ones, while the last three digits of k leave room for a
  // configIndex below 1000.
  std::int64_t k = (90000000 + c) * 1000 + s.configIndex;
  if (s.bossNum == 0) k += 100000000000;
  return met ? k : k * 10;
}

std::vector<WorldBossScene> BossWorldPage::BuildSceneRows(const BossData& data, int tier, const RoleNow& role) {
  std::vector<WorldBossScene> rows;
  const std::vector<WorldBossScene>* list = data.GetWorldBossListByType(tier);
  if (!list) return rows;
  std::vector<bool> met_of;
  for (WorldBossScene s : *list) {
    if (s.openday > role.open_day || s.combindDay > role.combind_day) continue;
    // A pair is an either-or condition: the scene is hidden only when both the circle and the vip
    // grade fall short. With a pair of 3 and 5, a role of circle 1 and vip 5 still sees it. The
    // level pair below works the same way.
    if (s.circleOrVip && role.circle < s.circleOrVip->first && role.vip < s.circleOrVip->second) continue;
    if (s.levelOrVip && role.level < s.levelOrVip->first && role.vip < s.levelOrVip->second) continue;
    const std::optional<TeleportCheck> check = data.CheckWorldBossCanGo(s.teleId, "");
    // No check result counts as not met. The scene stays listed but sorts to the back and cannot
    // get a best mark.
    const bool met = check && check->all_met;
    s.sortIndex = OrderKey(s, met, BossData::GetTeleCircleLevel(s.teleId));
    s.best = met ? 1 : 0;  // marks the met ones until the best two are chosen
    rows.push_back(s);
  }
  // Sorts indexes instead of rows, because the marks are given by number of living bosses while
  // the list itself is shown by sortIndex.
  std::vector<std::size_t> by_bosses(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) by_bosses[i] = i;
  std::stable_sort(by_bosses.begin(), by_bosses.end(), [&rows](std::size_t a, std::size_t b) {
    if (rows[a].bossNum != rows[b].bossNum) return rows[a].bossNum > rows[b].bossNum;
    return rows[a].sortIndex < rows[b].sortIndex;
  });
  int given = 0;
  for (std::size_t i : by_bosses) {
    // Reads the provisional mark before overwriting it, which works because each index occurs
    // once. With met scenes of 5, 3 and 2 bosses, the first two keep the mark and the third loses
    // it. An unmet scene with 9 bosses uses up neither mark.
    const bool met = rows[i].best == 1;
    rows[i].best = met && given < 2 ? 1 : 0;
    if (rows[i].best == 1) ++given;
  }
  std::stable_sort(rows.begin(), rows.end(),
                   [](const WorldBossScene& a, const WorldBossScene& b) { return a.sortIndex < b.sortIndex; });
  return rows;
}

void BossWorldPage::UpdateData(const nlohmann::json& param_t) {
  if (!view_) return;
  // A sub_index key whose value cannot be read selects 1; without the key the former selection
  // stays.
  if (boss_ui::HasFlushKey(param_t, "sub_index")) select_index = boss_ui::FlushValue(param_t, "sub_index").value_or(1);
  // Noted before RebuildTiers replaces the rows, so the requests at the end go to the tiers that
  // were listed until now. On the first call the list is still empty and none are sent from here.
  std::vector<int> noted;
  if (tier_list_)
    for (const std::any& row : tier_list_->GetDataList())
      if (const BossBtnRow* r = std::any_cast<BossBtnRow>(&row)) noted.push_back(r->type);
  if (GuideCtrl::Instance) GuideCtrl::Instance->CloseGuideTaskWndView();
  ShowRight(select_index);
  RebuildTiers();
  select_timer_.Cancel();
  // The selection waits for kSelectDelay after the rows were set. An earlier pending selection is
  // cancelled, so repeated updates lead to one.
  select_timer_ = GlobalTimerQuest::AddDelayTimer(
      [this] {
        if (!tier_list_) return;
        tier_list_->SelectIndex(select_index);
        tier_list_->SetSelectItemToTop(select_index);
      },
      kSelectDelay);
  if (BossCtrl::Instance)
    for (int type : noted) BossCtrl::Instance->ReqWorldBossInfo(type);
}

void BossWorldPage::RebuildTiers() {
  if (!tier_list_ || !BossData::Instance) return;
  const RoleNow role = ReadRoleNow();
  tier_list_->SetDataList(BuildTierRows(*BossData::Instance, role.open_day, role.combind_day));
  for (BaseRender* cell : tier_list_->GetAllItems())
    if (cell) cell->SetName("page1_btnPane_" + std::to_string(cell->GetIndex()));
  ++rebuilds_;
}

void BossWorldPage::OnSelectTier(BossBtnCell* cell) {
  if (GuideCtrl::Instance) GuideCtrl::Instance->CloseGuideTaskWndView();
  const BossBtnRow* row = cell ? cell->Row() : nullptr;
  if (!row) return;
  // Keeps a copy, since the row belongs to a cell that the next rebuild may replace.
  select_data = *row;
  select_index = row->type;
  if (BossCtrl::Instance) BossCtrl::Instance->ReqWorldBossInfo(row->type);
  ShowRight(row->type);
}

void BossWorldPage::OnWorldBossDataChange(int boss_type) {
  ShowRight(boss_type);
  // A burst of changes shares one rebuild. For changes at 0, 0.2 and 0.4 seconds the tiers are
  // rebuilt once, at 0.5, from the data held by then. The scenes are redrawn on each change to the
  // selected tier.
  if (rebuild_timer_.Active()) return;
  rebuild_timer_ = GlobalTimerQuest::AddDelayTimer(
      [this] {
        rebuild_timer_.Cancel();
        RebuildTiers();
      },
      kRebuildDelay);
}

void BossWorldPage::ShowRight(int tier) {
  // Data also arrives for tiers that are not selected, and drawing those would replace the scenes
  // on display.
  if (tier != select_index || !view_ || !BossData::Instance) return;
  const std::vector<WorldBossScene> rows = BuildSceneRows(*BossData::Instance, tier, ReadRoleNow());
  if (scene_list_) {
    scene_list_->SetDataList(rows);
    for (BaseRender* cell : scene_list_->GetAllItems())
      if (cell) cell->SetName("page1_itemPane_" + std::to_string(cell->GetIndex()));
  }
  ScheduleGuide(tier);
  std::vector<ItemDataWrapper> items;
  if (TablePtr show = GetServerTable("ClientBossWorldShow"); show && show->is_object()) {
    if (auto it = show->find(std::to_string(tier)); it != show->end() && it->is_array()) {
      std::vector<ServerAward> awards;
      for (const nlohmann::json& a : *it)
        if (std::optional<ServerAward> award = ReadAward(a)) awards.push_back(*award);
      items = boss_ui::AwardItems(awards);
    }
  }
  // Also called with an empty list, so a tier without an award record does not pass over the
  // previous tier's items.
  boss_ui::ShowItems(cells_, items);
}

void BossWorldPage::ScheduleGuide(int tier) {
  if (!view_ || !TaskData::Instance) return;
  for (const auto& [row, task] : GuideTasks(view_->GetShowIndex(), tier)) {
    const TaskInfo* info = TaskData::Instance->GetTaskInfo(task);
    // Unknown and completed tasks are skipped. The first one left gets the guide and ends the
    // loop, so at most one guide is scheduled per call.
    if (!info || info->task_state == TaskState::Complete) continue;
    guide_timer_.Cancel();
    guide_timer_ = GlobalTimerQuest::AddDelayTimer(
        [this, row = row] {
          guide_timer_.Cancel();
          if (!scene_list_) return;
          // The cell is looked up only when the delay ends, because the list may have been
          // refilled meanwhile; a row that no longer exists shows no guide.
          auto* cell = dynamic_cast<BossPosCell*>(scene_list_->GetItemAt(row));
          if (!cell || !cell->GetGuideView()) return;
          scene_list_->StopAutoScroll();
          if (GuideCtrl::Instance) GuideCtrl::Instance->OpenGuideTaskWndView(cell->GetGuideView());
        },
        kGuideDelay);
    return;
  }
}
