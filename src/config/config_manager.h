#pragma once
// The loader of game-data tables read on demand. Tables stay cached while they are used and
// are dropped after 120 seconds without access (a sweep runs every second), so the next
// request reads the file again. Scene descriptors are handed over through the slot `scenes`
// of `Config` (named table "Config.scenes"); task, monster and monster-talk records are kept
// per id for the life of the loader.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "config/table.h"
#include "runtime/singleton_slot.h"
#include "runtime/text_hash.h"
#include "runtime/timer_quest.h"

class ConfigManager : public Singleton<ConfigManager, SingletonPolicy::KeepFirst> {
 public:
  struct CfgRecord {
    TablePtr cfg;
    double time = 0;  // client time of the last access
  };
  struct SceneCfgRecord {
    TablePtr cfg;
    double time = 0;
    int scene_id = 0;
  };

  static constexpr double kIdleSeconds = 120;

  static constexpr std::string_view kTwiceText = "[ConfigManager] attempt to create singleton twice!";

  ConfigManager();
  ~ConfigManager();
  ConfigManager(const ConfigManager&) = delete;
  ConfigManager& operator=(const ConfigManager&) = delete;

  // A full table path; nothing when its file is missing (silently) or bad (logged once).
  TablePtr GetConfig(std::string_view path);
  // "scripts/config/server/config/" + path: record-form tables, a list whose element 1
  // (JSON index 0) is the record.
  TablePtr GetServerConfig(std::string_view path);
  TablePtr GetServerConfigEx(std::string_view path);
  TablePtr GetAutoConfig(std::string_view name);    // "scripts/config/auto_new/"
  TablePtr GetUiConfig(std::string_view name);      // "scripts/gameui/config/"
  TablePtr GetClientConfig(std::string_view path);  // "scripts/config/client/"
  // The descriptor of a scene listed in `Config_scenelist`; an unlisted id reads no file.
  TablePtr GetSceneConfig(int id);

  // Element 1 of the server tables "quest/quests/task<id>", "monster/MonsterClass/<id>" and
  // "monster/talk/M<id, at least four digits>"; kept once found, a miss is tried again.
  TablePtr GetTaskConfig(int id);
  TablePtr GetMonsterConfig(int id);
  TablePtr GetMonsterSayConfig(int id);

  // The id of a row of the named table `StdNpc` with that name (the smallest id when several
  // share it); nothing when no row matches or the table is absent.
  std::optional<int> GetNpcIdByNpcName(std::string_view name) const;
  TablePtr GetPlistConfig() const { return nullptr; }

  // Whether the skill strikes an area: a member of the set "Config.aoe_skills" (skill id -> true).
  static bool IsAoeSkill(int skill_id);

  // The sweep: drops every table and scene descriptor idle for more than 120 seconds.
  void TimerCallback();

  // Files a table under its full path as though it had been read (replacing one cached there),
  // and takes one out: for tests and tools that provide tables without files.
  void Put(const std::string& path, TablePtr table);
  void Drop(std::string_view path);

  // Changes whenever a loader's cache gains or loses a table, and when a loader comes or goes:
  // whoever keeps what it parsed from a table reads the table again once this moved.
  static std::uint64_t Generation() { return generation_; }

  // Read on every red-dot check and window build: hashed.
  TextMap<CfgRecord> cfg_list;
  std::map<std::string, SceneCfgRecord, std::less<>> scene_cfg_list;
  std::map<int, TablePtr> task_cfg_list;
  std::map<int, TablePtr> monster_cfg_list;
  std::map<int, TablePtr> monster_talk_cfg_list;
  QuestHandle timer_quest = 0;

 private:
  TablePtr GetRecord(std::map<int, TablePtr>& cache, int id, const std::string& server_path);

  static inline std::uint64_t generation_ = 0;
  bool active_ = false;           // false for a second instance, which stays inert
  TimerQuest* timers_ = nullptr;  // the timer service the sweep was added to
};
