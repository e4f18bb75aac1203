/*
 * Holds the latest target records by group and reads their goals and rewards from the object
 * table. Records come from the server through SetJuXinTaiData; table entries are parsed afresh on
 * each GetTargetEntry call, which needs no instance.
 */
#include "game/bag/recycle/ju_xin_tai_data.h"

#include "config/config_manager.h"
#include "config/server_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "game/equip_forge/equip_forge_data.h"

void JuXinTaiData::SetJuXinTaiData(const std::map<int, std::vector<TargetRecordData>>& data_arr) {
  for (const auto& [group, list] : data_arr) juXinTaiDataInfo[group] = list;
}

// Returns a copy, so callers may keep it across a later update. A group that arrived with an empty
// list stays empty; the placeholders are only for a group that never arrived.
std::vector<TargetRecordData> JuXinTaiData::GetJuXinTaiData(int group) const {
  auto it = juXinTaiDataInfo.find(group);
  if (it != juXinTaiDataInfo.end()) return it->second;
  std::vector<TargetRecordData> out;
  for (int i = 1; i <= 3; ++i) out.push_back(TargetRecordData{group, 1, i, 0, 0});
  return out;
}

// Walks table, row, objects and entry, with each step yielding null once an earlier one failed, so
// a single check below covers every gap.
std::optional<TargetEntry> JuXinTaiData::GetTargetEntry(int target_id, int index) {
  TablePtr doc = ConfigManager::Instance ? ConfigManager::Instance->GetServerConfig(kObjectTable) : nullptr;
  const nlohmann::json* root = doc ? At1(*doc, 1) : nullptr;
  const nlohmann::json* row = root ? TableAt(*root, target_id) : nullptr;
  const nlohmann::json* objects = row && row->is_object() && row->contains("objects") ? &(*row)["objects"] : nullptr;
  const nlohmann::json* entry = objects ? At1(*objects, index) : nullptr;
  if (!entry || !entry->is_object()) {
    if (engine::logging::FirstTime("JuXinTaiData entry " + std::to_string(target_id) + "/" + std::to_string(index)))
      Log("[JuXinTaiData] no target entry ", target_id, "/", index, " in ", kObjectTable);
    return std::nullopt;
  }
  TargetEntry out;
  // A missing name or goal does not reject the entry; they become an empty text and 0.
  out.name = FieldText(*entry, "name").value_or("");
  out.maxCount = FieldInt<std::int64_t>(*entry, "maxCount").value_or(0);
  if (auto it = entry->find("awards"); it != entry->end() && it->is_array())
    for (const nlohmann::json& a : *it)
      if (std::optional<ServerAward> award = ReadAward(a)) {
        AwardRecord r;
        r.type = award->type;
        r.id = award->id;
        r.count = award->count;
        r.bind = award->bind;
        out.awards.push_back(r);
      }
  return out;
}
