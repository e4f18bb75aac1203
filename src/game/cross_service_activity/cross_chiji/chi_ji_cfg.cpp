/*
 * Reads the table named by CrossScoreTiers::kTable into a ChiJiCfg value, then answers from that
 * value what a range is called and what a purchase costs. Each Read() parses the table afresh, so
 * a ChiJiCfg already held does not follow later table changes.
 */
#include "game/cross_service_activity/cross_chiji/chi_ji_cfg.h"

#include <algorithm>

#include "config/named_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "game/common/award_rows.h"
#include "game/cross_service_activity/cross_activity/cross_scene_ids.h"

ChiJiCfg ChiJiCfg::Read() {
  ChiJiCfg c;
  c.sceneId = CrossTableSceneId(CrossScoreTiers::kTable);
  c.Awards = CrossScoreTiers::Read();
  const TablePtr cfg = NamedTables::Get(CrossScoreTiers::kTable);
  // The scene id and tiers come from their own helpers and are set before this check; the
  // remaining fields keep their defaults when the table is missing.
  if (!cfg) return c;
  c.dailyBuyMaxCount = FieldInt<std::int64_t>(*cfg, "dailyBuyMaxCount").value_or(0);
  c.costNum = FieldInt<std::int64_t>(*cfg, "costNum").value_or(0);
  c.costAddNum = FieldInt<std::int64_t>(*cfg, "costAddNum").value_or(0);
  if (const nlohmann::json* ranges = FindMember(*cfg, "Range"); ranges && ranges->is_array())
    for (const nlohmann::json& r : *ranges) c.Range.push_back(FieldText(r, "rangeName").value_or(""));
  if (const nlohmann::json* show = FindMember(*cfg, "showaward"))
    c.showaward = ReadAwardRecords(*show, "CrossEatChickenCfg showaward");
  if (const nlohmann::json* skills = FindMember(*cfg, "skillItems"); skills && skills->is_array()) {
    for (const nlohmann::json& s : *skills) {
      const std::optional<int> skill = FieldInt<int>(s, "skill_id");
      const std::optional<int> item = FieldInt<int>(s, "id");
      // Dropping an entry is harmless here because each one carries its own ids, unlike the
      // ranges, where an unnamed one keeps an empty slot so that later positions do not shift.
      if (!skill || !item) {
        if (engine::logging::FirstTime("CrossEatChickenCfg skillItems")) Log("ChiJiCfg: a skill item without ids");
        continue;
      }
      c.skillItems.push_back({*skill, *item});
    }
  }
  return c;
}

std::optional<std::string> ChiJiCfg::RangeName(std::int64_t range_id) const {
  // Range ids count from 1: with three ranges, 3 reads Range[2], while 0 and 4 give nothing.
  if (range_id < 1 || range_id > static_cast<std::int64_t>(Range.size())) {
    if (engine::logging::FirstTime("ChiJi range outside the table")) Log("ChiJiCfg: no range ", range_id);
    return std::nullopt;
  }
  return Range[static_cast<std::size_t>(range_id - 1)];
}

std::int64_t ChiJiCfg::Price(std::int64_t bought) const {
  // The price grows linearly: costNum 10, costAddNum 5 and 3 bought give 25. The 128-bit product
  // cannot overflow, and the result is clamped to 64 bits. dailyBuyMaxCount is not checked here.
  const __int128 price = static_cast<__int128>(costNum) + static_cast<__int128>(bought) * costAddNum;
  return static_cast<std::int64_t>(std::clamp<__int128>(price, INT64_MIN, INT64_MAX));
}

bool IsChiJiScene(int scene_id) { return IsCrossTableScene(CrossScoreTiers::kTable, scene_id); }
