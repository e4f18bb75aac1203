#include "config/named_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "game/role/role_data.h"

std::optional<RoleData::GloryRule> RoleData::GetActorGloryRule(std::int64_t honour) {
  TablePtr cfg = NamedTables::Get("ActorGloryRuleCfg");
  std::optional<GloryRule> best;
  std::optional<std::int64_t> best_value;
  if (cfg && cfg->is_array()) {
    for (const auto& row : *cfg) {
      const auto value = FieldInt<std::int64_t>(row, "value");
      const auto grade = FieldInt<int>(row, "grade");
      if (!value || !grade) continue;
      if (*value <= honour && (!best_value || *value > *best_value)) {
        best = GloryRule{*grade, 0, FieldText(row, "name").value_or("")};
        best_value = value;
      }
    }
    if (best) {
      for (const auto& row : *cfg) {
        const auto value = FieldInt<std::int64_t>(row, "value");
        if (value && *value > *best_value && (best->next_value == 0 || *value < best->next_value))
          best->next_value = *value;
      }
    }
  }
  if (!best) Log("[RoleData] no honour grade for ", honour);
  return best;
}
