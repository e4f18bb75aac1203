/*
 * Turns quest records and guide shortcuts into the rows the player sees, and turns taps on those
 * rows into actions. Main and side rows share the same path: CommonFlush caches the quest's id and
 * state, ParseDesc builds the text in rich_content_, and RefreshRichTextContent draws it, so they
 * run in that order. Most wording comes from the language tables, filled in with names from the
 * monster, scene and item configs. A tap on an unfinished main quest with listed fight positions
 * only raises an event; the cells of the position list then close that list and start the
 * teleport.
 */
#include "game/mainui/mainui_task_item_render.h"

#include <algorithm>

#include "config/config_manager.h"
#include "config/named_tables.h"
#include "core/render_unit.h"
#include "engine/log.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_data.h"
#include "game/bag/item_data.h"
#include "game/common/language.h"
#include "game/common/name_text.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_task.h"
#include "game/mainui/mainui_view.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "game/scene/scene.h"
#include "game/task/beside_row.h"
#include "game/task/task_ctrl.h"
#include "game/task/task_event_type.h"
#include "game/task/task_target.h"
#include "runtime/event_system.h"
#include "runtime/format_text.h"

namespace {

// Looked up afresh on each call rather than cached, and null while the controller or its view does
// not exist, so callers test the result before using it.
MainuiTask* Tracker() {
  MainuiView* view = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  return view ? view->GetTask() : nullptr;
}
constexpr const char* kQuestEffect = "10";
constexpr int kBossHuntWnd = 445;

std::string TaskText(std::string_view key) { return Language::Get("Task", key).value_or(""); }
std::string TargetText(std::string_view key) { return Language::GetByKey("Task", "TrackerTarget", key).value_or(""); }

// Red is the fallback: NotComplete and any state number other than Complete or Accept end up here.
std::string StateColour(int state) {
  if (state == TaskState::Complete) return "00ff00";
  if (state == TaskState::Accept) return "ffffff";
  return "ff0000";
}

// The state number itself is the lookup key under Task/State. A state with no entry gives an empty
// name inside the coloured format, not an error.
std::string StateLabel(int state) {
  return FormatText(TaskText("StateFmt"), StateColour(state),
                    Language::GetByKey("Task", "State", std::to_string(state)).value_or(""));
}

// The result points into the table's own JSON, not at a copy, so use it at once and do not store
// it. Null covers a missing table, a table that is not an object, and an absent id.
const nlohmann::json* TableEntry(std::string_view table, int id) {
  TablePtr cfg = NamedTables::Get(table);
  if (!cfg || !cfg->is_object()) return nullptr;
  auto it = cfg->find(std::to_string(id));
  return it == cfg->end() ? nullptr : &*it;
}

// A set table: ids as keys of a map (id -> true), or as a list.
bool TableListHolds(std::string_view table, int id) {
  TablePtr cfg = NamedTables::Get(table);
  if (!cfg) return false;
  if (cfg->is_object()) {
    auto it = cfg->find(std::to_string(id));
    // In map form the id must be mapped to a real boolean true; an id mapped to false or to a
    // number counts as not listed.
    return it != cfg->end() && it->is_boolean() && it->get<bool>();
  }
  if (!cfg->is_array()) return false;
  return std::any_of(cfg->begin(), cfg->end(),
                     [id](const nlohmann::json& v) { return v.is_number_integer() && v == id; });
}

// A missing config or a name that is not a string becomes an empty string, so the sentence is
// still built, with a gap where the name would be.
std::string ConfigName(TablePtr cfg) {
  if (!cfg || !cfg->is_object()) return "";
  auto it = cfg->find("name");
  return it != cfg->end() && it->is_string() ? it->get<std::string>() : "";
}
std::string MonsterName(int id) {
  return DelNumByString(ConfigName(ConfigManager::Instance ? ConfigManager::Instance->GetMonsterConfig(id) : nullptr));
}
std::string SceneName(int id) {
  return ConfigName(ConfigManager::Instance ? ConfigManager::Instance->GetSceneConfig(id) : nullptr);
}
std::string ItemName(int id) {
  ItemConfigPtr cfg = ItemData::Config(id);
  return cfg ? DelNumByString(cfg->name) : "";
}
std::string MonsterText(const std::string& x) { return FormatText(TargetText("Monster"), x); }
std::string ListText(std::string_view module, std::string_view key, std::int64_t i) {
  return Language::GetByKey(module, key, std::to_string(i)).value_or("");
}

// Empty pieces are kept and the result has at least one element: "a||b" gives "a", "", "b", and an
// empty text gives one empty piece. The SearchScene case relies on this when it tests for more
// than one piece.
std::vector<std::string> Split(std::string_view text, char sep) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while (true) {
    std::size_t next = text.find(sep, at);
    out.emplace_back(text.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
    if (next == std::string_view::npos) break;
    at = next + 1;
  }
  return out;
}

// An empty result means the quest offers no choice of position, which is how OnRowClick decides
// between the position list and running the quest. Elements that are not objects are skipped; an
// absent name or teleId becomes "" or 0.
std::vector<FightPosChoice> FightPosChoices(int task_id) {
  std::vector<FightPosChoice> out;
  const nlohmann::json* entry = TableEntry("ClientTaskFlyPosCfg", task_id);
  if (!entry || !entry->is_array()) return out;
  for (const nlohmann::json& row : *entry) {
    if (!row.is_object()) continue;
    FightPosChoice c;
    c.name = row.value("name", "");
    c.teleId = row.value("teleId", 0);
    out.push_back(std::move(c));
  }
  return out;
}
}  // namespace

// Removes literal text, not a regular expression. The empty check matters because find would match
// an empty pattern at the same spot for ever. The search goes on from the cut, so text joined by a
// removal is not rescanned from its start: removing "ab" from "aabb" leaves "ab".
std::string TrimPatternString(std::string_view text, std::string_view pattern) {
  std::string out(text);
  if (pattern.empty()) return out;
  for (std::size_t at = out.find(pattern); at != std::string::npos; at = out.find(pattern, at))
    out.erase(at, pattern.size());
  return out;
}

// ---- main row ----

void MainuiTaskItemReander::CreateChild() {
  SetContentSize({kWidth, kHeight});
  auto plate = engine::ImageView::Create(ResPath::GetMainui("main_task_bg"));
  plate->SetScale9Enabled(true);
  plate->SetContentSize({kWidth, 95});
  plate->SetPosition(kWidth / 2, kHeight / 2);
  AddChild(plate, -1);
  auto title_plate = engine::ImageView::Create(ResPath::GetMainui("main_task_title"));
  title_plate->SetPosition(kWidth / 2, kHeight - 10);
  AddChild(title_plate);
  title_ = engine::RichText::Create();
  title_->SetName("task_title");
  // Anchored at the left middle, so the text starts at a fixed x whatever its length. The
  // description below does the same and, when it wraps, grows equally up and down.
  title_->SetAnchorPoint({0, 0.5});
  title_->SetPosition(80, kHeight - 26);
  AddChild(title_, 2);
  desc_ = engine::RichText::Create();
  desc_->SetName("task_desc");
  desc_->SetWrapWidth(305);
  desc_->SetAnchorPoint({0, 0.5});
  desc_->SetPosition(80, kHeight - 62);
  AddChild(desc_, 2);
  item_cell_ = engine::MakeRef<BaseCell>();
  item_cell_->Build();
  item_cell_->SetScale(0.8);
  item_cell_->SetPosition(8, 10);
  // Gives the cell an icon before the first flush. OnFlush replaces it only when the quest has a
  // readable first award; otherwise the cell keeps the item it already shows.
  ItemDataWrapper first;
  first.item_id = 25;
  item_cell_->SetData(first);
  AddChild(item_cell_, 1);
}

// Compares with the id cached by the last CommonFlush, so a row that has not been flushed yet
// cannot be matched reliably.
bool MainuiTaskItemReander::CompareGuideData(int id) const { return task_id_ == id; }

// Shared by both row kinds. It must run before anything that reads task_id_ or task_state_, such
// as the state label in the main row's title.
void MainuiTaskItemReander::CommonFlush(const TaskInfo& task) {
  task_id_ = task.task_id;
  task_state_ = task.task_state;
  cur_value_ = task.target ? task.target->cur_value : 0;
  // Closes the windows listed for this quest. This happens on each flush in that state, not just
  // on entering it, so a listed window reopened by the player is closed again by the next flush.
  if (const nlohmann::json* views = TableEntry("ClientTaskAutoCloseCfg", task_id_);
      views && views->is_array() && task_state_ == 2 && ViewManager::Instance) {
    for (const nlohmann::json& v : *views)
      if (v.is_string()) ViewManager::Instance->Close(v.get<std::string>());
  }
  // The effect follows the quest now bound to the row: it is kept across flushes while both
  // conditions hold, and removed once the state changes or the row is given a quest that is not
  // listed.
  const bool effect = TableListHolds("ClientTaskEffectIdShow", task_id_) && task_state_ == TaskState::NotComplete;
  if (effect && !effect_) {
    effect_ = HandleRenderUnit::CreateEffect(kQuestEffect, this);
    effect_->SetScaleX(2.1);
  } else if (!effect && effect_) {
    effect_->RemoveFromParent();
    // Cleared along with the removal, since a leftover reference would stop the branch above from
    // creating the effect again.
    effect_ = nullptr;
  }
}

void MainuiTaskItemReander::OnFlush() {
  const TaskInfo* task = GetDataAs<TaskInfo>();
  if (!task) return;
  CommonFlush(*task);
  // Only the first entry of the first award group is shown. The awards are raw JSON, so each level
  // is checked before it is indexed.
  if (task->std_task && !task->std_task->awards.empty() && task->std_task->awards[0].is_array() &&
      !task->std_task->awards[0].empty()) {
    const nlohmann::json& a = task->std_task->awards[0][0];
    if (a.is_object() && a.contains("id") && a["id"].is_number_integer()) {
      ItemDataWrapper item;
      item.item_id = a["id"].get<int>();
      item_cell_->SetData(item);
    }
  }
  title_text_ = (task->std_task ? task->std_task->name : "") + StateLabel(task_state_);
  RichTextUtil::ParseRichText(title_.get(), title_text_, 22, COLOR3B::GOLD);
  ParseDesc(*task);
  RefreshRichTextContent(22);
  if (task_state_ == TaskState::Accept && task->is_show_accept_effect && TaskData::Instance)
    TaskData::Instance->ClearShowAcceptEffect(task_id_);
  // Only main and book quests ask for the completion pointer. Side rows have their own OnFlush
  // without this step, so they do not request it.
  if (task_state_ == TaskState::Complete && task->std_task &&
      (task->std_task->type == TaskType::Main || task->std_task->type == TaskType::Book) && TaskData::Instance &&
      TaskData::Instance->GetTaskIsJustComplete(task_id_)) {
    if (MainuiTask* tracker = Tracker()) tracker->ShowTaskCompleteAnim(this, true);
  }
}

// Appends to rich_content_, so the description must already be there. The shown count is capped at
// the goal: 12 of 10 prints 10 and 10 in green, while 3 of 10 prints 3 and 10 in red. A goal of 0
// counts as reached.
void MainuiTaskItemReander::FormatValue(std::int64_t have, std::int64_t need) {
  const bool reached = need <= have;
  rich_content_ += " " + FormatText(TaskText("ProgFmt"), reached ? "00ff00" : "ff0000", reached ? need : have, need);
}

void MainuiTaskItemReander::RefreshRichTextContent(double size) {
  if (desc_) RichTextUtil::ParseRichText(desc_.get(), rich_content_, size);
}

// Only fills rich_content_ and draws nothing, which lets the side row add its state label before
// the text is parsed. The text is cleared first because several early returns leave it empty.
void MainuiTaskItemReander::ParseDesc(const TaskInfo& task) {
  rich_content_.clear();
  if (task.task_state == TaskState::Accept) {
    if (task.npc) rich_content_ = FormatText(TaskText("Accept"), task.npc->name);
    // Replaces the NPC sentence set just above, so a daily quest with a special view shows its
    // title even when it also has an NPC.
    if (task.std_task && task.std_task->type == TaskType::Day && TaskData::GetSpecialQuestsOpenView(task.task_id))
      rich_content_ = FormatText(TaskText("OpenView"), task.title);
    return;
  }
  if (task.task_state == TaskState::Complete) {
    if (task.npc) rich_content_ = FormatText(TaskText("Complete"), task.npc->name);
    return;
  }
  // A quest in progress is described by its first progress entry alone; later entries are not
  // shown.
  if (task.progress_list.empty() || !task.std_task) return;
  const TaskProgress& p = task.progress_list.front();
  // target_index counts from 1. With three targets, index 3 reads element 2, while 0 or 4 leaves
  // the description empty instead of reading out of range.
  if (p.target_index < 1 || static_cast<std::size_t>(p.target_index) > task.std_task->target.size()) return;
  const TaskTargetCfg& t = task.std_task->target[static_cast<std::size_t>(p.target_index - 1)];
  const std::int64_t have = p.cur_value;
  // Set by the cases whose sentence needs a counter after it. The others either carry their
  // numbers inside the sentence or show none.
  bool progress = false;
  switch (t.type) {
    case TaskTarget::Monster:
      // Monster ids listed in this table use the sentence written in the target's own data and get
      // no counter.
      if (TableListHolds("ClientMonsterTaskTarget0Cfg", t.id)) {
        rich_content_ = t.data;
      } else {
        rich_content_ = MonsterText(MonsterName(t.id));
        progress = true;
      }
      break;
    case TaskTarget::Collect:
    case TaskTarget::CollectNotClearProgress:
      rich_content_ = FormatText(TargetText("Collect"), ItemName(t.id));
      progress = true;
      break;
    case TaskTarget::Consume:
    case TaskTarget::Dialog:
    // These three types leave both the text and the counter empty.
    case TaskTarget::Send:
      break;
    case TaskTarget::ActorLevel:
      rich_content_ = FormatText(TargetText("ActorLevel"), t.count);
      break;
    case TaskTarget::KillBoss:
      // An id of 0 selects the general boss sentence. Otherwise the name comes from the quest's
      // current target, not from the monster config, and is empty when there is no target.
      rich_content_ = t.id != 0 ? MonsterText(task.target ? task.target->name : "") : TargetText("KillBoss");
      progress = true;
      break;
    case TaskTarget::SceneKillAnyMon:
      rich_content_ = MonsterText(FormatText(TaskText("KillAnyMon"), SceneName(t.id)));
      progress = true;
      break;
    case TaskTarget::KillLevelMonster:
      // The id goes into the sentence as a plain number here; it is not looked up as a monster.
      rich_content_ = MonsterText(FormatText(TaskText("KillLevelMon"), t.id));
      progress = true;
      break;
    case TaskTarget::CountEquipTakeOn:
      // The sentence takes the current and needed counts itself, so progress stays false; setting
      // it would print them twice. Unlike in FormatValue, the current count is not capped at the
      // goal.
      rich_content_ = FormatText(TargetText("CountEquipTake"), t.count, t.id, have, t.count);
      break;
    case TaskTarget::CountCircleEquipTakeOn:
      rich_content_ = FormatText(TargetText("CountCircleEquipTake"), t.count, t.id, have, t.count);
      break;
    case TaskTarget::FinishFumoTick:
      rich_content_ = FormatText(TargetText("FinishFumoTick"), t.count, ListText("Task", "TypeName", t.id));
      break;
    case TaskTarget::SearchScene: {
      // Data of the form "a|b" shows "b" as it stands. Without a bar the scene name is used, and
      // only quest 8508 then gets a counter.
      std::vector<std::string> pieces = Split(t.data, '|');
      if (pieces.size() > 1) {
        rich_content_ = pieces[1];
      } else {
        rich_content_ = FormatText(TargetText("SearchScene"), SceneName(t.id));
        progress = task.task_id == 8508;
      }
      break;
    }
    case TaskTarget::Acitivity:
      rich_content_ = TargetText("Activity") + std::to_string(t.id);
      progress = true;
      break;
    case TaskTarget::EnterGuild:
      rich_content_ = TargetText("JoinGuild");
      break;
    case TaskTarget::ComposeEquipUpgrade: {
      // Empty data is read as "0;0". The resize guarantees the two pieces used below, so "5"
      // yields "5" and an empty string.
      std::vector<std::string> pieces = Split(t.data.empty() ? "0;0" : t.data, ';');
      pieces.resize(std::max<std::size_t>(pieces.size(), 2));
      rich_content_ = FormatText(TargetText("ComposeEquipUpgrade"), ListText("Task", "ComposeEquipUpgradeType", t.id),
                                 pieces[0], pieces[1]);
      break;
    }
    case TaskTarget::EquipOperation:
      rich_content_ = FormatText(TargetText("EquipOperation"), ListText("Task", "EquipOperationType", t.id));
      progress = true;
      break;
    case TaskTarget::KillMonsterEqualStep:
    // Both types read the same table and differ only in the language key. An id without a row
    // gives an empty sn.
    case TaskTarget::KillMonsterEqualStep1: {
      const nlohmann::json* row = TableEntry("ClientMonsterTaskTarget49Cfg", t.id);
      const std::string sn = row && row->is_object() ? row->value("sn", "") : "";
      rich_content_ = MonsterText(
          FormatText(TaskText(t.type == TaskTarget::KillMonsterEqualStep ? "UpLevelMonster" : "UpLevelMonster1"), sn));
      progress = true;
      break;
    }
    case TaskTarget::SkyTower:
      rich_content_ = FormatText(TargetText("SkyTower"), t.count);
      progress = true;
      break;
    case TaskTarget::OneOfItems:
      rich_content_ = TargetText("RecycleOne");
      break;
    case TaskTarget::BuyItem:
      rich_content_ = FormatText(TargetText("BuyItem"), ListText("Task", "BuyItemType", t.id));
      progress = true;
      break;
    case TaskTarget::UseSkillBook:
      rich_content_ = TargetText("UseSkillBook");
      progress = true;
      break;
    case TaskTarget::qtSkillExtend:
      rich_content_ = TaskText("TaskUpgradeGongfa");
      progress = true;
      break;
    case TaskTarget::AnimaTiar:
    case TaskTarget::EightDiagramTiar:
    case TaskTarget::PropertyStrong:
    case TaskTarget::VipLevel:
    case TaskTarget::Reincarnation:
    case TaskTarget::Hallows:
    case TaskTarget::CircleLevel:
    case TaskTarget::HeroLevel:
    case TaskTarget::qtEquipSuitLevel:
    case TaskTarget::WingLevel:
    case TaskTarget::qtBossHunter:
    case TaskTarget::qtStrongPicture:
    case TaskTarget::qtStarDiamond:
    case TaskTarget::UpLevelSprite:
      // For this group the whole sentence comes from the target's data, with no language format
      // and no counter.
      rich_content_ = t.data;
      break;
    default:
      // Flushes repeat often, so an unhandled type is logged once per type rather than once per
      // flush. The row then shows an empty description.
      if (engine::logging::FirstTime("MainuiTask target " + std::to_string(t.type)))
        Log("MainuiTaskItemReander: task ", task.task_id, " target type ", t.type, " has no description");
      break;
  }
  // Left to the end so that the counter follows whatever sentence was chosen. The goal is the
  // target's count, not a value from the progress entry.
  if (progress) FormatValue(have, t.count);
}

void MainuiTaskItemReander::OnRowClick() {
  const TaskInfo* task = GetDataAs<TaskInfo>();
  if (!task) return;
  // Positions are offered only while the quest is unfinished. In the Accept and Complete states a
  // tap runs the quest even if positions are listed for it.
  if (task->task_state == TaskState::NotComplete && !FightPosChoices(task->task_id).empty()) {
    GlobalEventSystem::Fire(TaskEvent::OpenRecommendFightPos, task->task_id);
    return;
  }
  TaskCtrl::ExeTask(*task);
  if (MainuiTask* tracker = Tracker()) {
    tracker->ShowTaskCompleteAnim(this, false);
    tracker->IsShowAnim();
  }
}

// ---- side row ----

void MainuiSubTaskItemReander::CreateChild() {
  SetContentSize({kWidth, kHeight});
  special_bg_ = engine::ImageView::Create(ResPath::GetMainui("task_special_bg"));
  special_bg_->SetScale9Enabled(true);
  special_bg_->SetContentSize({270, 48});
  special_bg_->SetAnchorPoint({0.5, 0.5});
  special_bg_->SetPosition(kWidth / 2, kHeight / 2);
  // Hidden until a flush finds a type 5 guide with a current boss group.
  special_bg_->SetVisible(false);
  AddChild(special_bg_, -1);
  auto line = engine::ImageView::Create(ResPath::GetMainui("task_line"));
  line->SetScale9Enabled(true);
  // The width is divided by 1.5 and the node then scaled by 1.5, so the line still spans the row:
  // a width of 300 would become 200 and be stretched back to 300.
  line->SetContentSize({kWidth / 1.5, 2});
  line->SetAnchorPoint({0.5, 0.5});
  line->SetPosition(kWidth / 2, 1);
  line->SetScaleX(1.5);
  AddChild(line);
  guide_node_ = engine::Layout::Create();
  guide_node_->SetContentSize({52, 52});
  guide_node_->SetAnchorPoint({0.5, 0.5});
  guide_node_->SetPosition(kWidth / 2, kHeight / 2);
  AddChild(guide_node_);
  icon_path_ = ResPath::GetMainui("t_title13");
  type_icon_ = engine::ImageView::Create(icon_path_);
  type_icon_->SetScale(0.8);
  type_icon_->SetPosition(20, kHeight / 2);
  AddChild(type_icon_, 1);
  title_ = engine::RichText::Create();
  AddChild(title_, 2);
  desc_ = engine::RichText::Create();
  desc_->SetName("sub_task_desc");
  desc_->SetWrapWidth(246);
  desc_->SetAnchorPoint({0, 0.5});
  desc_->SetPosition(44, kHeight / 2);
  AddChild(desc_, 2);
}

// Reads the bound entry rather than task_id_, which is 0 for guides. An entry with a quest is
// matched by its quest id only, and guide_id is compared only when there is no quest.
bool MainuiSubTaskItemReander::CompareGuideData(int id) const {
  const SubTaskEntry* e = GetDataAs<SubTaskEntry>();
  if (!e) return false;
  return e->task ? e->task->task_id == id : e->guide.guide_id == id;
}

bool MainuiSubTaskItemReander::IsGlowShown() const { return glow_ && glow_->IsVisible(); }

// Made while shown only, stretched 2 x 0.85 over the row and above its other children.
void MainuiSubTaskItemReander::SetGlow(bool show) {
  if (!show) {
    if (glow_) glow_->RemoveFromParent();
    glow_ = nullptr;
    return;
  }
  // Without this check a second call would put another effect on top of the first and lose the
  // reference needed to remove it.
  if (glow_) return;
  glow_ = HandleRenderUnit::CreateEffect(kQuestEffect, this, 10);
  glow_->SetScaleX(2);
  glow_->SetScaleY(0.85);
}

void MainuiSubTaskItemReander::OnFlush() {
  // Plate and glow are reset before the data is looked at, so a row rebound from a boss guide to a
  // quest, or to nothing, does not keep them.
  special_bg_->SetVisible(false);
  SetGlow(false);
  const SubTaskEntry* e = GetDataAs<SubTaskEntry>();
  if (!e) return;
  if (e->task) {
    const TaskInfo& task = *e->task;
    // The icon is chosen by quest type; a quest without a config falls back to type 0.
    icon_path_ = ResPath::GetMainui("t_title" + std::to_string(task.std_task ? task.std_task->type : 0));
    type_icon_->LoadTexture(icon_path_);
    CommonFlush(task);
    // Only these two states get a label. Unfinished quests show their counter instead, where
    // ParseDesc added one.
    const std::string label = task.task_state == TaskState::Complete || task.task_state == TaskState::Accept
                                  ? StateLabel(task.task_state)
                                  : "";
    ParseDesc(task);
    rich_content_ += label;
    RefreshRichTextContent(18);
    return;
  }
  icon_path_ = ResPath::GetMainui("g_title" + std::to_string(e->guide.gtype));
  type_icon_->LoadTexture(icon_path_);
  // A guide has no quest, so the id left by an earlier binding is cleared; otherwise code reading
  // task_id_ would take this row for the old quest.
  task_id_ = 0;
  // For other guides the name is the finished text. For type 5 it is a format string taking the
  // boss title, a colour and the kill count.
  if (e->guide.gtype != 5) {
    rich_content_ = e->guide.name;
    RefreshRichTextContent(18);
    return;
  }
  // Stays empty when there is no current boss group, and the row is then drawn without text.
  rich_content_.clear();
  const OpenServerBossGroup* group =
      OpenServiceAcitivityData::Instance ? OpenServiceAcitivityData::Instance->FindCurPageBossData() : nullptr;
  if (group) {
    special_bg_->SetVisible(true);
    const int k = OpenServiceAcitivityData::GetCurPageBossKillNum(group->boss_info);
    // Four kills mark the group as done: with k at 3 the count is red and has no prefix, with k at
    // 4 it is green behind the submit prefix. The title is escaped because it is placed inside
    // rich text, where its characters could be read as markup.
    rich_content_ = (k == 4 ? std::string("提交: ") : std::string()) +
                    FormatText(e->guide.name, RichTextUtil::Escape(TrimPatternString(group->title, "击杀")),
                               k == 4 ? "00ff00" : "ff0000", k);
    // wndId is optional, and an unset one compares unequal, so such a guide does not glow even at
    // four kills.
    SetGlow(e->guide.wndId == kBossHuntWnd && k == 4);
  }
  RefreshRichTextContent(18);
}

void MainuiSubTaskItemReander::OnRowClick() {
  const SubTaskEntry* e = GetDataAs<SubTaskEntry>();
  if (!e) return;
  // The targets are tried in a fixed order, quest, teleport, window, then guide type, and the
  // first one present handles the tap alone.
  if (e->task) {
    // While unfinished, this quest opens a helper window instead of running. The row's world box
    // is passed along for placing the window, and only after Open succeeds. The tap ends here even
    // when Open fails.
    if (e->task->task_id == SpecialTaskIdMap::RecycleTask && e->task->task_state == TaskState::NotComplete) {
      if (ViewManager::Instance && ViewManager::Instance->Open(ViewName::RecycleTaskTargetView))
        ViewManager::Instance->FlushView(ViewName::RecycleTaskTargetView, 0, "adjust_pos",
                                         beside_row::Param(GetBoundingBoxInWorld()));
      return;
    }
    TaskCtrl::ExeTask(*e->task);
    return;
  }
  // Tests that a teleport is set, not its value, so an id of 0 would still be passed on.
  if (e->guide.teleId) {
    ActivityCtrl::DoTelActionByTelId(*e->guide.teleId);
    return;
  }
  if (e->guide.wndId) {
    std::optional<OpenLinkCfg> link = RichTextUtil::GetOpenLinkCfg(*e->guide.wndId);
    // A window id with no link ends the tap; it does not fall through to the guide type check
    // below.
    if (!link || !ViewManager::Instance) return;
    ViewManager::Instance->Open(link->view_name, link->view_index);
    // This one tab gets an extra message after opening; other windows are just opened.
    if (link->view_name == ViewName::Welfare && link->view_index == TabIndex::welfare_offline_exp)
      ViewManager::Instance->FlushView(ViewName::Welfare, link->view_index, "start_hang");
    return;
  }
  if (e->guide.gtype == 3 && ViewManager::Instance && ViewManager::Instance->Open(ViewName::UpLvGuideWayView)) {
    ViewManager::Instance->FlushView(ViewName::UpLvGuideWayView, 0, "adjust_pos",
                                     beside_row::Param(GetBoundingBoxInWorld()));
  }
}

// ---- fight-position cell ----

void RecommendFightPosCell::CreateChild() {
  SetContentSize({kWidth, kHeight});
  btn_ = engine::Button::Create(ResPath::GetCommon("btn_4"));
  btn_->SetScale9Enabled(true);
  btn_->SetContentSize({130, 34});
  btn_->SetPosition(kWidth / 2, kHeight / 2);
  btn_->SetTitleFontSize(18);
  btn_->SetTitleColor({0xff, 0xfa, 0xb6});
  // The listener holds a bare pointer to the cell, so the button must not outlive it.
  btn_->AddClickEventListener([this](engine::Node*) { OnChoose(); });
  AddChild(btn_);
  auto line = engine::ImageView::Create(ResPath::GetCommon("h_line1"));
  line->SetScale9Enabled(true);
  line->SetContentSize({430, 2});
  line->SetPosition(kWidth / 2, 0);
  AddChild(line);
}

void RecommendFightPosCell::OnFlush() {
  const FightPosChoice* c = GetDataAs<FightPosChoice>();
  // The name is built from the cell's position in the list, not from the teleport id. Without data
  // both name and title are cleared, and OnChoose ignores taps.
  btn_->SetName(c ? "fight_pos_" + std::to_string(GetIndex()) : "");
  btn_->SetTitleText(c ? c->name : "");
}

void RecommendFightPosCell::OnChoose() {
  const FightPosChoice* c = GetDataAs<FightPosChoice>();
  if (!c) return;
  // Copied before the event goes out: closing the list may release the data behind c, so c is not
  // touched after that.
  const int tele = c->teleId;
  GlobalEventSystem::Fire(TaskEvent::CloseRecommendFightPos);
  // No answer counts as no redirect, so the normal scene transfer is requested. A redirected
  // teleport opens its activity view and sends no transfer request from here.
  if (ActivityData::IsSwitchToOtherView(tele).value_or(false)) {
    if (ActivityCtrl::Instance) ActivityCtrl::Instance->OpenOneActView(ActivityData::GetCommonTeleCfg(tele));
    return;
  }
  if (Scene::Instance) Scene::Instance->CommonSwitchTransmitSceneReq(tele);
}
