/*
 * Turns honour points into a step of the honour ladder. StepForPoints walks the thresholds from
 * EquipForgeData and then reads the matching ClientHonorStepStar row. One public function formats
 * that step into a grade name for any honour value, and the other returns the bare step for the
 * role's own points.
 */
#include <cstdint>
#include <optional>

#include "config/named_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/equip_forge/equip_forge_data.h"
#include "game/role/role_data.h"
#include "game/role/role_glory_step.h"
#include "runtime/format_text.h"

namespace {

// The honour ladder's row for a number of honour points: the last threshold of the honour rule
// table the points reach, its ladder row of ClientHonorStepStar, and the next threshold (0 past
// the last). Nothing below the first threshold.
struct LadderStep {
  GloryStep step;
  std::int64_t ladder_value = 0;
  std::int64_t next_value = 0;
};

// Thresholds must rise with the index, since the walk stops at the first one above the points.
// With thresholds 100, 300 and 600, 350 points pass the first two, so next_value is 600 and the
// second row's idx picks the ladder row.
std::optional<LadderStep> StepForPoints(std::int64_t points) {
  if (!EquipForgeData::Instance) return std::nullopt;
  LadderStep out;
  int reached = 0;
  for (int i = 1; i < 1000; ++i) {
    TablePtr row = EquipForgeData::Instance->GetActorGloryRule(i);
    if (!row) break;
    const auto value = FieldInt<std::int64_t>(*row, "value");
    // A row without a value ends the walk like a missing row, leaving next_value at 0 as at the
    // top.
    if (!value) break;
    if (*value > points) {
      out.next_value = *value;
      break;
    }
    // A row without an idx stands for its own position.
    reached = FieldInt<int>(*row, "idx").value_or(i);
  }
  if (reached <= 0) return std::nullopt;
  TablePtr ladder = NamedTables::Get("ClientHonorStepStar");
  const nlohmann::json* row = ladder ? At1(*ladder, reached) : nullptr;
  if (!row || !row->is_object()) {
    if (engine::logging::FirstTime("GloryRule2.ladder")) Log("[RoleData] honour ladder has no row ", reached);
    return std::nullopt;
  }
  out.step.grade = FieldInt<int>(*row, "type1").value_or(0);
  out.step.star = FieldInt<int>(*row, "type2").value_or(0);
  out.step.idx = reached;
  out.ladder_value = FieldInt<std::int64_t>(*row, "value").value_or(0);
  return out;
}

}  // namespace

std::optional<RoleData::GloryRule> RoleData::GetActorGloryRule(std::int64_t honour) {
  const std::optional<LadderStep> s = StepForPoints(honour);
  if (!s || s->step.grade <= 0) return std::nullopt;
  GloryRule rule;
  rule.grade = s->step.grade;
  rule.next_value = s->next_value;
  rule.name = FormatText(Language::Get("EquipForge", "HonorName", s->step.grade).value_or(""), s->ladder_value);
  return rule;
}

GloryStep GetActorGloryRule2(const RoleData& role) {
  const std::optional<LadderStep> s = StepForPoints(role.GetAttr(OBJ_ATTR::PROP_ACTOR_GLORY_RULE));
  // Unlike GetActorGloryRule, a ladder row with grade 0 is passed on here, with its star and idx.
  return s ? s->step : GloryStep{};
}
