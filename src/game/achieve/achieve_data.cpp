/*
 * Holds the achievement state and works out from it what can be claimed, which groups are open and
 * how far the limited task has come. Definitions are typed from table files and cached; the first
 * full state sorts them into group lists, keeping back entries that wait for a host achievement.
 * Later messages change states or event counts, refresh what depends on them and fire events. A
 * second part checks the medal's next level against role attributes, and a third follows the
 * limited task by stage, server time and a repeating timer.
 */
#include "game/achieve/achieve_data.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <limits>
#include <string>

#include "config/config_manager.h"
#include "config/server_tables.h"
#include "config/table.h"
#include "config/table_file.h"
#include "engine/log.h"
#include "engine/platform/store.h"
#include "engine/services.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/bag/item_data.h"
#include "game/common/game_vo_manager.h"
#include "game/equip/equip_data.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/tab_index.h"
#include "game/common/view_name.h"
#include "game/events/achievement_event_type.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "runtime/event_system.h"
#include "runtime/saturating.h"

namespace {

constexpr std::int64_t kDay = 86400;

std::int64_t RoleAttr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

void DoRemind(std::string_view name) {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(name);
}

bool Flag(const nlohmann::json& row, std::string_view name) {
  auto it = row.find(name);
  return it != row.end() && it->is_boolean() && it->get<bool>();
}

// Elements that are not integers are dropped and the rest move up, so [1, "x", 3] yields [1, 3]. A
// missing or non-array field gives an empty list.
std::vector<int> IntList(const nlohmann::json& row, std::string_view name) {
  std::vector<int> out;
  auto it = row.find(name);
  if (it == row.end() || !it->is_array()) return out;
  for (const nlohmann::json& v : *it)
    if (v.is_number_integer())
      if (auto n = NumberAs<int>(v, name)) out.push_back(*n);
  return out;
}

// A task record {achieveId, subTask: [{achieveId}]}; nothing without an id.
std::optional<LimitTaskCfg> ReadTask(const nlohmann::json& j) {
  auto id = FieldInt<int>(j, "achieveId");
  if (!id) return std::nullopt;
  LimitTaskCfg task{*id, {}};
  if (auto it = j.find("subTask"); it != j.end() && it->is_array())
    for (const nlohmann::json& s : *it)
      if (auto sub = FieldInt<int>(s, "achieveId")) task.subTask.push_back(*sub);
  return task;
}

}  // namespace

AchieveData::AchieveData() : reader_(&AchieveData::ReadAchieveConfig) {
  if (TablePtr groups = GetServerTable("AchieveGroups"); groups && groups->is_array())
    group_count_ = static_cast<int>(groups->size());
  SetLimitTaskTable(ReadLimitTaskTable());
}

AchieveData::~AchieveData() = default;

namespace {

constexpr std::string_view kDefinitionPath = "achieve/achieves/achieve";

// A definition record typed from its file's document.
std::optional<AchieveConfig> TypeDefinition(const nlohmann::json& doc, int achieve_id, std::string_view path) {
  const nlohmann::json* first = At1(doc, 1);
  if (!first || !first->is_object()) {
    // Reported once per path, so repeated reads of the same bad file do not fill the log.
    if (engine::logging::FirstTime("achieve-config:" + std::string(path))) Log("AchieveData: no record in ", path);
    return std::nullopt;
  }
  const nlohmann::json& r = *first;
  AchieveConfig cfg;
  cfg.id = FieldInt<int>(r, "id").value_or(achieve_id);
  cfg.badgeId = FieldInt<int>(r, "badgeId").value_or(0);
  cfg.broadcast = Flag(r, "broadcast");
  cfg.circle = FieldInt<int>(r, "circle").value_or(0);
  cfg.groupId = FieldInt<int>(r, "groupId").value_or(0);
  cfg.icon = FieldInt<int>(r, "icon");
  cfg.isDayRefresh = Flag(r, "isDayRefresh");
  cfg.isDefaultActive = Flag(r, "isDefaultActive");
  cfg.isDelete = Flag(r, "isDelete");
  cfg.isMonthRefresh = Flag(r, "isMonthRefresh");
  cfg.level = FieldInt<int>(r, "level").value_or(0);
  cfg.needCondCount = FieldInt<int>(r, "needCondCount").value_or(0);
  cfg.openActiveId = FieldInt<int>(r, "openActiveId").value_or(0);
  cfg.openday = FieldInt<int>(r, "openday").value_or(0);
  // The default is -1 because a negative parent means no parent. 0 could not serve, since
  // achievement ids start at 0.
  cfg.parent = FieldInt<int>(r, "parent").value_or(-1);
  cfg.showPos = FieldInt<int>(r, "showPos").value_or(0);
  cfg.name = FieldText(r, "name").value_or("");
  cfg.desc = FieldText(r, "desc").value_or("");
  if (auto it = r.find("conds"); it != r.end() && it->is_array())
    for (const nlohmann::json& c : *it)
      cfg.conds.push_back({FieldInt<int>(c, "eventId").value_or(0), LooseInt<int>(c, "count")});
  if (auto it = r.find("awards"); it != r.end() && it->is_array()) {
    for (const nlohmann::json& a : *it) {
      auto id = a.is_object() ? FieldInt<int>(a, "id") : std::nullopt;
      // An award without an id is left out and the ones after it move up, which also shifts what
      // MakeEntry takes as the first and second award.
      if (!id) {
        Log("AchieveData: award without id in ", path);
        continue;
      }
      cfg.awards.push_back(
          {*id, LooseInt<int>(a, "count"), FieldInt<int>(a, "bind"), FieldInt<int>(a, "type").value_or(0)});
    }
  }
  return cfg;
}

// Definitions typed as their files are read, once per read (the catalogue at the first full
// state, later ids at their first read), beside the document they came from.
struct TypedDefinition {
  // Weak, so this cache does not keep a document alive. Once the document is gone lock() gives
  // null, which cannot match a loaded one, and the definition is typed again.
  std::weak_ptr<const nlohmann::json> doc;
  std::optional<AchieveConfig> cfg;
};

// A function-local static is built at first use, so the read hook can reach the map whatever the
// order in which static objects are initialised.
std::map<int, TypedDefinition>& TypedDefinitions() {
  static std::map<int, TypedDefinition> typed;
  return typed;
}

std::string DefinitionPath(int achieve_id) {
  return std::string(kServerTableRoot) + std::string(kDefinitionPath) + std::to_string(achieve_id);
}

void TypeOnRead(std::string_view path, const TablePtr& yield) {
  // The path must begin with the prefix the hook was registered for, as substr throws when the
  // start lies past the end. What remains has to be a number to its last character: "12" is taken,
  // "12x" is ignored.
  const std::string_view tail = path.substr(kServerTableRoot.size() + kDefinitionPath.size());
  int id = 0;
  const auto [end, ec] = std::from_chars(tail.data(), tail.data() + tail.size(), id);
  if (ec != std::errc{} || end != tail.data() + tail.size() || !yield) return;
  TypedDefinitions()[id] = {yield, TypeDefinition(*yield, id, path)};
}

// A static initializer, so the hook is in place before main starts and definition files read from
// then on are typed as they load.
const bool kTypesDefinitionsOnRead = [] {
  TableFiles::AddReadHook(std::string(kServerTableRoot) + std::string(kDefinitionPath), &TypeOnRead);
  return true;
}();

}  // namespace

std::optional<AchieveConfig> AchieveData::ReadAchieveConfig(int achieve_id) {
  if (!ConfigManager::Instance || achieve_id < 0) return std::nullopt;
  const std::string path = DefinitionPath(achieve_id);
  // The registry's copy: no file is opened for a definition read before.
  const TableFileRecordPtr file = TableFiles::Read(path);
  if (!file || !file->ok || !file->yield) return std::nullopt;
  // Looked up after the read, because the read itself may run the hook and add the entry. An entry
  // typed from another document than the one now held is replaced, so a reloaded file does not
  // keep serving its old values.
  auto it = TypedDefinitions().find(achieve_id);
  if (it == TypedDefinitions().end() || it->second.doc.lock() != file->yield)
    it = TypedDefinitions()
             .insert_or_assign(achieve_id, TypedDefinition{file->yield, TypeDefinition(*file->yield, achieve_id, path)})
             .first;
  return it->second.cfg;
}

// A failed read is cached too, as an empty optional, so an unknown id asks the reader once. The
// pointer returned leads into defs_ and is valid as long as that entry stays.
const AchieveConfig* AchieveData::Load(int id) const {
  auto it = defs_.find(id);
  if (it == defs_.end()) it = defs_.emplace(id, reader_ ? reader_(id) : std::nullopt).first;
  return it->second ? &*it->second : nullptr;
}

const AchieveConfig* AchieveData::FindConfig(int achieve_id) const { return Load(achieve_id); }

TablePtr AchieveData::GetAchieveEventConfig() { return GetServerRecord(kEventPath); }

std::optional<AchieveConfig> AchieveData::GetAchieveConfig(int achieve_id) {
  // Without an instance there is no defs_ cache, so the definition comes straight from the table
  // files. Either way the caller gets its own copy.
  if (!Instance) return ReadAchieveConfig(achieve_id);
  const AchieveConfig* cfg = Instance->Load(achieve_id);
  return cfg ? std::optional<AchieveConfig>(*cfg) : std::nullopt;
}

// ---- the full state ----

AchieveEntry AchieveData::MakeEntry(const AchieveConfig& cfg, int group) const {
  // The state copied here is the one known at this moment. The list refreshes overwrite it from
  // states_ later, so an entry still held back may carry an old one.
  AchieveEntry e;
  e.id = cfg.id;
  e.state = GetAwardState(cfg.id);
  e.parent = cfg.parent;
  e.group = group;
  e.name = cfg.name;
  e.limit_id = cfg.openActiveId;
  e.need_circle = cfg.circle;
  e.need_level = cfg.level;
  if (!cfg.conds.empty()) {
    e.event_id = cfg.conds.front().eventId;
    e.consume = cfg.conds.front().count;
  }
  if (!cfg.awards.empty()) e.award_1 = cfg.awards[0].count;
  if (cfg.awards.size() > 1) e.award_2 = cfg.awards[1].count;
  return e;
}

// Runs once, at the first full state. It walks the ids upward from 0, then deals the definitions
// out to their groups. The kept pointers lead into defs_, so its elements must not move while
// further ids are loaded.
void AchieveData::Probe() {
  is_init_ = true;
  std::vector<const AchieveConfig*> kept;
  int count = 0;
  for (int id = 0; id <= max_acheve_; ++id) {
    const AchieveConfig* cfg = Load(id);
    // The first id without a definition ends the walk, so ids have to be contiguous: with 0, 1, 2
    // and 4 defined, 4 is not reached and max_acheve_ becomes 3.
    if (!cfg) break;
    ++count;
    targets_[id] = cfg->conds.empty() ? 0 : cfg->conds.front().count;
    limit_data_[id];
    // 0 means the achievement is in no group. It stays so for deleted definitions and for a
    // groupId outside 1 to group_count_, and the later updates skip such ids.
    total_group_[id] = 0;
    if (cfg->isDelete) continue;
    limit_id_[id] = cfg->openActiveId;
    kept.push_back(cfg);
  }
  max_acheve_ = count;
  for (int g = 1; g <= group_count_; ++g) {
    std::vector<int>& defs = single_group_config_[g];
    std::vector<AchieveEntry>& list = achieve_data_[g];
    for (const AchieveConfig* cfg : kept) {
      if (cfg->groupId != g) continue;
      defs.push_back(cfg->id);
      total_group_[cfg->id] = g;
      AchieveEntry e = MakeEntry(*cfg, g);
      // No host achievement, so the entry is listed at once. Otherwise it waits in limit_data_
      // under its host's id until ReleaseHeld moves it.
      if (cfg->openActiveId <= 0) {
        listed_.insert(cfg->id);
        list.push_back(std::move(e));
      } else {
        limit_data_[cfg->openActiveId].push_back(std::move(e));
      }
    }
  }
}

// Takes in the server's full state. The steps depend on each other: definitions first, then states
// and counts, then the release of held entries, then marks and sorting, and the events last so
// that listeners see finished data.
void AchieveData::SetAchieveData(const std::vector<std::uint32_t>& words, const std::map<int, int>& counts) {
  if (!is_init_) Probe();
  for (std::size_t w = 0; w < words.size(); ++w) {
    // Each word carries four ids, two bits apiece, the lower bit going to the state's first field.
    // With w = 1 and a word of 13 (binary 1101), id 4 gets 1 and 0, id 5 gets 1 and 1, and ids 6
    // and 7 get zeros.
    for (int j = 0; j < 4; ++j) {
      const std::int64_t id = 4 * static_cast<std::int64_t>(w) + j;
      if (id > max_acheve_) break;
      states_[static_cast<int>(id)] = {static_cast<int>((words[w] >> (2 * j)) & 1u),
                                       static_cast<int>((words[w] >> (2 * j + 1)) & 1u)};
    }
    if (4 * static_cast<std::int64_t>(w) > max_acheve_) break;
  }
  event_counts_ = counts;
  // Released before the marks are rebuilt, so the entries that join a list here receive their
  // state and are counted with the rest.
  for (const auto& [g, defs] : single_group_config_)
    for (int id : defs)
      if (GetAwardState(id).finish == 1) ReleaseHeld(id);
  // Copies the states into the entries, which the sort below compares; sorting first would use the
  // old order.
  SetTotalChangeData();
  for (auto& [g, list] : achieve_data_) SortList(list);
  SetLimitTaskStage();
  GlobalEventSystem::Fire(AchievementEventType::ACHIEVE_DATA_CHANGE);
  GlobalEventSystem::Fire(AchievementEventType::ACHIEVE_STATE_CHANGE, -1);
  GlobalEventSystem::Fire(AchievementEventType::ACHIEVE_INIT_DATA);
  GlobalEventSystem::Fire(AchievementEventType::LIMIT_TASK_DATA_CHANGE);
}

void AchieveData::SetSuccessData(int achieve_id, int badge_id) {
  states_[achieve_id].finish = 1;
  badge_id_ = badge_id;
  // Has to come before the group refresh, which gives the newly listed entries their current state
  // and sorts them into place.
  ReleaseHeld(achieve_id);
  if (auto it = total_group_.find(achieve_id); it != total_group_.end() && it->second != 0)
    SetSingleIndexData(it->second);
  GlobalEventSystem::Fire(AchievementEventType::ACHIEVE_DATA_CHANGE);
  GlobalEventSystem::Fire(AchievementEventType::ACHIEVE_STATE_CHANGE, achieve_id);
  if (IsLimitTaskAchieve(achieve_id)) {
    GlobalEventSystem::Fire(AchievementEventType::LIMIT_TASK_DATA_CHANGE);
    DoRemind(RemindName::LimitTask);
  }
}

void AchieveData::SetFinishCount(int event_id, int count) {
  // Only the progress count changes. Whether an achievement is finished arrives separately through
  // SetSuccessData, so no list or mark is touched here.
  event_counts_[event_id] = count;
  GlobalEventSystem::Fire(AchievementEventType::LIMIT_TASK_DATA_CHANGE);
  GlobalEventSystem::Fire(AchievementEventType::ACHIEVE_DATA_CHANGE);
}

void AchieveData::SetRewardResultData(int achieve_id, int result) {
  // The result is stored as the reward state itself, and the comparisons elsewhere look for
  // exactly 1 as claimed and 0 as unclaimed.
  states_[achieve_id].reward = result;
  if (auto it = total_group_.find(achieve_id); it != total_group_.end() && it->second != 0)
    SetSingleIndexData(it->second);
  if (IsLimitTaskAchieve(achieve_id)) {
    // A claim may complete the stage, so the stage is settled before the red dot and the icons are
    // refreshed.
    SetLimitTaskStage();
    DoRemind(RemindName::LimitTask);
    GlobalEventSystem::Fire(AchievementEventType::LIMIT_TASK_REWAED_CHANGE, achieve_id, result);
    if (MainuiCtrl::Instance) {
      MainuiCtrl::Instance->UpdateIconListByViewName(ViewName::TimeLimitTaskView);
      MainuiCtrl::Instance->UpdateIconListByViewName(ViewName::CollectTaskView);
    }
  }
  GlobalEventSystem::Fire(AchievementEventType::ACHIEVE_DATA_CHANGE);
  GlobalEventSystem::Fire(AchievementEventType::ACHIEVE_STATE_CHANGE, achieve_id);
  GlobalEventSystem::Fire(AchievementEventType::ACHIEVE_REWAED_CHANGE, achieve_id, result);
}

AchieveAwardState AchieveData::GetAwardState(int achieve_id) const {
  auto it = states_.find(achieve_id);
  return it == states_.end() ? AchieveAwardState{} : it->second;
}

int AchieveData::GetAchieveFinishCount(int event_id) const {
  auto it = event_counts_.find(event_id);
  return it == event_counts_.end() ? 0 : it->second;
}

// ---- groups ----

bool AchieveData::IsClaimable(const AchieveEntry& e) const {
  // A child waits for its parent to be finished, not claimed: with parent 5 finished and
  // unclaimed, its finished child can already be claimed.
  return e.state.finish == 1 && e.state.reward == 0 && (e.parent < 0 || GetAwardState(e.parent).finish == 1);
}

// Moves the entries waiting for this host into the host's own group list. listed_ admits each id
// once, so repeated calls add no duplicates even though the held copies stay in limit_data_. The
// caller must refresh and sort the list afterwards.
void AchieveData::ReleaseHeld(int host) {
  auto held = limit_data_.find(host);
  if (held == limit_data_.end() || held->second.empty()) return;
  auto group = total_group_.find(host);
  if (group == total_group_.end() || group->second == 0) return;
  std::vector<AchieveEntry>& list = achieve_data_[group->second];
  for (const AchieveEntry& e : held->second)
    if (listed_.insert(e.id).second) list.push_back(e);
}

// Unclaimed before claimed, finished before unfinished among the unclaimed, then by id. A claimed
// 1, an unfinished 3 and a finished 7 come out as 7, 3, 1.
void AchieveData::SortList(std::vector<AchieveEntry>& list) {
  std::stable_sort(list.begin(), list.end(), [](const AchieveEntry& a, const AchieveEntry& b) {
    if (a.state.reward != b.state.reward) return a.state.reward == 0;
    if (a.state.reward == 0 && a.state.finish != b.state.finish) return a.state.finish == 1;
    return a.id < b.id;
  });
}

// Rebuilds the marks of all groups from the role's circle and level. A group present in
// data_index_tab_ is open, with 1 when something can be claimed and 0 when not; an absent key
// means closed, so the maps are emptied first.
void AchieveData::SetTotalChangeData() {
  data_index_tab_.clear();
  data_number_tab_.clear();
  bool_circle_.clear();
  const std::int64_t circle = RoleAttr(OBJ_ATTR::ACTOR_CIRCLE);
  const std::int64_t level = RoleAttr(OBJ_ATTR::CREATURE_LEVEL);
  for (auto& [g, list] : achieve_data_) {
    int n = 0;
    std::size_t m = 0;
    for (AchieveEntry& e : list) {
      auto it = states_.find(e.id);
      if (it == states_.end()) continue;
      e.state = it->second;
      if (IsClaimable(e)) ++n;
      if (e.need_circle <= circle && e.need_level <= level) ++m;
      // Overwritten by each entry in turn, so the group reports the need of the last listed entry
      // that has a state.
      bool_circle_[g] = {e.need_circle, e.need_level};
    }
    // Every entry must meet its circle and level, and one without a known state does not count
    // towards m. Of three entries with one above the role's level, m is 2 and the group stays
    // closed. An empty list passes with 0.
    if (m >= list.size()) {
      data_number_tab_[g] = n;
      data_index_tab_[g] = n > 0 ? 1 : 0;
    }
  }
}

// Refreshes one group after a single change. States and order are updated even if the group is
// closed; its marks are not.
void AchieveData::SetSingleIndexData(int group) {
  auto list = achieve_data_.find(group);
  if (list == achieve_data_.end()) return;
  int n = 0;
  for (AchieveEntry& e : list->second) {
    auto it = states_.find(e.id);
    if (it == states_.end()) continue;
    e.state = it->second;
    if (IsClaimable(e)) ++n;
  }
  SortList(list->second);
  // The marks change only when this group and all those before it are open, so finishing or
  // claiming something cannot open a group. That is left to SetTotalChangeData.
  for (int g = 1; g <= group; ++g)
    if (!data_index_tab_.contains(g)) return;
  data_number_tab_[group] = n;
  data_index_tab_[group] = n > 0 ? 1 : 0;
}

// Leaves out children whose parent is not finished yet, so the result can be shorter than the
// group's stored list. An unknown group gives an empty result.
std::vector<AchieveEntry> AchieveData::GetAchieveListData(int group) const {
  std::vector<AchieveEntry> out;
  auto list = achieve_data_.find(group);
  if (list == achieve_data_.end()) return out;
  for (const AchieveEntry& e : list->second)
    if (e.parent < 0 || GetAwardState(e.parent).finish == 1) out.push_back(e);
  return out;
}

int AchieveData::GetMinIndex(int group) const {
  auto it = data_index_tab_.find(group);
  return it == data_index_tab_.end() ? 0 : it->second;
}

const std::vector<std::string>& AchieveData::GetAchieveNameList() {
  // Read once. The empty list is put in place before the table is looked up, so a missing table is
  // remembered as well and not asked for again.
  if (name_list_) return *name_list_;
  name_list_.emplace();
  TablePtr groups = GetServerTable("AchieveGroups");
  if (!groups || !groups->is_array()) return *name_list_;
  for (std::size_t i = 0; i < groups->size() && i < 9; ++i) {
    const nlohmann::json& row = (*groups)[i];
    const auto name = row.is_object() ? row.find("name") : row.end();
    // A row without a usable name adds an empty text, which keeps the positions in line with the
    // group numbers.
    name_list_->push_back(name != row.end() && name->is_string() ? name->get<std::string>() : std::string());
  }
  return *name_list_;
}

std::optional<int> AchieveData::GetEquipIndex(int tab) {
  if (tab == TabIndex::achieve_medal) return EquipIndex::Decoration;
  return std::nullopt;
}

int AchieveData::GetSignNum(int group) const {
  auto it = data_number_tab_.find(group);
  return it == data_number_tab_.end() ? 0 : it->second;
}

int AchieveData::GetAllGetReward(int group) const {
  auto list = achieve_data_.find(group);
  if (list == achieve_data_.end()) return 0;
  return static_cast<int>(std::count_if(list->second.begin(), list->second.end(),
                                        [](const AchieveEntry& e) { return e.state.reward == 1; }));
}

AchieveGroupNeed AchieveData::GetCurGroupIdNeedCircle(int group) const {
  auto it = bool_circle_.find(group);
  return it == bool_circle_.end() ? AchieveGroupNeed{} : it->second;
}

// Counts open groups from 1 up to the first gap: with 1, 2 and 4 open the result is 2.
int AchieveData::GetUnlockedGroupCount() const {
  int n = 0;
  while (data_index_tab_.contains(n + 1)) ++n;
  return n;
}

// Stops at the first closed group, so a mark on a group beyond a gap does not light the red dot.
int AchieveData::GetAchievementData() const {
  for (int g = 1; data_index_tab_.contains(g); ++g)
    if (data_index_tab_.at(g) == 1) return 1;
  return 0;
}

const std::vector<int>* AchieveData::GetGroupData(int group) const {
  auto it = single_group_config_.find(group);
  return it == single_group_config_.end() ? nullptr : &it->second;
}

// Ten stars make a step, both counted from 1: level 10 is step 1 star 10, and level 11 is step 2
// star 1. Levels of 0 or below count as level 1.
AchieveData::StepStar AchieveData::GetStepStar(int level) {
  if (level <= 0) return {1, 1};
  return {(level - 1) / 10 + 1, (level - 1) % 10 + 1};
}

std::vector<FurnaceStepCfg> AchieveData::GetConfigByType(int type) { return ComposeData::GetFurnaceCfg(type); }

std::optional<std::vector<ComposeConsume>> AchieveData::GetConsume(int type, int level) {
  const StepStar ss = GetStepStar(level);
  const std::vector<FurnaceStepCfg> rows = GetConfigByType(type);
  if (ss.step >= 1 && static_cast<std::size_t>(ss.step) <= rows.size()) {
    const FurnaceStepCfg& row = rows[static_cast<std::size_t>(ss.step - 1)];
    if (static_cast<std::size_t>(ss.star) < row.upgradeConsumes.size())
      return row.upgradeConsumes[static_cast<std::size_t>(ss.star - 1)];
  }
  if (static_cast<std::size_t>(ss.step) < rows.size()) {
    const FurnaceStepCfg& next = rows[static_cast<std::size_t>(ss.step)];
    if (!next.upgradeConsumes.empty()) return next.upgradeConsumes.front();
  }
  return std::nullopt;
}

// Two different kinds of nothing: a step outside the table gives an EquipLevel with its default
// values, while a missing item config gives nullopt, which the medal check takes as a refusal.
std::optional<AchieveData::EquipLevel> AchieveData::GetEquipLevel(int level) {
  const StepStar ss = GetStepStar(level);
  const std::vector<FurnaceStepCfg> rows = GetConfigByType(kMedalType);
  if (ss.step < 1 || static_cast<std::size_t>(ss.step) > rows.size()) return EquipLevel{};
  const ItemConfigPtr cfg = ItemData::Config(rows[static_cast<std::size_t>(ss.step - 1)].itemId);
  if (!cfg) return std::nullopt;
  EquipLevel out;
  // A condition that occurs twice takes its last value, and other kinds of condition are passed
  // over.
  for (const UseCondRecord& c : cfg->conds) {
    if (c.cond == UseCondition::ucLevel) out.level = c.value;
    else if (c.cond == UseCondition::ucMinCircle) out.circle = c.value;
  }
  return out;
}

// The table is nested as step, then star, then a list of records, both indices counted from 1. A
// missing level of nesting gives an empty result, and a record without an integer type or a
// numeric value is skipped.
std::vector<AttrRecord> AchieveData::GetAttr(int level) {
  std::vector<AttrRecord> out;
  const StepStar ss = GetStepStar(level);
  TablePtr table = GetServerRecord("attr/FurnaceDecorationAttrsConfig");
  const nlohmann::json* steps = table && table->is_array() ? table.get() : nullptr;
  const nlohmann::json* stars = steps ? At1(*steps, ss.step) : nullptr;
  const nlohmann::json* list = stars && stars->is_array() ? At1(*stars, ss.star) : nullptr;
  if (!list || !list->is_array()) return out;
  for (const nlohmann::json& a : *list) {
    auto t = a.is_object() ? FieldInt<int>(a, "type") : std::nullopt;
    auto v = a.is_object() ? a.find("value") : a.end();
    if (!t || v == a.end() || !v->is_number()) continue;
    out.push_back({*t, v->get<double>()});
  }
  return out;
}

std::optional<FurnaceStepCfg> AchieveData::GetStepStarConfig(int step) {
  // The step's own row: tables longer than ten steps keep their later rows.
  const std::vector<FurnaceStepCfg> rows = GetConfigByType(kMedalType);
  // Steps below 1 are read as step 1; a step past the last row gives nullopt.
  const int n = std::max(step, 1);
  if (static_cast<std::size_t>(n) > rows.size()) return std::nullopt;
  return rows[static_cast<std::size_t>(n - 1)];
}

// Answers 1 when the medal needs attention. No medal worn already counts as such; otherwise the
// next level must have a cost, and the role must meet its level, circle and achievement points. A
// medal at level 10 is judged by level 11, that is step 2 star 1.
int AchieveData::GetMedalData() {
  const ItemPtr medal = EquipData::Instance ? EquipData::Instance->GetEquipByType(ItemType::itDecoration) : nullptr;
  if (!medal) return 1;
  // Stays at the largest int rather than overflowing, which would be undefined behaviour.
  const int next =
      medal->compose_level < std::numeric_limits<int>::max() ? medal->compose_level + 1 : medal->compose_level;
  const std::optional<std::vector<ComposeConsume>> cost = GetConsume(kMedalType, next);
  if (!cost) return 0;
  const std::optional<EquipLevel> need = GetEquipLevel(next);
  if (!need) return 0;
  // When the requirement carries no level, 300 is required instead.
  if (RoleAttr(OBJ_ATTR::CREATURE_LEVEL) < need->level.value_or(300)) return 0;
  if (RoleAttr(OBJ_ATTR::ACTOR_CIRCLE) < need->circle) return 0;
  if (cost->empty()) return 0;
  return RoleAttr(OBJ_ATTR::ACTOR_ACHIEVE_VALUE) >= cost->front().count ? 1 : 0;
}

// ---- limited task ----

LimitTaskTable AchieveData::ReadLimitTaskTable() {
  LimitTaskTable out;
  TablePtr table = GetServerTable("LimitTaskConfig");
  if (!table || !table->is_object()) return out;
  if (auto it = table->find("clientShow"); it != table->end() && it->is_array()) {
    for (const nlohmann::json& s : *it) {
      if (!s.is_object()) {
        Log("AchieveData: LimitTaskConfig stage skipped");
        continue;
      }
      LimitTaskStageCfg stage;
      // A stage without a number takes its position, counted from 1 among the stages kept, so
      // skipped records leave no gap.
      stage.stage = FieldInt<int>(s, "stage").value_or(static_cast<int>(out.clientShow.size()) + 1);
      stage.openDay = FieldInt<int>(s, "openDay").value_or(0);
      stage.createTime = IntList(s, "createTime");
      stage.taskCnt = FieldInt<int>(s, "taskCnt").value_or(0);
      if (auto m = s.find("mainTask"); m != s.end() && m->is_array())
        for (const nlohmann::json& t : *m)
          if (auto task = ReadTask(t)) stage.mainTask.push_back(std::move(*task));
      out.clientShow.push_back(std::move(stage));
    }
  }
  if (auto it = table->find("specialShow"); it != table->end() && it->is_array())
    for (const nlohmann::json& t : *it)
      if (auto task = ReadTask(t)) out.specialShow.push_back(task->achieveId);
  return out;
}

// Replaces the table and resets the progress that depended on it. The old stage is emptied so that
// the next SetLimitTaskStage counts as a first evaluation. The set of ids gathered at the end
// covers main, sub and special tasks.
void AchieveData::SetLimitTaskTable(LimitTaskTable table) {
  limit_table_ = std::move(table);
  limit_task_stage_max_ = static_cast<int>(limit_table_.clientShow.size());
  cur_limit_task_stage_ = limit_task_stage_max_;
  old_limit_task_stage_.reset();
  limit_task_show_data_.clear();
  time_limit_task_start_time_ = 0;
  limit_end_time_.reset();
  finish_all_main_task_ = false;
  limit_task_timer_.Cancel();
  time_limit_task_achieve_t_.clear();
  for (const LimitTaskStageCfg& s : limit_table_.clientShow)
    for (const LimitTaskCfg& t : s.mainTask) {
      time_limit_task_achieve_t_.insert(t.achieveId);
      time_limit_task_achieve_t_.insert(t.subTask.begin(), t.subTask.end());
    }
  time_limit_task_achieve_t_.insert(limit_table_.specialShow.begin(), limit_table_.specialShow.end());
}

// Stages are numbered from 1 by their position in the table, not by their stage field. Numbers out
// of range give null.
const LimitTaskStageCfg* AchieveData::Stage(int stage) const {
  if (stage < 1 || stage > limit_task_stage_max_) return nullptr;
  return &limit_table_.clientShow[static_cast<std::size_t>(stage - 1)];
}

// Picks the first open stage whose main tasks are not all claimed. Completed stages are taken
// provisionally on the way, so when the next one has not opened the role stays on the last
// completed stage. On day 3, with stage 1 claimed and stage 2 opening on day 5, the result is 1;
// on day 5 it is 2.
void AchieveData::SetLimitTaskStage() {
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  for (int s = 1; s <= limit_task_stage_max_; ++s) {
    const LimitTaskStageCfg& stage = *Stage(s);
    int claimed = 0;
    for (const LimitTaskCfg& t : stage.mainTask) {
      // Counting stops at the first unclaimed task, so a claim further down the list does not add
      // to the total.
      if (claimed == kMainTasks || GetAwardState(t.achieveId).reward != 1) break;
      ++claimed;
    }
    if (claimed < kMainTasks && stage.openDay <= day) {
      cur_limit_task_stage_ = s;
      break;
    }
    if (claimed == kMainTasks) cur_limit_task_stage_ = s;
  }
  if (old_limit_task_stage_ == cur_limit_task_stage_) return;
  const LimitTaskStageCfg* now = Stage(cur_limit_task_stage_);
  limit_task_show_data_ = now ? now->mainTask : std::vector<LimitTaskCfg>{};
  DoRemind(RemindName::LimitTask);
  // A start time is sent only when the stage moves on from a known one. The first evaluation after
  // a table was set merely adopts the stage. Without a synchronised clock the time sent is 0.
  if (old_limit_task_stage_) {
    const auto [time, synced] = TimeCtrl::Instance ? TimeCtrl::Instance->GetServerTime() : std::pair{0.0, false};
    AchieveCtrl::SetLimitTaskStartTimeReq(synced ? TimeCtrl::WholeSeconds(time) : 0);
  }
  old_limit_task_stage_ = cur_limit_task_stage_;
}

// Turns the server's start time into an end time for the current stage, so the stage must have
// been settled before. A start time that fits no tested span leaves the end empty, which
// CheckChangeTime treats as the period being over.
void AchieveData::SetLimitTaskStartTime(std::int64_t time) {
  time_limit_task_start_time_ = time;
  const std::int64_t now = TimeCtrl::ServerNowSeconds();
  // The server's start time may be anything: count saturating.
  const std::int64_t elapsed = SaturatingSub(now, time);
  limit_end_time_.reset();
  if (const LimitTaskStageCfg* stage = Stage(cur_limit_task_stage_)) {
    // createTime holds day counts from the start, and the last one is not tested. With [3, 7] and
    // 100000 seconds elapsed, the span is 259200 and the end lies 159200 seconds from now. After
    // three days no end is set.
    for (std::size_t k = 0; k + 1 < stage->createTime.size(); ++k) {
      const std::int64_t span = SaturatingMul(stage->createTime[k], kDay);
      if (elapsed < span) {
        limit_end_time_ = SaturatingAdd(now, SaturatingSub(span, elapsed));
        break;
      }
    }
  }
  CheckChangeTime();
  // Started only when none is active, so repeated start-time messages do not stack timers.
  if (!limit_task_timer_.Active()) limit_task_timer_ = GlobalTimerQuest::AddRunQuest([this] { CheckChangeTime(); }, 1);
}

// Called at once for each new start time and then by the timer. It decides when the sub tasks
// become available, either for all tasks through finish_all_main_task_ or for single ones through
// their saved pass-day flags, and announces a change only when one of these branches reports it.
void AchieveData::CheckChangeTime() {
  bool changed = false;
  if (limit_end_time_) {
    finish_all_main_task_ = false;
    // On the last stage the end time is not compared: claiming all main tasks is what completes
    // it, and the timer is then no longer needed.
    if (IsLimitTaskNowMaxStage()) {
      bool all = true;
      for (int i = 1; i <= kMainTasks; ++i)
        if (GetCurLimitOneMainTaskRewardFlag(i).reward != 1) all = false;
      if (all) {
        changed = true;
        finish_all_main_task_ = true;
        limit_task_timer_.Cancel();
      }
    } else if (*limit_end_time_ <= TimeCtrl::ServerNowSeconds()) {
      for (int i = 1; i <= kMainTasks; ++i) {
        // A main task not claimed by the end gets no flag on this pass. The timer keeps running
        // here, so a later claim is picked up by a following check.
        if (GetCurLimitOneMainTaskRewardFlag(i).reward != 1) continue;
        SetLimitTaskPassDayFlag(i);
        changed = true;
      }
    }
  } else {
    limit_task_timer_.Cancel();
    changed = true;
    finish_all_main_task_ = true;
  }
  if (!changed) return;
  DoRemind(RemindName::LimitTask);
  GlobalEventSystem::Fire(AchievementEventType::LIMIT_TASK_REWAED_CHANGE, -1, 0);
}

// Gives a value only while the role waits: not on the last stage, no shown main task unclaimed,
// and the next stage not open yet. On day 3 with the next stage opening on day 8 the result is {2,
// 5}, the second number being the days left.
std::optional<std::pair<int, int>> AchieveData::GetLimitTaskNxtShowTime() const {
  if (IsLimitTaskNowMaxStage()) return std::nullopt;
  const LimitTaskStageCfg* next = Stage(std::min(cur_limit_task_stage_ + 1, limit_task_stage_max_));
  if (!next) return std::nullopt;
  for (const LimitTaskCfg& t : limit_task_show_data_)
    if (GetAwardState(t.achieveId).reward == 0) return std::nullopt;
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  if (day >= next->openDay) return std::nullopt;
  return std::pair{2, next->openDay - day};
}

// Stays true while something is left to claim, and also when the special task or the last stage is
// missing from the table. It serves as the open rule of the limited-task view.
bool AchieveData::IsNotFinalStageAllFetched() const {
  const std::optional<int> final_task = GetLimitTaskSpecialTask(1);
  if (!final_task || GetAwardState(*final_task).reward == 0) return true;
  const LimitTaskStageCfg* last = Stage(limit_task_stage_max_);
  if (!last) return true;
  int claimed = 0;
  for (const LimitTaskCfg& t : last->mainTask) {
    if (GetAwardState(t.achieveId).reward != 1) continue;
    ++claimed;
    // Sub tasks are counted only below a claimed main task, and taskCnt covers both kinds: two
    // main tasks with two subs each need a taskCnt of 6 to match when everything is claimed.
    for (int sub : t.subTask)
      if (GetAwardState(sub).reward == 1) ++claimed;
  }
  return claimed != last->taskCnt;
}

// Looks at the special task first, then at the main tasks on show, then at their sub tasks. Below
// the required role level nothing lights up, whatever can be claimed.
int AchieveData::GetLimitTaskRemind() const {
  if (RoleAttr(OBJ_ATTR::CREATURE_LEVEL) < kLimitTaskLevel) return 0;
  auto claimable = [this](int id) {
    const AchieveAwardState s = GetAwardState(id);
    return s.finish == 1 && s.reward == 0;
  };
  if (const std::optional<int> final_task = GetLimitTaskSpecialTask(1); final_task && claimable(*final_task)) return 1;
  for (std::size_t i = 0; i < limit_task_show_data_.size(); ++i) {
    const LimitTaskCfg& t = limit_task_show_data_[i];
    if (claimable(t.achieveId)) return 1;
    // Sub tasks count once their main task is claimed and its pass-day flag is set. The flags are
    // numbered from 1, hence the added one.
    if (GetAwardState(t.achieveId).reward != 1 || !GetLimitTaskPassDayFlag(static_cast<int>(i) + 1)) continue;
    if (std::any_of(t.subTask.begin(), t.subTask.end(), claimable)) return 1;
  }
  return 0;
}

const std::vector<LimitTaskCfg>* AchieveData::GetCurLimitMainTaskData() const {
  const LimitTaskStageCfg* stage = Stage(cur_limit_task_stage_);
  return stage ? &stage->mainTask : nullptr;
}

// Tasks are numbered from 1. An index beyond the stage's list gives a default state, so callers
// may loop to kMainTasks over a shorter list.
AchieveAwardState AchieveData::GetCurLimitOneMainTaskRewardFlag(int i) const {
  const std::vector<LimitTaskCfg>* tasks = GetCurLimitMainTaskData();
  if (!tasks || i < 1 || static_cast<std::size_t>(i) > tasks->size()) return {};
  return GetAwardState((*tasks)[static_cast<std::size_t>(i - 1)].achieveId);
}

std::optional<int> AchieveData::GetLimitTaskSpecialTask(int i) const {
  if (i < 1 || static_cast<std::size_t>(i) > limit_table_.specialShow.size()) return std::nullopt;
  return limit_table_.specialShow[static_cast<std::size_t>(i - 1)];
}

// Role 7, stage 2 and index 1 give "limit_task_pass_day_7_21". The flags are stored under this
// text, so changing its form would lose those already saved.
std::string AchieveData::LimitTaskPassDayKey(std::int64_t role_id, int stage, int index) {
  return "limit_task_pass_day_" + std::to_string(role_id) + "_" + std::to_string(stage) + std::to_string(index);
}

std::int64_t AchieveData::RoleId() const {
  return GameVoManager::Instance ? GameVoManager::Instance->GetUserVo().cur_role_id : 0;
}

// With finish_all_main_task_ set the saved flags are not consulted. Without a role the answer is
// false and is not cached, since the key would belong to nobody.
bool AchieveData::GetLimitTaskPassDayFlag(int i) const {
  if (finish_all_main_task_) return true;
  const std::int64_t role = RoleId();
  if (role == 0) return false;
  const std::string key = LimitTaskPassDayKey(role, cur_limit_task_stage_, i);
  if (auto it = pass_day_cache_.find(key); it != pass_day_cache_.end()) return it->second;
  engine::UserDefaults* ud = engine::Services::Get().user_defaults;
  const bool on = ud && ud->GetBoolForKey(key);
  // A false answer is cached too, which spares the storage lookup on later calls.
  // SetLimitTaskPassDayFlag overwrites the cached value when it sets the flag.
  pass_day_cache_[key] = on;
  return on;
}

void AchieveData::SetLimitTaskPassDayFlag(int i) {
  const std::int64_t role = RoleId();
  if (role == 0) return;
  const std::string key = LimitTaskPassDayKey(role, cur_limit_task_stage_, i);
  // Already set, so the repeated calls from the timer do not write to storage again.
  if (auto it = pass_day_cache_.find(key); it != pass_day_cache_.end() && it->second) return;
  pass_day_cache_[key] = true;
  if (engine::UserDefaults* ud = engine::Services::Get().user_defaults) ud->SetBoolForKey(key, true);
}

std::vector<AwardRecord> AchieveConfig::AwardRecords() const {
  std::vector<AwardRecord> out;
  out.reserve(awards.size());
  for (const AchieveAward& a : awards) {
    AwardRecord r;
    r.type = a.type;
    r.id = a.id;
    r.count = a.count;
    // Copied as an optional, so an award without a bind value stays distinct from one whose bind
    // is 0.
    r.bind = a.bind;
    out.push_back(r);
  }
  return out;
}
