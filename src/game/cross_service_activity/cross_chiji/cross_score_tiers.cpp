#include "game/cross_service_activity/cross_chiji/cross_score_tiers.h"

#include "config/named_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "game/common/award_rows.h"
#include "game/common/obj_attr.h"
#include "game/role/role_data.h"

namespace CrossScoreTiers {

std::vector<CrossScoreTier> Read() {
  std::vector<CrossScoreTier> out;
  const TablePtr cfg = NamedTables::Get(kTable);
  const nlohmann::json* rows = cfg ? FindMember(*cfg, "Awards") : nullptr;
  if (!rows || !rows->is_array()) return out;
  for (const nlohmann::json& row : *rows) {
    const nlohmann::json* cond = FindMember(row, "cond");
    const nlohmann::json* low = cond ? At1(*cond, 1) : nullptr;
    const nlohmann::json* high = cond ? At1(*cond, 2) : nullptr;
    const std::optional<std::int64_t> lo = low ? NumberAs<std::int64_t>(*low, "cond") : std::nullopt;
    const std::optional<std::int64_t> hi = high ? NumberAs<std::int64_t>(*high, "cond") : std::nullopt;
    if (!lo || !hi) {
      if (engine::logging::FirstTime("CrossEatChickenCfg Awards row")) Log("CrossScoreTiers: a tier without cond");
      continue;
    }
    CrossScoreTier t;
    t.name = FieldText(row, "name").value_or("");
    t.low = *lo;
    t.high = *hi;
    const nlohmann::json* awards = FindMember(row, "awards");
    if (const nlohmann::json* first = awards ? At1(*awards, 1) : nullptr)
      if (const nlohmann::json* award = FindMember(*first, "award"))
        t.award = ReadAwardRecords(*award, "CrossEatChickenCfg award");
    out.push_back(std::move(t));
  }
  return out;
}

int TierOf(const std::vector<CrossScoreTier>& tiers, std::int64_t score) {
  for (std::size_t i = 0; i < tiers.size(); ++i)
    if (tiers[i].low <= score && score <= tiers[i].high) return static_cast<int>(i + 1);
  return 0;
}

std::int64_t NextTarget(const std::vector<CrossScoreTier>& tiers, int tier) {
  if (tiers.empty()) return 0;
  if (tier < 1 || tier > static_cast<int>(tiers.size())) return tiers.back().low;
  return tiers[static_cast<std::size_t>(tier == 1 ? 0 : tier - 2)].low;
}

std::string GiftPicture(int tier_count, int tier) {
  if (tier < 1) return "cross_activity_gift_1_2";
  return "cross_activity_gift_" + std::to_string(tier_count - tier + 1) + "_1";
}

std::int64_t RoleScore() {
  return RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::PROP_ACTOR_STEP_SCORE) : 0;
}

}  // namespace CrossScoreTiers
