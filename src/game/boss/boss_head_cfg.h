#pragma once
// Readers of the client boss tables the target head and the target list show: tier titles,
// buff states (per boss, per head skill, appended) with their records, and drops. Each answers
// the row asked for, or nothing (an empty list) with one log line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// What the buff tip of a boss shows for one state.
struct BossBuffState {
  int id = 0;
  std::string name;
  int icon = 0;  // buff picture number
  std::string desc;
};

struct BossDrop {
  int id = 0;
  int bind = 0;
  int count = 0;
};

namespace BossHeadCfg {
// A named switch of a monster record's `flags` (true, or a number other than 0).
bool RecordFlag(const nlohmann::json& record, const char* flag);
// ClientBossLevelCfg and ClientSealBossLevelCfg: tier -> title.
std::optional<std::string> GetBossLevelName(int tier);
std::optional<std::string> GetSealBossLevelName(int tier);
// ClientBossBuffBaseStateCfg: state id -> record.
std::optional<BossBuffState> GetBaseState(int state_id);
// ClientBossBuffStateCfg and ClientMonsterSkillAppendStateCfg: monster id -> state ids.
std::vector<int> GetBossStateIds(int monster_id);
std::vector<int> GetAppendStateIds(int monster_id);
// ClientMonsterSkillStateCfg: monster skill id -> state id.
std::optional<int> GetSkillStateId(int skill_id);
// ClientBossDropEquipCfg: monster id -> drops; nothing for a boss without an entry.
std::optional<std::vector<BossDrop>> GetDrops(int monster_id);
// ClientBossAutoOpenTargetPanelCfg: true in a scene of `mapId` for a role level within `level`
// (both ends included); false without the table or with a misshapen one (logged once).
bool AutoOpensTargetPanel(std::int64_t role_level, int scene_id);
}  // namespace BossHeadCfg
