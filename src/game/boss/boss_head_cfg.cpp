/*
 * Looks up rows of the client boss tables by number and copies them into plain values for the
 * callers. Each table reader fetches its table by name, finds its data there (by id through Row,
 * except for the auto-open rule), checks the JSON type and converts the fields, so no result
 * points into a table. Absent or mistyped data ends in an empty result, false or a field default.
 */
#include "game/boss/boss_head_cfg.h"

#include <string_view>

#include "config/named_tables.h"
#include "config/table.h"
#include "engine/log.h"

using nlohmann::json;

namespace {

// The row of a table keyed by numbers; a missing table is logged once, a missing row not.
const json* Row(const TablePtr& table, std::string_view name, int key) {
  if (!table || !table->is_object()) {
    if (engine::logging::FirstTime(std::string("boss-head-cfg:") + std::string(name)))
      Log("[BossHeadCfg] ", name, " is not loaded");
    return nullptr;
  }
  // JSON object keys are text, so id 12 is looked up as "12". The result points into the table, so
  // a caller must hold its TablePtr for as long as it reads the row.
  auto it = table->find(std::to_string(key));
  return it == table->end() ? nullptr : &*it;
}

std::vector<int> IdList(std::string_view name, int key) {
  TablePtr table = NamedTables::Get(std::string(name));
  const json* row = Row(table, name, key);
  std::vector<int> out;
  if (!row || !row->is_array()) return out;
  // An entry that NumberAs can't turn into an int is left out; the rest keep their order and any
  // duplicates, so the result may be shorter than the row.
  for (const json& v : *row)
    if (auto id = NumberAs<int>(v, name)) out.push_back(*id);
  return out;
}

std::optional<std::string> Title(std::string_view name, int tier) {
  TablePtr table = NamedTables::Get(std::string(name));
  const json* row = Row(table, name, tier);
  if (!row || !row->is_string()) return std::nullopt;
  return row->get<std::string>();
}

}  // namespace

namespace BossHeadCfg {

// A record that is no object answers false as well, since find then gives end(). Text never counts
// as set: "1" is false, while 1 and true are true.
bool RecordFlag(const json& record, const char* flag) {
  auto flags = record.find("flags");
  if (flags == record.end() || !flags->is_object()) return false;
  auto it = flags->find(flag);
  return it != flags->end() && ((it->is_boolean() && it->get<bool>()) || (it->is_number() && it->get<double>() != 0));
}

std::optional<std::string> GetBossLevelName(int tier) { return Title("ClientBossLevelCfg", tier); }
std::optional<std::string> GetSealBossLevelName(int tier) { return Title("ClientSealBossLevelCfg", tier); }

std::optional<BossBuffState> GetBaseState(int state_id) {
  TablePtr table = NamedTables::Get("ClientBossBuffBaseStateCfg");
  const json* row = Row(table, "ClientBossBuffBaseStateCfg", state_id);
  if (!row || !row->is_object()) return std::nullopt;
  BossBuffState out;
  out.id = state_id;
  out.name = FieldText(*row, "name").value_or("");
  out.icon = FieldInt<int>(*row, "icon").value_or(0);
  out.desc = FieldText(*row, "desc").value_or("");
  return out;
}

std::vector<int> GetBossStateIds(int monster_id) { return IdList("ClientBossBuffStateCfg", monster_id); }
std::vector<int> GetAppendStateIds(int monster_id) { return IdList("ClientMonsterSkillAppendStateCfg", monster_id); }

std::optional<int> GetSkillStateId(int skill_id) {
  TablePtr table = NamedTables::Get("ClientMonsterSkillStateCfg");
  const json* row = Row(table, "ClientMonsterSkillStateCfg", skill_id);
  return row ? NumberAs<int>(*row, "ClientMonsterSkillStateCfg") : std::nullopt;
}

// An empty list in the table gives an empty vector, which callers can tell from the nullopt of a
// boss with no row.
std::optional<std::vector<BossDrop>> GetDrops(int monster_id) {
  TablePtr table = NamedTables::Get("ClientBossDropEquipCfg");
  const json* row = Row(table, "ClientBossDropEquipCfg", monster_id);
  if (!row || !row->is_array()) return std::nullopt;
  std::vector<BossDrop> out;
  for (const json& d : *row) {
    auto id = FieldInt<int>(d, "id");
    if (!id) {
      if (engine::logging::FirstTime("ClientBossDropEquipCfg bad " + std::to_string(monster_id)))
        Log("[BossHeadCfg] a drop without an id skipped in ClientBossDropEquipCfg ", monster_id);
      continue;
    }
    // Only the id is required: {"id": 7} becomes id 7, bind 0, count 1, so a drop without a count
    // means one piece, not the struct's default of 0.
    out.push_back({*id, FieldInt<int>(d, "bind").value_or(0), FieldInt<int>(d, "count").value_or(1)});
  }
  return out;
}

bool AutoOpensTargetPanel(std::int64_t role_level, int scene_id) {
  TablePtr table = NamedTables::Get("ClientBossAutoOpenTargetPanelCfg");
  if (!table || !table->is_object()) return false;
  auto level = table->find("level");
  auto maps = table->find("mapId");
  // The pair's size is checked before it is indexed below, because reading past the end of a const
  // JSON array is undefined.
  if (level == table->end() || !level->is_array() || level->size() != 2 || maps == table->end() || !maps->is_array()) {
    if (engine::logging::FirstTime("ClientBossAutoOpenTargetPanelCfg shape"))
      Log("[BossHeadCfg] ClientBossAutoOpenTargetPanelCfg needs a level pair and a mapId list");
    return false;
  }
  auto least = NumberAs<std::int64_t>((*level)[0], "level");
  auto most = NumberAs<std::int64_t>((*level)[1], "level");
  if (!least || !most || role_level < *least || role_level > *most) return false;
  // An unreadable entry gives an empty optional, which equals no scene id, not even 0.
  for (const json& m : *maps)
    if (NumberAs<int>(m, "mapId") == scene_id) return true;
  return false;
}

}  // namespace BossHeadCfg
