/*
 * Looks up a look's model in the wardrobe table, with or without regard to the role's sex.
 */
#include "game/role/wardrobe_show.h"

#include <string>

#include "config/config_manager.h"
#include "config/table.h"
#include "engine/log.h"

namespace {
std::optional<int> Find(int type, int id, std::optional<int> sex_key) {
  TablePtr doc = ConfigManager::Instance ? ConfigManager::Instance->GetConfig(kWardrobeShowTable) : nullptr;
  if (doc && doc->is_array()) {
    for (const nlohmann::json& row : *doc) {
      if (FieldInt<int>(row, "type") != type || FieldInt<int>(row, "id") != id) continue;
      // The sex filters only when both the row and the caller give one; otherwise the first row of
      // that type and id is taken.
      if (const std::optional<int> sex = FieldInt<int>(row, "sex"); sex && sex_key && *sex != *sex_key) continue;
      const int model = FieldInt<int>(row, "model").value_or(0);
      if (model > 0) return model;
      // A matching row without a positive model ends the search, and later rows are not tried.
      break;
    }
  }
  if (engine::logging::FirstTime("wardrobe show:" + std::to_string(type) + ":" + std::to_string(id)))
    Log("Wardrobe: no display record for look ", id, " of kind ", type);
  return std::nullopt;
}
}  // namespace

std::optional<int> WardrobeShowModel(int type, int id) { return Find(type, id, std::nullopt); }

// The table counts sexes from 1, so role sex 0 looks for rows with sex 1.
std::optional<int> WardrobeShowModelForRole(int type, int id, int role_sex) { return Find(type, id, role_sex + 1); }
