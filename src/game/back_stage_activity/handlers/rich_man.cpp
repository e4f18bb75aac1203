// The rich man's board awards by lap, read from its configuration when it arrives.
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/bag/item_data.h"
#include "game/common/award_rows.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;

// Turns the rich man's board configuration into a map from lap to board cell to award item.
// InitRichManShowAwardCfgMap rebuilds it group by group, first collecting a group's laps and then
// placing its awards on them, and RegisterBsRichManSets hooks that up as the activity's init_cfg.
// ClampInt pins wide numbers to the int range, so 3000000000 becomes 2147483647.
int ClampInt(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX)); }

}  // namespace

void BackStageActivityData::InitRichManShowAwardCfgMap() {
  const BsActCfg* cfg = GetActCfgByActID(ID::RICH_MAN);
  // A missing or empty configuration leaves the previous lap count and map in place.
  if (!cfg || !cfg->config.is_object() || cfg->config.empty()) return;
  richman_max_circle = ClampInt(bs_cfg::Int(&cfg->config, "maxCircleNum"));
  richman_showaward_cfg_map.clear();
  const std::optional<nlohmann::json> groups = bs_cfg::List(&cfg->config, "AwardsList");
  if (!groups) return;
  for (const nlohmann::json& g : *groups) {
    const std::optional<nlohmann::json> laps = bs_cfg::List(&g, "circleList");
    if (!laps) continue;
    std::vector<int> group_laps;
    for (std::size_t i = 1; i <= laps->size(); ++i)
      if (const std::optional<std::int64_t> lap = bs_cfg::IntAt(*laps, i)) {
        // A lap named again starts over: what an earlier group gave it is dropped.
        richman_showaward_cfg_map[ClampInt(*lap)] = {};
        group_laps.push_back(ClampInt(*lap));
      }
    const std::optional<nlohmann::json> awards = bs_cfg::List(&g, "awards");
    // The laps were entered above, so a group without awards still leaves them in the map with no
    // cells.
    if (!awards) continue;
    for (const nlohmann::json& a : *awards) {
      const nlohmann::json* award = bs_cfg::Field(&a, "award");
      if (!award) continue;
      const std::vector<AwardRecord> recs = ReadAwardRecords(nlohmann::json::array({*award}), "rich man award");
      if (recs.empty()) continue;
      const auto item = std::make_shared<const ItemDataWrapper>(ItemData::AwardToItem(recs.front()));
      const std::optional<nlohmann::json> cells = bs_cfg::List(&a, "idxList");
      if (!cells) continue;
      // Each lap of the group gets each listed cell: laps 1 and 2 with cells 3 and 5 make four
      // entries sharing one item. A cell listed again takes the later award.
      for (int lap : group_laps)
        for (std::size_t i = 1; i <= cells->size(); ++i)
          if (const std::optional<std::int64_t> cell = bs_cfg::IntAt(*cells, i))
            richman_showaward_cfg_map[lap][ClampInt(*cell)] = item;
    }
  }
}

void RegisterBsRichManSets(BackStageActivityData& data) {
  BackStageActivityData* d = &data;
  BsHandlerSet s;
  s.init_cfg = [d] { d->InitRichManShowAwardCfgMap(); };
  data.RegisterActHandlers(ID::RICH_MAN, std::move(s));
}
