/*
 * Looks up privilege values in two server tables, one by VIP level and one by card. GetVipCfg
 * reports a missing level as an empty result, while GetCardPrivilege folds its misses into 0.
 */
#include "game/vip/vip_data.h"

#include <string>

#include "config/server_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "game/equip_forge/equip_forge_data.h"

std::optional<VipData::VipCfg> VipData::GetVipCfg(int level) {
  TablePtr table = GetServerTable(kVipTable);
  if (table && table->is_array()) {
    for (const nlohmann::json& row : *table) {
      // The first matching row wins. A row without a level gives an empty optional, which equals
      // no int, and is passed over.
      if (FieldInt<int>(row, "level") != level) continue;
      VipCfg cfg;
      cfg.level = level;
      auto privilege = row.find("privilege");
      if (privilege != row.end() && privilege->is_object()) {
        for (const auto& [key, value] : privilege->items()) {
          const std::optional<std::int64_t> index = IntKey(key);
          const std::optional<int> v = FieldInt<int>(value, "privValue");
          // An entry whose key or privValue cannot be read is left out; the rest of the level is
          // kept.
          if (index && v) cfg.privValue[static_cast<int>(*index)] = *v;
        }
      }
      return cfg;
    }
  }
  Log("VipData: no VIP entry for level ", level);
  return std::nullopt;
}

int VipData::GetCardPrivilege(int card, int index) {
  TablePtr table = GetServerTable(kCardTable);
  if (!table || !table->is_object()) return 0;
  auto vips = table->find("Vips");
  if (vips == table->end()) return 0;
  const nlohmann::json* row = TableAt(*vips, card);
  if (!row || !row->is_object()) return 0;
  auto privilege = row->find("privilege");
  if (privilege == row->end()) return 0;
  const nlohmann::json* value = TableAt(*privilege, index);
  // A stored 0 and a missing value look the same to the caller, and a fraction or a string also
  // gives 0.
  return value && value->is_number_integer() ? NumberAs<int>(*value, "privilege").value_or(0) : 0;
}
