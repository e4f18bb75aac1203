/*
 * Loads table files by path, keeps them with the time of their last use, and drops idle ones in a
 * timed sweep. The folder getters build a path and end in GetConfig, while a scene file fills a
 * named slot from which GetSceneConfig takes the descriptor. Task, monster and talk records are
 * kept by id in maps the sweep does not touch. generation_ rises whenever a table enters, is
 * replaced in or leaves cfg_list; scene descriptors do not count.
 */
#include "config/config_manager.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "config/named_tables.h"
#include "config/scene_list.h"
#include "config/table_file.h"
#include "engine/log.h"
#include "runtime/status.h"

namespace {
constexpr std::string_view kServerRoot = "scripts/config/server/config/";
constexpr std::string_view kAutoRoot = "scripts/config/auto_new/";
constexpr std::string_view kUiRoot = "scripts/gameui/config/";
constexpr std::string_view kClientRoot = "scripts/config/client/";
constexpr std::string_view kScenePrefix = "scripts/config/scenes/scene_";
constexpr std::string_view kSceneSlot = "Config.scenes";

std::string Join(std::string_view root, std::string_view rest) {
  std::string out(root);
  out += rest;
  return out;
}

template <class Map>
TablePtr CachedAt(Map& list, std::string_view root, std::string_view rest) {
  // Joined in a buffer that keeps its capacity: a hit allocates nothing.
  thread_local std::string path;
  path.assign(root);
  path += rest;
  auto it = list.find(std::string_view(path));
  if (it == list.end()) return nullptr;
  it->second.time = Status::NowTime;
  return it->second.cfg;
}

// The slot entry stored under `id`, whatever decimal spelling the file used for the key.
TablePtr SlotEntry(const TablePtr& slot, int id) {
  if (!slot || !slot->is_object()) return nullptr;
  for (const auto& [key, descriptor] : slot->items()) {
    // A key that is not a number matches no id. The descriptor is copied into a document of its
    // own, so it survives the erasing of the slot keys.
    if (IntKey(key) == id) return std::make_shared<const nlohmann::json>(descriptor);
  }
  return nullptr;
}

// Keys to clear from the slot: the requested id and everything the file itself put there, so
// the slot stays empty between reads.
std::vector<std::string> SlotKeys(const TableFileRecord& file, int id) {
  std::vector<std::string> keys{std::to_string(id)};
  for (const auto& [name, merged] : file.merges) {
    if (name != kSceneSlot || !merged->is_object()) continue;
    for (const auto& [key, value] : merged->items()) keys.push_back(key);
  }
  return keys;
}
}  // namespace

ConfigManager::ConfigManager() {
  if (Instance != this) return;
  active_ = true;
  ++generation_;
  timers_ = TimerQuest::Current();
  timer_quest = GlobalTimerQuest::AddRunQuest([this] { TimerCallback(); }, 1);
}

ConfigManager::~ConfigManager() {
  if (!active_) return;
  ++generation_;
  // Only the service the sweep was added to knows its handle.
  if (timer_quest && timers_ && TimerQuest::Current() == timers_) timers_->CancelQuest(timer_quest);
  timer_quest = 0;
}

TablePtr ConfigManager::GetConfig(std::string_view path) {
  if (!active_) return nullptr;
  if (auto it = cfg_list.find(path); it != cfg_list.end()) {
    it->second.time = Status::NowTime;
    return it->second.cfg;
  }
  // A missing file reads as nothing: no separate test of the disk first.
  TableFileRecordPtr file = TableFiles::Read(path);
  // Failures are not cached here: a file that could not be read or yields nothing is asked of
  // TableFiles again at the next call.
  if (!file || !file->ok || !file->yield) return nullptr;
  cfg_list.emplace(std::string(path), CfgRecord{file->yield, Status::NowTime});
  ++generation_;
  return file->yield;
}

// Replaces a table already cached under the path. Holders of the old TablePtr keep the old table
// alive and do not see the new one.
void ConfigManager::Put(const std::string& path, TablePtr table) {
  cfg_list.insert_or_assign(path, CfgRecord{std::move(table), Status::NowTime});
  ++generation_;
}

// Removes the cached entry only. Unlike the sweep it does not make TableFiles forget the file, so
// the next GetConfig may get the record still held there.
void ConfigManager::Drop(std::string_view path) {
  if (auto it = cfg_list.find(path); it != cfg_list.end()) {
    cfg_list.erase(it);
    ++generation_;
  }
}

TablePtr ConfigManager::GetServerConfig(std::string_view path) {
  if (!active_) return nullptr;
  // Most reads are of a table already cached.
  if (TablePtr hit = CachedAt(cfg_list, kServerRoot, path)) return hit;
  return GetConfig(Join(kServerRoot, path));
}
TablePtr ConfigManager::GetServerConfigEx(std::string_view path) { return GetServerConfig(path); }
TablePtr ConfigManager::GetAutoConfig(std::string_view name) { return GetConfig(Join(kAutoRoot, name)); }
TablePtr ConfigManager::GetUiConfig(std::string_view name) { return GetConfig(Join(kUiRoot, name)); }
// GetConfig reads the file on a miss only; a hit must not touch the disk.
TablePtr ConfigManager::GetClientConfig(std::string_view path) { return GetConfig(Join(kClientRoot, path)); }

TablePtr ConfigManager::GetSceneConfig(int id) {
  // Unlisted ids stop here, before a path is built or a file is read.
  if (!active_ || !IsListedScene(id)) return nullptr;
  const std::string path = Join(kScenePrefix, std::to_string(id));
  if (auto it = scene_cfg_list.find(path); it != scene_cfg_list.end()) {
    it->second.time = Status::NowTime;
    return it->second.cfg;
  }
  bool fresh = false;
  TableFileRecordPtr file = TableFiles::Read(path, &fresh);
  // The read matters for its side effect: running the file puts the descriptor into the slot, and
  // a record TableFiles already held does not do that again.
  if (file && file->ok && !fresh) {
    // Read before this loader existed (an earlier game layer took its descriptor): run it again.
    TableFiles::Forget(path);
    file = TableFiles::Read(path, &fresh);
  }
  if (!file || !file->ok) return nullptr;

  // Copied out before the keys are erased. The erase runs even when no descriptor was found, so
  // nothing of this file is left for the next scene's read.
  TablePtr descriptor = SlotEntry(NamedTables::Get(kSceneSlot), id);
  NamedTables::EraseKeys(kSceneSlot, SlotKeys(*file, id));
  if (!descriptor) {
    ErrorLog("[ConfigManager] ", TableFileName(path), " stores no descriptor for scene ", id);
    // Without this the failed record would stay in TableFiles; forgetting it makes the next call
    // start from a new read.
    TableFiles::Forget(path);
    return nullptr;
  }
  // The id is kept beside the descriptor because the sweep needs it to clear the slot key.
  scene_cfg_list.emplace(path, SceneCfgRecord{descriptor, Status::NowTime, id});
  return descriptor;
}

TablePtr ConfigManager::GetRecord(std::map<int, TablePtr>& cache, int id, const std::string& server_path) {
  if (!active_) return nullptr;
  // These entries carry no time, so a record stays after the sweep has dropped the server table it
  // came from. A missing or malformed list is not cached and is tried again next time.
  if (auto it = cache.find(id); it != cache.end()) return it->second;
  TablePtr list = GetServerConfig(server_path);
  if (!list) return nullptr;
  if (!list->is_array()) {
    const std::string where = Join(kServerRoot, server_path);
    if (engine::logging::FirstTime("config-record-form:" + where)) {
      ErrorLog("[ConfigManager] ", TableFileName(where), " is not a record list");
    }
    return nullptr;
  }
  TablePtr record = At1(list, 1);
  if (!record) return nullptr;
  cache.emplace(id, record);
  return record;
}

TablePtr ConfigManager::GetTaskConfig(int id) {
  return GetRecord(task_cfg_list, id, "quest/quests/task" + std::to_string(id));
}

TablePtr ConfigManager::GetMonsterConfig(int id) {
  return GetRecord(monster_cfg_list, id, "monster/MonsterClass/" + std::to_string(id));
}

TablePtr ConfigManager::GetMonsterSayConfig(int id) {
  // Padded to four digits: 7 gives "monster/talk/M0007", while 12345 keeps all five. The 16 bytes
  // hold any 32-bit int with sign and terminator.
  char digits[16];
  std::snprintf(digits, sizeof digits, "%04d", id);
  return GetRecord(monster_talk_cfg_list, id, std::string("monster/talk/M") + digits);
}

std::optional<int> ConfigManager::GetNpcIdByNpcName(std::string_view name) const {
  if (!active_) return std::nullopt;
  TablePtr npcs = NamedTables::Get("StdNpc");
  if (!npcs || !(npcs->is_object() || npcs->is_array())) return std::nullopt;
  std::optional<int> found;
  for (const auto& [key, row] : npcs->items()) {
    auto id = FieldInt<int>(row, "id");
    auto row_name = FieldText(row, "name");
    if (!id || !row_name) {
      if (engine::logging::FirstTime("StdNpc-row:" + key))
        ErrorLog("[ConfigManager] StdNpc row \"", key, "\" skipped: no id and name");
      continue;
    }
    // Several rows may share a name; the smallest id wins, so row order does not matter. Rows 30
    // and 12 with the same name give 12.
    if (*row_name == name && (!found || *id < *found)) found = *id;
  }
  return found;
}

bool ConfigManager::IsAoeSkill(int skill_id) {
  TablePtr set = NamedTables::Get("Config.aoe_skills");
  if (!set || !set->is_object()) return false;
  auto it = set->find(std::to_string(skill_id));
  // A missing, false or non-boolean entry counts as no. The type is tested first because get<bool>
  // throws on other types.
  return it != set->end() && it->is_boolean() && it->get<bool>();
}

void ConfigManager::TimerCallback() {
  const double now = Status::NowTime;
  for (auto it = cfg_list.begin(); it != cfg_list.end();) {
    // Each cache hit renews the time, so only tables unused for more than kIdleSeconds go.
    if (it->second.time + kIdleSeconds < now) {
      // Called before the erase, since the path is the entry's own key. With both copies gone, the
      // next GetConfig starts from a new read.
      TableFiles::Forget(it->first);
      it = cfg_list.erase(it);
      ++generation_;
    } else {
      ++it;
    }
  }
  for (auto it = scene_cfg_list.begin(); it != scene_cfg_list.end();) {
    if (it->second.time + kIdleSeconds < now) {
      // Clears the slot as well as the file record, so the next GetSceneConfig for this id runs
      // the file anew and finds no leftover descriptor.
      NamedTables::EraseKeys(kSceneSlot, {std::to_string(it->second.scene_id)});
      TableFiles::Forget(it->first);
      it = scene_cfg_list.erase(it);
    } else {
      ++it;
    }
  }
}
