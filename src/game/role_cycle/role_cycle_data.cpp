/*
 * Reads the sprite's levels from ReincarnationCfg and decides whether the next one is affordable.
 * LevelRow serves the name and cost lookups, while the attribute list walks all rows at once.
 * CanUpgradeRole feeds the role's own level and soul into CanUpgrade, which needs a cost for the
 * following level. A missing table gives empty results, or the default step count.
 */
#include "game/role_cycle/role_cycle_data.h"

#include <algorithm>
#include <climits>

#include "config/named_tables.h"
#include "config/table.h"
#include "game/common/common_data_manager.h"
#include "game/common/obj_attr.h"
#include "game/equip_forge/equip_forge_data.h"
#include "game/role/role_data.h"

namespace {
using json = nlohmann::json;

TablePtr Cfg() {
  TablePtr cfg = NamedTables::Get("ReincarnationCfg");
  return cfg && cfg->is_object() ? cfg : nullptr;
}

// The row of a level: list position level + 1.
const json* LevelRow(const TablePtr& cfg, std::int64_t level) {
  // The bound keeps level + 1 within int range. Level 0 is the row at position 1.
  if (!cfg || level < 0 || level >= INT_MAX) return nullptr;
  auto it = cfg->find("levels");
  if (it == cfg->end()) return nullptr;
  const json* row = At1(*it, level + 1);
  return row && row->is_object() ? row : nullptr;
}

// Without RoleData every attribute reads as 0, so the role counts as level 0 with no soul.
std::int64_t RoleAttr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }
}  // namespace

int RoleCycleData::GetStepNum() {
  TablePtr cfg = Cfg();
  const int n = cfg ? FieldInt<int>(*cfg, "stepNum").value_or(kDefaultStepNum) : kDefaultStepNum;
  return n > 0 ? n : kDefaultStepNum;
}

std::vector<std::vector<AttrRecord>> RoleCycleData::GetCycleAttrAddCfgByProf() {
  std::vector<std::vector<AttrRecord>> out;
  TablePtr cfg = Cfg();
  auto it = cfg ? cfg->find("levels") : json::const_iterator();
  if (!cfg || it == cfg->end() || !it->is_array()) return out;
  const int prof = static_cast<int>(std::clamp<std::int64_t>(RoleAttr(OBJ_ATTR::ACTOR_PROF), INT_MIN, INT_MAX));
  for (const json& row : *it) {
    auto attrs = row.is_object() ? row.find("attrs") : row.end();
    if (!row.is_object() || attrs == row.end()) {
      // A row without attributes still takes an entry, because callers use the level as the index
      // into the result.
      out.emplace_back();
      continue;
    }
    out.push_back(CommonDataManager::ToAttrRecords(
        CommonDataManager::DelAttrByProf(EquipForgeData::ReadAttrList(*attrs, "ReincarnationCfg"), prof)));
  }
  return out;
}

std::string RoleCycleData::GetCycleName(int level) {
  const json* row = LevelRow(Cfg(), level);
  return row ? FieldText(*row, "name").value_or("") : std::string();
}

std::optional<std::vector<ServerConsume>> RoleCycleData::GetCycleUpgradeConsumCfg(int level) {
  TablePtr cfg = Cfg();
  const json* row = LevelRow(cfg, level);
  auto it = row ? row->find("consumes") : json::const_iterator();
  if (!row || it == row->end() || !it->is_array() || it->empty()) return std::nullopt;
  std::vector<ServerConsume> out = ReadRows<ServerConsume>(*it, "ReincarnationCfg consumes", ReadConsume);
  // Rows that yield no usable cost count as no cost at all, so a returned list has a first entry
  // that CanUpgrade can read.
  if (out.empty()) return std::nullopt;
  return out;
}

bool RoleCycleData::CanUpgrade(std::int64_t level, std::int64_t soul) {
  // Checked before the cast and the addition below, which could otherwise overflow int.
  if (level < 0 || level >= INT_MAX) return false;
  const auto cost = GetCycleUpgradeConsumCfg(static_cast<int>(level) + 1);
  // Only the first cost entry is compared. At level 3 with 50 soul, a level 4 cost of 40 allows
  // the upgrade and a cost of 60 does not.
  return cost && (cost->front().count <= 0 || soul >= cost->front().count);
}

bool RoleCycleData::CanUpgradeRole() {
  return CanUpgrade(RoleAttr(OBJ_ATTR::ACTOR_CYCLE_LEVEL), RoleAttr(OBJ_ATTR::ACTOR_CYCLE_SOUL));
}
