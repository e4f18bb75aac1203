/*
 * Merges slot forge reports into one list per atlas type, and answers cost and attribute lookups
 * from the config tables and EquipForgeData.
 */
#include "game/tujian/tujian_data.h"

#include <string>

#include "config/config_manager.h"
#include "game/equip_forge/equip_forge_data.h"

void TuJianData::UpdateTuJianData(const SlotForgeReport& report) {
  // Types such as 3 or 16 must leave before data_[type] creates a list, or HasAnyData would turn
  // true for them.
  if (report.type < kFirstType || report.type > kLastType) return;
  std::vector<SlotForgeEntry>& list = data_[report.type];
  for (const SlotForgeEntry& e : report.entries) {
    bool found = false;
    for (SlotForgeEntry& old : list) {
      if (old.idx != e.idx) continue;
      // Overwriting in place keeps the order: a list of idx 1, 2 merged with 2, 3 becomes 1, 2, 3.
      old = e;
      found = true;
      break;
    }
    if (!found) list.push_back(e);
  }
}

const std::vector<SlotForgeEntry>& TuJianData::GetOneTypeData(int type) const {
  static const std::vector<SlotForgeEntry> kNone;
  auto it = data_.find(type);
  return it == data_.end() ? kNone : it->second;
}

TablePtr TuJianData::GetTuJianCfg(int type) {
  if (!ConfigManager::Instance) return nullptr;
  TablePtr doc =
      ConfigManager::Instance->GetServerConfig("smith/PropertyStrong/" + EquipForgeData::SlotUpLvConsumeName(type));
  return doc ? At1(doc, 1) : nullptr;
}

std::optional<std::vector<CfgAttr>> TuJianData::GetLvPropertyCfg(int type, int idx, int lv) {
  return EquipForgeData::GetLvPropertyCfg(type, idx, lv);
}
