/*
 * Finds the level a replacing skill gets, in two steps through one JSON table. The old skill's id
 * leads to a skillLevelIdx, and that index picks an entry holding two parallel lists, oldLevel and
 * newLevel. A break at any step ends in 0, so a caller can't tell a missing table from an unlisted
 * level.
 */
#include "game/role/cell/vocation_revert_config.h"

#include <string>

#include <nlohmann/json.hpp>

#include "config/named_tables.h"
#include "config/table.h"
#include "engine/log.h"

namespace {

using json = nlohmann::json;

}  // namespace

int VocationRevertConfig::NewSkillLevel(int old_skill_id, int old_level) {
  TablePtr doc = NamedTables::Get("VocationRevertConfig");
  if (!doc) {
    if (engine::logging::FirstTime("VocationRevertConfig missing")) Log("VocationRevertConfig: no table");
    return 0;
  }
  const json* changes = FindMember(*doc, "skillChangeList");
  const json* change = changes ? FindMember(*changes, std::to_string(old_skill_id)) : nullptr;
  const std::optional<int> idx = change && change->is_object() ? FieldInt<int>(*change, "skillLevelIdx") : std::nullopt;
  if (!idx) return 0;
  const json* levels = FindMember(*doc, "skillLevelList");
  const json* entry = levels ? FindMember(*levels, std::to_string(*idx)) : nullptr;
  const json* olds = entry ? FindMember(*entry, "oldLevel") : nullptr;
  const json* news = entry ? FindMember(*entry, "newLevel") : nullptr;
  if (!olds || !news || !olds->is_array() || !news->is_array()) return 0;
  // With oldLevel [1, 5] and newLevel [2, 4], level 5 matches at i = 1 and gives 4. Stopping at
  // the shorter list keeps both reads in range.
  for (std::size_t i = 0; i < olds->size() && i < news->size(); ++i)
    if (NumberAs<int>((*olds)[i], "VocationRevertConfig.oldLevel") == old_level)
      return NumberAs<int>((*news)[i], "VocationRevertConfig.newLevel").value_or(0);
  return 0;
}
