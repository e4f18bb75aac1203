#include "config/named_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "game/common/obj_attr.h"
#include "game/equip_forge/equip_forge_data.h"
#include "game/role/role_data.h"
#include "game/role/role_glory_step.h"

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

GloryStep GetActorGloryRule2(const RoleData& role) {
  GloryStep step;
  if (!EquipForgeData::Instance) return step;
  const std::int64_t points = role.GetAttr(OBJ_ATTR::PROP_ACTOR_GLORY_RULE);
  int reached = 0;
  for (int i = 1; i < 1000; ++i) {
    TablePtr row = EquipForgeData::Instance->GetActorGloryRule(i);
    if (!row) break;
    const auto value = FieldInt<std::int64_t>(*row, "value");
    if (!value || *value > points) break;
    reached = FieldInt<int>(*row, "idx").value_or(i);
  }
  if (reached <= 0) return step;
  TablePtr ladder = NamedTables::Get("ClientHonorStepStar");
  const nlohmann::json* row = ladder ? At1(*ladder, reached) : nullptr;
  if (!row || !row->is_object()) {
    if (engine::logging::FirstTime("GloryRule2.ladder")) Log("[RoleData] honour ladder has no row ", reached);
    return step;
  }
  step.grade = FieldInt<int>(*row, "type1").value_or(0);
  step.star = FieldInt<int>(*row, "type2").value_or(0);
  step.idx = reached;
  return step;
}
