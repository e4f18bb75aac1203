#include "game/activity/activity_data.h"

#include <string>

#include "config/server_tables.h"
#include "config/table.h"
#include "engine/log.h"

std::optional<CommonTeleCfg> ActivityData::GetCommonTeleCfg(int tele_id) {
  TablePtr table = GetServerTable("CommonTeleportCfg");
  if (table && table->is_array()) {
    for (const auto& row : *table) {
      if (FieldInt<int>(row, "id") != tele_id) continue;
      CommonTeleCfg cfg;
      cfg.id = tele_id;
      cfg.sceneId = FieldInt<int>(row, "sceneId").value_or(0);
      cfg.x = FieldInt<int>(row, "x").value_or(0);
      cfg.y = FieldInt<int>(row, "y").value_or(0);
      return cfg;
    }
  }
  if (engine::logging::FirstTime("CommonTeleportCfg " + std::to_string(tele_id)))
    Log("[ActivityData] no common teleport ", tele_id);
  return std::nullopt;
}
